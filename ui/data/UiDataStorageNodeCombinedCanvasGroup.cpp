#include "ui/data/UiDataStorageNodeCombinedCanvasGroup.h"

#include "engine/lang/Delegate.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

namespace {

using TapHandler = Engine::Action<const StandaloneInputModuleExtended::TouchedObjectInfo&>;

/// Moves the node's subscription to its manager's input module; a second initialisation does not
/// subscribe twice.
template <typename TNode>
void Listen(TNode& node, Engine::Ref<StandaloneInputModuleExtended>& listened, const Engine::Ref<UiManager>& manager) {
    const TapHandler handler = TapHandler::template Bind<&TNode::ValidTapOnUiObjectListener>(&node);
    if (listened) listened->validTapOnUiObjectEvent -= handler;
    listened = manager ? manager->InputModule() : Engine::Ref<StandaloneInputModuleExtended>();
    if (listened) listened->validTapOnUiObjectEvent += handler;
}

template <typename TNode>
void StopListening(TNode& node, Engine::Ref<StandaloneInputModuleExtended>& listened) {
    if (listened) listened->validTapOnUiObjectEvent -= TapHandler::template Bind<&TNode::ValidTapOnUiObjectListener>(&node);
    listened = Engine::Ref<StandaloneInputModuleExtended>();
}

} // namespace

void UiDataStorageNodeCombinedCanvasGroup::OnInitialise(const Engine::Ref<UiDataStorageNode>& source) {
    UiDataStorageNode::OnInitialise(source);
    Listen(*this, listenedModule, Manager());
}

void UiDataStorageNodeCombinedCanvasGroup::OnShutdown() {
    StopListening(*this, listenedModule);
    UiDataStorageNode::OnShutdown();
}

void UiDataStorageNodeCombinedCanvasGroup::ValidTapOnUiObjectListener(const TapInfo& info) {
    if (validTapOnUiObjectEventForPopulator) validTapOnUiObjectEventForPopulator.Raise(info);
}

void UiDataStorageNodeCombinedCanvasGroup::OnValidUiTap(bool hasTouchedCurrentGroup) {
    if (hasTouchedCurrentGroup) {
        if (onCanvasGroupCombinedClicked) onCanvasGroupCombinedClicked.Raise();
    } else if (onOutsideCanvasGroupClicked) {
        onOutsideCanvasGroupClicked.Raise();
    }
}

} // namespace Kestrune::Ui
