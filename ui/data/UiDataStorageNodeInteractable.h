#pragma once

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// The common part of every pressable node: whether the bound control is interactable and its look
/// in either state. The view reads the values; each unassigned one leaves the control's own look.
class UiDataStorageNodeInteractable : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeInteractable, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeInteractable>& builder);

public:
    /// The base remapping, then the values' shared references.
    void RemapReferences(const ReferenceMap& map) override;

    BooleanValue pressEnabled;
    ColourValue colour;
    MaterialValue material;
    MaterialValue textMaterial;
    ColourValue disabledColour;
    MaterialValue disabledMaterial;
    MaterialValue disabledTextMaterial;
};

} // namespace Kestrune::Ui
