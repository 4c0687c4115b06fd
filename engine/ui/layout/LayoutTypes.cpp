/*
 * Describes the layout components to the reflection system: their fields, enums, interfaces and
 * classes. Each Reflect function pairs a field name with a member pointer, and
 * RegisterUiLayoutTypes enters the types into the given Registry. A derived class lists only the
 * fields it adds, so the full set for a group comes from its own Reflect together with those of
 * its bases. A new setting on one of these components needs a line in that class's Reflect.
 */
#include "engine/ui/layout/LayoutTypes.h"

#include "engine/lang/Registry.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "engine/ui/layout/ContentSizeFitter.h"
#include "engine/ui/layout/GridLayoutGroup.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/layout/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/layout/ILayoutController.h"
#include "engine/ui/layout/ILayoutElement.h"
#include "engine/ui/layout/ILayoutIgnorer.h"
#include "engine/ui/layout/LayoutElement.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/RectOffset.h"
#include "engine/ui/layout/TextAnchor.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"

namespace Engine::UI {

// These fields are plain public members, so they carry neither the Private nor the Stored mark
// used for the components below.
void RectOffset::Reflect(TypeBuilder<RectOffset>& builder) {
    builder.Field("left", &RectOffset::left);
    builder.Field("right", &RectOffset::right);
    builder.Field("top", &RectOffset::top);
    builder.Field("bottom", &RectOffset::bottom);
}

// Being a static member gives Reflect access to the private fields it points to. The name is a
// separate string that the compiler does not compare with the member, so a rename has to change
// both.
void LayoutElement::Reflect(TypeBuilder<LayoutElement>& builder) {
    builder.Field("m_IgnoreLayout", &LayoutElement::m_IgnoreLayout).Private().Stored();
    builder.Field("m_MinWidth", &LayoutElement::m_MinWidth).Private().Stored();
    builder.Field("m_MinHeight", &LayoutElement::m_MinHeight).Private().Stored();
    builder.Field("m_PreferredWidth", &LayoutElement::m_PreferredWidth).Private().Stored();
    builder.Field("m_PreferredHeight", &LayoutElement::m_PreferredHeight).Private().Stored();
    builder.Field("m_FlexibleWidth", &LayoutElement::m_FlexibleWidth).Private().Stored();
    builder.Field("m_FlexibleHeight", &LayoutElement::m_FlexibleHeight).Private().Stored();
    builder.Field("m_LayoutPriority", &LayoutElement::m_LayoutPriority).Private().Stored();
}

// Only the two settings are listed. The child list, the driven marks and the total sizes are left
// out because the layout passes work them out again.
void LayoutGroup::Reflect(TypeBuilder<LayoutGroup>& builder) {
    builder.Field("m_Padding", &LayoutGroup::m_Padding).Private().Stored();
    builder.Field("m_ChildAlignment", &LayoutGroup::m_ChildAlignment).Private().Stored();
}

// Spacing, the per-axis width and height switches and the arrangement order sit in this shared
// base, so they are described once for the horizontal and the vertical group.
void HorizontalOrVerticalLayoutGroup::Reflect(TypeBuilder<HorizontalOrVerticalLayoutGroup>& builder) {
    builder.Field("m_Spacing", &HorizontalOrVerticalLayoutGroup::m_Spacing).Private().Stored();
    builder.Field("m_ChildForceExpandWidth", &HorizontalOrVerticalLayoutGroup::m_ChildForceExpandWidth).Private().Stored();
    builder.Field("m_ChildForceExpandHeight", &HorizontalOrVerticalLayoutGroup::m_ChildForceExpandHeight).Private().Stored();
    builder.Field("m_ChildControlWidth", &HorizontalOrVerticalLayoutGroup::m_ChildControlWidth).Private().Stored();
    builder.Field("m_ChildControlHeight", &HorizontalOrVerticalLayoutGroup::m_ChildControlHeight).Private().Stored();
    builder.Field("m_ChildScaleWidth", &HorizontalOrVerticalLayoutGroup::m_ChildScaleWidth).Private().Stored();
    builder.Field("m_ChildScaleHeight", &HorizontalOrVerticalLayoutGroup::m_ChildScaleHeight).Private().Stored();
    builder.Field("m_ReverseArrangement", &HorizontalOrVerticalLayoutGroup::m_ReverseArrangement).Private().Stored();
}

// m_Spacing has the same name as a field of HorizontalOrVerticalLayoutGroup but is a different
// member; neither class derives from the other, so the names do not meet in one object.
void GridLayoutGroup::Reflect(TypeBuilder<GridLayoutGroup>& builder) {
    builder.Field("m_StartCorner", &GridLayoutGroup::m_StartCorner).Private().Stored();
    builder.Field("m_StartAxis", &GridLayoutGroup::m_StartAxis).Private().Stored();
    builder.Field("m_CellSize", &GridLayoutGroup::m_CellSize).Private().Stored();
    builder.Field("m_Spacing", &GridLayoutGroup::m_Spacing).Private().Stored();
    builder.Field("m_Constraint", &GridLayoutGroup::m_Constraint).Private().Stored();
    builder.Field("m_ConstraintCount", &GridLayoutGroup::m_ConstraintCount).Private().Stored();
}

void ContentSizeFitter::Reflect(TypeBuilder<ContentSizeFitter>& builder) {
    builder.Field("m_HorizontalFit", &ContentSizeFitter::m_HorizontalFit).Private().Stored();
    builder.Field("m_VerticalFit", &ContentSizeFitter::m_VerticalFit).Private().Stored();
}

void AspectRatioFitter::Reflect(TypeBuilder<AspectRatioFitter>& builder) {
    builder.Field("m_AspectMode", &AspectRatioFitter::m_AspectMode).Private().Stored();
    builder.Field("m_AspectRatio", &AspectRatioFitter::m_AspectRatio).Private().Stored();
}

// Goes from the interfaces through the enums and the struct to the classes, and lists each base
// class before the groups built on it. Keep to that order when adding a type, so that what a class
// refers to is already entered.
void RegisterUiLayoutTypes(Registry& registry) {
    registry.Interface<ILayoutElement>();
    registry.Interface<ILayoutController>();
    registry.Interface<ILayoutGroup>();
    registry.Interface<ILayoutSelfController>();
    registry.Interface<ILayoutIgnorer>();
    // The names run row by row, the same order LayoutGroup::GetAlignmentOnAxis relies on:
    // MiddleLeft, at index 3, gives 3 % 3 = 0 for left and 3 / 3 = 1, so 0.5, for the middle.
    registry.Enum<TextAnchor>(ENGINE_ENUM_NAMES(UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight));
    // The corners go two to a row, so this enum cannot share the three-to-a-row arithmetic used
    // for TextAnchor.
    registry.Enum<GridLayoutGroup::Corner>(ENGINE_ENUM_NAMES(UpperLeft, UpperRight, LowerLeft, LowerRight));
    registry.Enum<GridLayoutGroup::Axis>(ENGINE_ENUM_NAMES(Horizontal, Vertical));
    registry.Enum<GridLayoutGroup::Constraint>(ENGINE_ENUM_NAMES(Flexible, FixedColumnCount, FixedRowCount));
    registry.Enum<ContentSizeFitter::FitMode>(ENGINE_ENUM_NAMES(Unconstrained, MinSize, PreferredSize));
    registry.Enum<AspectRatioFitter::AspectMode>(ENGINE_ENUM_NAMES(None, WidthControlsHeight, HeightControlsWidth, FitInParent, EnvelopeParent));
    // Registered as a struct because it is held by value inside a component, as LayoutGroup does
    // with its padding, and is not a component itself.
    registry.Struct<RectOffset>();
    registry.Class<LayoutElement>();
    // LayoutGroup leaves its vertical input and both control functions pure virtual, so no object
    // of exactly this class can exist; the entry serves the groups that derive from it.
    registry.Class<LayoutGroup>();
    registry.Class<HorizontalOrVerticalLayoutGroup>();
    registry.Class<HorizontalLayoutGroup>();
    registry.Class<VerticalLayoutGroup>();
    registry.Class<GridLayoutGroup>();
    registry.Class<ContentSizeFitter>();
    registry.Class<AspectRatioFitter>();
}

} // namespace Engine::UI
