/*
 * Keeps a scene object inactive while at least one handle from Disable is undisposed, then
 * restores the active state it had before the first.
 */
#include "ui/data/SceneObjectDisabler.h"

#include <algorithm>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"

namespace Kestrune::Ui {

void SceneObjectDisabler::Handle::Dispose() {
    // A second dispose is a no-op, as disposing should be; so is one after the disabler died.
    if (disposed) return;
    disposed = true;
    if (SceneObjectDisabler* owner = DisposedAction.TryGet()) owner->OnHandleDisposed(this);
}

std::shared_ptr<SceneObjectDisabler::Handle> SceneObjectDisabler::Disable() {
    auto handle = std::make_shared<Handle>(Engine::Ref<SceneObjectDisabler>(this));
    // Only the first handle records the state; a later one would read the false set below.
    if (handleSet.empty()) activeBeforeDisable = sceneObject()->activeSelf();
    handleSet.push_back(handle.get());
    sceneObject()->SetActive(false);
    return handle;
}

void SceneObjectDisabler::OnHandleDisposed(const Handle* handle) {
    const auto found = std::find(handleSet.begin(), handleSet.end(), handle);
    if (found == handleSet.end()) throw Engine::InvalidOperationException("Handle disposed twice");
    handleSet.erase(found);
    // With two handles, disposing one changes nothing; disposing the second restores the state,
    // which may itself be inactive.
    if (handleSet.empty()) sceneObject()->SetActive(activeBeforeDisable);
}

} // namespace Kestrune::Ui
