/*
 * Points an animator node's six values at cloned sources and declares the same six as its stored
 * fields.
 */
#include "ui/data/UiDataStorageNodeAnimator.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

// A value missing here would leave a clone reading the original's shared source, so each value
// declared in Reflect needs its line.
void UiDataStorageNodeAnimator::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNode::RemapReferences(map);
    triggerValue.RemapReference(map);
    stringBoolValue.RemapReference(map);
    stringFloatValue.RemapReference(map);
    stringIntValue.RemapReference(map);
    animatorSpeedValue.RemapReference(map);
    layerToCheckValue.RemapReference(map);
}

// stateComplete is not a stored field, so a clone starts without the original's subscribers.
void UiDataStorageNodeAnimator::Reflect(Engine::TypeBuilder<UiDataStorageNodeAnimator>& builder) {
    builder.Field("triggerValue", &UiDataStorageNodeAnimator::triggerValue);
    builder.Field("stringBoolValue", &UiDataStorageNodeAnimator::stringBoolValue);
    builder.Field("stringFloatValue", &UiDataStorageNodeAnimator::stringFloatValue);
    builder.Field("stringIntValue", &UiDataStorageNodeAnimator::stringIntValue);
    builder.Field("animatorSpeedValue", &UiDataStorageNodeAnimator::animatorSpeedValue);
    builder.Field("layerToCheckValue", &UiDataStorageNodeAnimator::layerToCheckValue);
}

} // namespace Kestrune::Ui
