#pragma once
// How a canvas-group node follows its manager's input module for valid taps on UI objects.

#include "engine/lang/Delegate.h"
#include "engine/object/Ref.h"
#include "ui/data/UiManager.h"
#include "ui/widgets/StandaloneInputModuleExtended.h"

namespace Kestrune::Ui::ValidTapListening {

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

} // namespace Kestrune::Ui::ValidTapListening
