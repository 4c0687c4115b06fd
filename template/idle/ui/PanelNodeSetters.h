#pragma once
// Setters for a panel's optional nodes: a panel whose data lacks the node is left as it is.

#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeSelectorToggle.h"

namespace Template {

inline void SetToggle(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle>& toggle, bool on) {
    if (toggle) toggle->SetCurrentBooleanState(on);
}

/// Whether a button or switch takes presses.
template <typename Node>
void SetPressable(const Engine::Ref<Node>& node, bool pressable) {
    if (node) node->pressEnabled.SetValue(pressable);
}

} // namespace Template
