#pragma once
// So far only what the animation screen adjustment reads of the animation view that sits beside a
// legacy animation component: the animate node it shows. The view's own binding (clip length given
// to the node, sampling at the node's time, deactivating in a chosen state) comes with the views.

#include "engine/lang/Reflected.h"
#include "engine/lang/Registry.h"
#include "engine/object/Ref.h"
#include "framework/core/enginewrapper/EngineBehaviour.h"
#include "ui/data/UiDataStorageNodeAnimate.h"

namespace Kestrune::Ui {

/// The animation view beside a legacy animation component (see the top of this header).
class UiAnimatePopulator : public EngineWrapper::EngineBehaviour {
    ENGINE_COMPONENT(UiAnimatePopulator, EngineWrapper::EngineBehaviour)
    static void Reflect(Engine::TypeBuilder<UiAnimatePopulator>& builder) {
        builder.Field("animationData", &UiAnimatePopulator::animationData);
    }

public:
    /// The animate node whose state and time the view shows.
    Engine::Ref<UiDataStorageNodeAnimate> animationData;
};

} // namespace Kestrune::Ui
