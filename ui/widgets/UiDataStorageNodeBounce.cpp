/*
 * Raises a restart pulse on the node and leaves its end to a routine on the UI manager.
 */
#include "ui/widgets/UiDataStorageNodeBounce.h"

#include "engine/lang/Registry.h"
#include "ui/data/UiManager.h"

namespace Template {

void UiDataStorageNodeBounce::Trigger() {
    if (pending) return;
    restart = true;
    const Engine::Ref<Kestrune::Ui::UiManager> manager = Manager();
    if (!manager) return; // no clock to end it: it ends with ClearRestart
    // Goes up before StartRoutine, so a Trigger made during that call returns early; a throw
    // lowers it again and later calls can retry.
    pending = true;
    try {
        restartRoutine = manager->StartRoutine(EndRestart(Engine::Ref<UiDataStorageNodeBounce>(this)));
    } catch (...) {
        pending = false;
        throw;
    }
}

void UiDataStorageNodeBounce::ClearRestart() {
    restart = false;
    pending = false;
    restartRoutine = Engine::RoutineHandle();
}

void UiDataStorageNodeBounce::OnFinished() {
    if (finishedAction) finishedAction.Raise();
}

Engine::Routine UiDataStorageNodeBounce::EndRestart(Engine::Ref<UiDataStorageNodeBounce> node) {
    co_yield nullptr;
    // The node may be gone when the routine resumes, so it is looked up again.
    if (UiDataStorageNodeBounce* bounce = node.TryGet()) bounce->ClearRestart();
}

} // namespace Template
