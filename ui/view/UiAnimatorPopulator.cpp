/*
 * Feeds an animator from a node and reports back when the watched state ends. Parameters travel by
 * event: Setup replays what the node already holds, then subscribes handlers that pass each later
 * assignment straight on. Completion travels the other way by polling, with Refresh reading the
 * animator's progress and stateReachedEnd remembering that an end was reported. Shutdown takes the
 * handlers off again.
 */
#include "ui/view/UiAnimatorPopulator.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

namespace {

/// The node value as the element's default when the node holds one, else `fallback`.
template <typename T>
T DefaultFrom(const UiDataStorageNode::DataValue<T>& value, T fallback) {
    // T is deduced from both arguments, so the fallback must have exactly the node value's type:
    // 1.0f fits a float value, a plain 1 would not compile.
    return value.Assigned() ? value.Value() : std::move(fallback);
}

} // namespace

// Both references are checked before any element value is made, so a first set-up that fails
// leaves triggerValue null, which Shutdown tests.
bool UiAnimatorPopulator::Setup() {
    if (!animatorData) return MissingReference("animatorData");
    if (!animator) return MissingReference("animator");
    UiDataStorageNodeAnimator& node = *animatorData;
    triggerValue = std::make_unique<StringValue>(animatorData, &UiDataStorageNodeAnimator::triggerValue, DefaultFrom(node.triggerValue, std::string()));
    stringBoolValue = std::make_unique<StringBoolPairValue>(animatorData, &UiDataStorageNodeAnimator::stringBoolValue,
                                                            DefaultFrom(node.stringBoolValue, UiDataStorageNode::StringBoolPair{}));
    stringFloatValue = std::make_unique<StringFloatPairValue>(animatorData, &UiDataStorageNodeAnimator::stringFloatValue,
                                                              DefaultFrom(node.stringFloatValue, UiDataStorageNode::StringFloatPair{}));
    stringIntValue = std::make_unique<StringIntPairValue>(animatorData, &UiDataStorageNodeAnimator::stringIntValue,
                                                          DefaultFrom(node.stringIntValue, UiDataStorageNode::StringIntPair{}));
    animatorSpeedValue = std::make_unique<FloatValue>(animatorData, &UiDataStorageNodeAnimator::animatorSpeedValue, DefaultFrom(node.animatorSpeedValue, 1.0f));
    layerToCheckValue = std::make_unique<IntegerValue>(animatorData, &UiDataStorageNodeAnimator::layerToCheckValue, 0);
    stateReachedEnd = false;

    // What the node held before the panel opened is applied once now.
    Engine::Animator& target = *animator;
    // Unassigned values are skipped rather than written as their fallbacks: a node without a speed
    // leaves the animator's own speed alone instead of forcing 1.
    if (node.triggerValue.Assigned()) target.SetTrigger(node.triggerValue.Value());
    if (node.stringBoolValue.Assigned()) target.SetBool(node.stringBoolValue.Value().Key, node.stringBoolValue.Value().Value);
    if (node.stringFloatValue.Assigned()) target.SetFloat(node.stringFloatValue.Value().Key, node.stringFloatValue.Value().Value);
    if (node.stringIntValue.Assigned()) target.SetInteger(node.stringIntValue.Value().Key, node.stringIntValue.Value().Value);
    if (node.animatorSpeedValue.Assigned()) target.SetSpeed(node.animatorSpeedValue.Value());
    // Must follow the creation of the element values, because Subscribe dereferences five of them
    // without a check.
    Subscribe(true);
    return true;
}

// Adding and removing share one list, so the two cannot drift apart. Removal passes a newly bound
// handler, so it has to name the same method and object as the one added. layerToCheckValue has no
// handler because Refresh reads it each time.
void UiAnimatorPopulator::Subscribe(bool add) {
    const auto change = [add](auto& value, auto handler) {
        if (add) value.AddDataValueAssigned(handler);
        else value.RemoveDataValueAssigned(handler);
    };
    change(*triggerValue, StringValue::AssignHandler::Bind<&UiAnimatorPopulator::OnTriggerAssigned>(*this));
    change(*stringBoolValue, StringBoolPairValue::AssignHandler::Bind<&UiAnimatorPopulator::OnBoolAssigned>(*this));
    change(*stringFloatValue, StringFloatPairValue::AssignHandler::Bind<&UiAnimatorPopulator::OnFloatAssigned>(*this));
    change(*stringIntValue, StringIntPairValue::AssignHandler::Bind<&UiAnimatorPopulator::OnIntAssigned>(*this));
    change(*animatorSpeedValue, FloatValue::AssignHandler::Bind<&UiAnimatorPopulator::OnSpeedAssigned>(*this));
}

// The animator can be gone by the time a value is assigned; the assignment is then dropped. The
// other four handlers work the same way.
void UiAnimatorPopulator::OnTriggerAssigned(const std::string&, const std::string& newValue) {
    if (Engine::Animator* target = animator.TryGet()) target->SetTrigger(newValue);
}

void UiAnimatorPopulator::OnBoolAssigned(const UiDataStorageNode::StringBoolPair&, const UiDataStorageNode::StringBoolPair& newValue) {
    if (Engine::Animator* target = animator.TryGet()) target->SetBool(newValue.Key, newValue.Value);
}

void UiAnimatorPopulator::OnFloatAssigned(const UiDataStorageNode::StringFloatPair&, const UiDataStorageNode::StringFloatPair& newValue) {
    if (Engine::Animator* target = animator.TryGet()) target->SetFloat(newValue.Key, newValue.Value);
}

void UiAnimatorPopulator::OnIntAssigned(const UiDataStorageNode::StringIntPair&, const UiDataStorageNode::StringIntPair& newValue) {
    if (Engine::Animator* target = animator.TryGet()) target->SetInteger(newValue.Key, newValue.Value);
}

void UiAnimatorPopulator::OnSpeedAssigned(const float&, const float& newValue) {
    if (Engine::Animator* target = animator.TryGet()) target->SetSpeed(newValue);
}

void UiAnimatorPopulator::Refresh() {
    Engine::Animator* target = animator.TryGet();
    if (target == nullptr) return;
    // Read on each refresh, so the node may switch the watched layer while the view is running.
    const std::int32_t layer = layerToCheckValue->Value();
    // The animator would warn about a missing layer on every frame.
    if (layer < 0 || layer >= target->layerCount()) return;
    const float normalizedTime = target->GetCurrentAnimatorStateInfo(layer).normalizedTime;
    // With times 0.4, 0.9, 1.0 and 1.3 on successive frames, the node is told at 1.0 and the 1.3
    // frame returns early. A later 0.1 clears the flag, so the next end counts again.
    if (normalizedTime >= 1.0f) {
        if (stateReachedEnd) return;
        // Set before the node is told, so code reached from StateComplete already sees
        // StateReachedEnd as true.
        stateReachedEnd = true;
        if (UiDataStorageNodeAnimator* node = animatorData.TryGet()) node->StateComplete();
    } else {
        stateReachedEnd = false;
    }
}

void UiAnimatorPopulator::Shutdown() {
    // Testing one pointer is enough: Setup makes triggerValue first and the others in the same
    // run. Without the test, a failed set-up would lead Subscribe to dereference null.
    if (triggerValue) Subscribe(false);
}

void UiAnimatorPopulator::Reflect(Engine::TypeBuilder<UiAnimatorPopulator>& builder) {
    builder.Field("animatorData", &UiAnimatorPopulator::animatorData);
    builder.Field("animator", &UiAnimatorPopulator::animator);
}

} // namespace Kestrune::Ui
