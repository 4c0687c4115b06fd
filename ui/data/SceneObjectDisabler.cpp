#include "ui/data/SceneObjectDisabler.h"

#include <algorithm>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"

namespace Kestrune::Ui {

void SceneObjectDisabler::Handle::Dispose() {
    if (disposed) throw Engine::InvalidOperationException("Handle disposed twice");
    disposed = true;
    if (SceneObjectDisabler* owner = DisposedAction.TryGet()) owner->OnHandleDisposed(this);
}

std::shared_ptr<SceneObjectDisabler::Handle> SceneObjectDisabler::Disable() {
    auto handle = std::make_shared<Handle>(Engine::Ref<SceneObjectDisabler>(this));
    handleSet.push_back(handle.get());
    sceneObject()->SetActive(false);
    return handle;
}

void SceneObjectDisabler::OnHandleDisposed(const Handle* handle) {
    const auto found = std::find(handleSet.begin(), handleSet.end(), handle);
    if (found == handleSet.end()) throw Engine::InvalidOperationException("Handle disposed twice");
    handleSet.erase(found);
    if (handleSet.empty()) sceneObject()->SetActive(true);
}

} // namespace Kestrune::Ui
