/*
 * Describes the canvas components to the type registry. The Reflect functions bind names to
 * members and accessors, and RegisterUiCanvasTypes registers the enums and classes themselves. A
 * new stored setting needs a line in its class's Reflect; a new component needs a Reflect and a
 * line in the registration.
 */
#include "engine/ui/canvas/CanvasTypes.h"

#include "engine/lang/Registry.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/canvas/CanvasRenderer.h"
#include "engine/ui/canvas/CanvasScaler.h"
#include "engine/ui/canvas/SortingGroup.h"
#include "engine/world/camera/Camera.h"

namespace Engine::UI {

void Canvas::Reflect(TypeBuilder<Canvas>& builder) {
    builder.Field("m_RenderMode", &Canvas::renderMode_).Private().Stored();
    // The string is the registered name, not the member's own: m_Camera stands for worldCamera_.
    // Renaming the member leaves the registered name as it was.
    builder.Field("m_Camera", &Canvas::worldCamera_).Private().Stored();
    builder.Field("m_PlaneDistance", &Canvas::planeDistance_).Private().Stored();
    builder.Field("m_SortingOrder", &Canvas::sortingOrder_).Private().Stored();
    builder.Field("m_OverrideSorting", &Canvas::overrideSorting_).Private().Stored();
    builder.Field("m_ReferencePixelsPerUnit", &Canvas::referencePixelsPerUnit_).Private().Stored();
    // Bound through its getter and setter and not marked as stored, unlike the fields above, which
    // point straight at their members.
    builder.Property("scaleFactor", &Canvas::scaleFactor, &Canvas::SetScaleFactor);
}

void CanvasScaler::Reflect(TypeBuilder<CanvasScaler>& builder) {
    builder.Field("m_UiScaleMode", &CanvasScaler::m_UiScaleMode);
    builder.Field("m_ReferencePixelsPerUnit", &CanvasScaler::m_ReferencePixelsPerUnit);
    builder.Field("m_ScaleFactor", &CanvasScaler::m_ScaleFactor);
    builder.Field("m_ReferenceResolution", &CanvasScaler::m_ReferenceResolution);
    builder.Field("m_ScreenMatchMode", &CanvasScaler::m_ScreenMatchMode);
    builder.Field("m_MatchWidthOrHeight", &CanvasScaler::m_MatchWidthOrHeight);
    builder.Field("m_PhysicalUnit", &CanvasScaler::m_PhysicalUnit);
    builder.Field("m_FallbackScreenDPI", &CanvasScaler::m_FallbackScreenDPI);
    builder.Field("m_DefaultSpriteDPI", &CanvasScaler::m_DefaultSpriteDPI);
}

// The four members are private, so their addresses can be taken here only because Reflect belongs
// to the class.
void CanvasGroup::Reflect(TypeBuilder<CanvasGroup>& builder) {
    builder.Field("m_Alpha", &CanvasGroup::m_Alpha).Private().Stored();
    builder.Field("m_Interactable", &CanvasGroup::m_Interactable).Private().Stored();
    builder.Field("m_BlocksRaycasts", &CanvasGroup::m_BlocksRaycasts).Private().Stored();
    builder.Field("m_IgnoreParentGroups", &CanvasGroup::m_IgnoreParentGroups).Private().Stored();
}

void CanvasRenderer::Reflect(TypeBuilder<CanvasRenderer>& builder) {
    // Filled by its graphic; the counts are for inspection only.
    builder.Property("vertexCount", &CanvasRenderer::vertexCount);
    // A getter without a setter, so the binding gives no way to write the depth.
    builder.Property("absoluteDepth", &CanvasRenderer::absoluteDepth);
}

void SortingGroup::Reflect(TypeBuilder<SortingGroup>& builder) {
    builder.Field("sortingLayerName", &SortingGroup::sortingLayerName);
    builder.Field("sortingLayerID", &SortingGroup::sortingLayerID);
    builder.Field("sortingOrder", &SortingGroup::sortingOrder);
}

void RegisterUiCanvasTypes(Registry& registry) {
    // The name lists for ScaleMode, ScreenMatchMode and Unit follow the order of their
    // declarations in CanvasScaler.h. Keep both in step when an enumerator is added.
    registry.Enum<RenderMode>(ENGINE_ENUM_NAMES(ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace));
    registry.Enum<ScaleMode>(ENGINE_ENUM_NAMES(ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize));
    registry.Enum<ScreenMatchMode>(ENGINE_ENUM_NAMES(MatchWidthOrHeight, Expand, Shrink));
    registry.Enum<Unit>(ENGINE_ENUM_NAMES(Centimeters, Millimeters, Inches, Points, Picas));
    // The classes come after the enums, since CanvasScaler has fields of three of those types.
    registry.Class<Canvas>();
    registry.Class<CanvasScaler>();
    registry.Class<CanvasGroup>();
    registry.Class<CanvasRenderer>();
    registry.Class<SortingGroup>();
}

} // namespace Engine::UI
