#pragma once
// The values an engine animator state machine is driven with: a trigger fired whenever assigned,
// named bool, float and int parameters set whenever assigned, the playback speed, and the layer
// whose current state the animator view watches; the view reports the end of that state through
// stateComplete.

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// An animator's trigger, parameters, speed and watched layer (see the top of this header).
class UiDataStorageNodeAnimator : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeAnimator, UiDataStorageNode)

public:
    /// A trigger the view fires whenever the value is assigned.
    StringValue triggerValue;
    /// Named parameters the view sets whenever the pair is assigned.
    StringBoolPairValue stringBoolValue;
    StringFloatPairValue stringFloatValue;
    StringIntPairValue stringIntValue;
    /// The animator's playback speed, applied whenever assigned.
    FloatValue animatorSpeedValue;
    /// The layer whose current state the view watches.
    IntegerValue layerToCheckValue;
    /// The watched state has reached its end.
    Engine::Event<> stateComplete;

    /// Raises stateComplete.
    void StateComplete() {
        if (stateComplete) stateComplete.Raise();
    }

    /// The base remapping, then the shared references of every value.
    void RemapReferences(const ReferenceMap& map) override;

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeAnimator>& builder);
};

} // namespace Kestrune::Ui
