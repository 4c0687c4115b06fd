/*
 * Gives localised values string objects of their own and makes a key change count as a change
 * although the held object stays the same.
 */
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

UiDataStorageNode::LocalisationValue::LocalisationValue() {
    constantValue = std::make_shared<Kestrune::LocalisationString>();
    currentValue = std::make_shared<Kestrune::LocalisationString>();
}

UiDataStorageNode::LocalisationValue::LocalisationValue(const LocalisationValue& other) : LocalisationValue() { *this = other; }

UiDataStorageNode::LocalisationValue& UiDataStorageNode::LocalisationValue::operator=(const LocalisationValue& other) {
    if (this == &other) return *this;
    ReferencedValue::operator=(other);
    // A new string with the same key, so the two values do not share one mutable object.
    constantValue = other.constantValue ? std::make_shared<Kestrune::LocalisationString>(other.constantValue->Key())
                                        : std::make_shared<Kestrune::LocalisationString>();
    if (converter) constantValue->Initialise(converter);
    return *this;
}

void UiDataStorageNode::LocalisationValue::Initialise(const Engine::Ref<ILocalisationConverter>& localisationConverter) {
    converter = localisationConverter;
    if (constantValue) constantValue->Initialise(converter);
    // The current string is null after Unset, which assigns the type's default.
    if (currentValue) currentValue->Initialise(converter);
}

void UiDataStorageNode::LocalisationValue::Refresh() {
    if (constantValue) constantValue->Refresh();
    if (currentValue) currentValue->Refresh();
}

void UiDataStorageNode::LocalisationValue::SetValue(Held value) {
    if (!value) throw Engine::ArgumentNullException("value");
    Held held = currentValue;
    bool keyChanged = false;
    if (held) {
        // Compared before Copy, which overwrites the held key.
        keyChanged = held->Key() != value->Key();
        held->Copy(*value);
    } else {
        // After Unset a new string is made; the generic step sees null become an object and
        // reports the change itself, so keyChanged stays false.
        held = std::make_shared<Kestrune::LocalisationString>(converter, value->Key());
    }
    ReferencedValue::SetValue(held);
    // The held object is assigned to itself, which the generic step sees as no change.
    if (keyChanged && currentValue == held) {
        // Skipped if a subscriber called Unset during the base call, since currentValue is then no
        // longer the held object.
        changed = true;
        ++version;
        if (onChanged) onChanged.Raise(held, held);
    }
}

} // namespace Kestrune::Ui
