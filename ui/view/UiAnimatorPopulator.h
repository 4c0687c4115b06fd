#pragma once
// Drives an animator state machine from an animator node: every assignment of the node's trigger,
// parameter pairs or speed is applied to the animator (an equal value again too, so the same
// trigger fires twice); values the node holds already at set-up are applied then. Every frame the
// current state of the watched layer is checked: the node's stateComplete is raised once each time
// its normalised time rises from below 1 to 1 or more. A watched layer the animator does not have
// is skipped, not asked for every frame.

#include <cstdint>
#include <memory>

#include "engine/animation/animator/Animator.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeAnimator.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// An animator driven by an animator node (see the top of this header).
class UiAnimatorPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiAnimatorPopulator, UiPopulator)

public:
    Engine::Ref<UiDataStorageNodeAnimator> animatorData;
    Engine::Ref<Engine::Animator> animator;

    Engine::Ref<UiDataStorageNode> Node() const override { return animatorData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { animatorData = node.As<UiDataStorageNodeAnimator>(); }
    /// Needs the node and the animator; applies the assigned values and subscribes to assignments.
    bool Setup() override;
    /// Watches the layer's current state for its end.
    void Refresh() override;
    /// Removes the five subscriptions.
    void Shutdown() override;

    /// The end of the watched state has been reported.
    bool StateReachedEnd() const { return stateReachedEnd; }

private:
    static void Reflect(Engine::TypeBuilder<UiAnimatorPopulator>& builder);

    void OnTriggerAssigned(const std::string& oldValue, const std::string& newValue);
    void OnBoolAssigned(const UiDataStorageNode::StringBoolPair& oldValue, const UiDataStorageNode::StringBoolPair& newValue);
    void OnFloatAssigned(const UiDataStorageNode::StringFloatPair& oldValue, const UiDataStorageNode::StringFloatPair& newValue);
    void OnIntAssigned(const UiDataStorageNode::StringIntPair& oldValue, const UiDataStorageNode::StringIntPair& newValue);
    void OnSpeedAssigned(const float& oldValue, const float& newValue);
    /// Subscribes (true) or unsubscribes the five handlers.
    void Subscribe(bool add);

    std::unique_ptr<StringValue> triggerValue;
    std::unique_ptr<StringBoolPairValue> stringBoolValue;
    std::unique_ptr<StringFloatPairValue> stringFloatValue;
    std::unique_ptr<StringIntPairValue> stringIntValue;
    std::unique_ptr<FloatValue> animatorSpeedValue;
    std::unique_ptr<IntegerValue> layerToCheckValue;
    bool stateReachedEnd = false;
};

} // namespace Kestrune::Ui
