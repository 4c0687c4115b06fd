#pragma once

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// The node behind a slider: its bounds, its value and the changes the view reports.
class UiDataStorageNodeSlider : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeSlider, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSlider>& builder) {
        builder.Field("pressEnabled", &UiDataStorageNodeSlider::pressEnabled);
        builder.Field("maximumValue", &UiDataStorageNodeSlider::maximumValue);
        builder.Field("minimumValue", &UiDataStorageNodeSlider::minimumValue);
        builder.Field("value", &UiDataStorageNodeSlider::value);
    }

public:
    /// Writes `newValue` to value, then raises valueChangedAction.
    void OnSliderChanged(float newValue) {
        value.SetValue(newValue);
        if (valueChangedAction) valueChangedAction.Raise(newValue);
    }
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        pressEnabled.RemapReference(map);
        maximumValue.RemapReference(map);
        minimumValue.RemapReference(map);
        value.RemapReference(map);
    }

    /// Authored beside the bounds; nothing reads it.
    BooleanValue pressEnabled;
    FloatValue maximumValue;
    FloatValue minimumValue;
    FloatValue value;
    Engine::Event<float> valueChangedAction;
};

} // namespace Kestrune::Ui
