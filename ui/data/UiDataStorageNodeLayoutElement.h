/*
 * Holds eight optional layout values and no layout logic of its own. Each value is declared,
 * remapped and registered in the same order, so adding one means touching all three places.
 */
#pragma once
// A layout element's sizes and priority, applied while assigned.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// A layout element's sizes and priority, applied while assigned.
class UiDataStorageNodeLayoutElement : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeLayoutElement, UiDataStorageNode)

public:
    BooleanValue ignoreLayout;
    FloatValue minimumWidth;
    FloatValue minimumHeight;
    FloatValue preferredWidth;
    FloatValue preferredHeight;
    FloatValue flexibleWidth;
    FloatValue flexibleHeight;
    // The one whole number here; the six sizes are FloatValue.
    IntegerValue layoutPriority;

    /// The base remapping, then the shared references of every value.
    void RemapReferences(const ReferenceMap& map) override {
        // The override replaces the base version, so without this call whatever the base class
        // remaps would be skipped.
        UiDataStorageNode::RemapReferences(map);
        ignoreLayout.RemapReference(map);
        minimumWidth.RemapReference(map);
        minimumHeight.RemapReference(map);
        preferredWidth.RemapReference(map);
        preferredHeight.RemapReference(map);
        flexibleWidth.RemapReference(map);
        flexibleHeight.RemapReference(map);
        layoutPriority.RemapReference(map);
    }

private:
    // The text name and the member pointer are given separately, so renaming a member leaves its
    // registered name unchanged until the text is edited too. The pointer must name the same
    // member as the text, otherwise one value would be registered under another's name.
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeLayoutElement>& builder) {
        builder.Field("ignoreLayout", &UiDataStorageNodeLayoutElement::ignoreLayout);
        builder.Field("minimumWidth", &UiDataStorageNodeLayoutElement::minimumWidth);
        builder.Field("minimumHeight", &UiDataStorageNodeLayoutElement::minimumHeight);
        builder.Field("preferredWidth", &UiDataStorageNodeLayoutElement::preferredWidth);
        builder.Field("preferredHeight", &UiDataStorageNodeLayoutElement::preferredHeight);
        builder.Field("flexibleWidth", &UiDataStorageNodeLayoutElement::flexibleWidth);
        builder.Field("flexibleHeight", &UiDataStorageNodeLayoutElement::flexibleHeight);
        builder.Field("layoutPriority", &UiDataStorageNodeLayoutElement::layoutPriority);
    }
};

} // namespace Kestrune::Ui
