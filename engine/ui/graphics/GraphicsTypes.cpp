/*
 * Describes the data members of the UI graphics, masks and mesh effects to the engine's
 * reflection, and enters those classes in a registry. The Reflect functions pair a field name with
 * a member pointer and mark the field private and stored, while RegisterUiGraphicsTypes hands the
 * classes over with a base ahead of what derives from it.
 */
#include "engine/ui/graphics/GraphicsTypes.h"

#include "engine/lang/Registry.h"
#include "engine/ui/graphics/BaseMeshEffect.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/graphics/Mask.h"
#include "engine/ui/graphics/MaskableGraphic.h"
#include "engine/ui/graphics/Outline.h"
#include "engine/ui/graphics/RectMask2D.h"
#include "engine/ui/graphics/Shadow.h"

namespace Engine::UI {

// The name string is separate from the member pointer, so renaming a member does not rename the
// field; the two are kept in step by hand.
void Graphic::Reflect(TypeBuilder<Graphic>& builder) {
    builder.Field("m_Material", &Graphic::m_Material).Private().Stored();
    builder.Field("m_Color", &Graphic::m_Color).Private().Stored();
    builder.Field("m_RaycastTarget", &Graphic::m_RaycastTarget).Private().Stored();
    builder.Field("m_RaycastPadding", &Graphic::m_RaycastPadding).Private().Stored();
}

void MaskableGraphic::Reflect(TypeBuilder<MaskableGraphic>& builder) {
    builder.Field("m_Maskable", &MaskableGraphic::m_Maskable).Private().Stored();
}

void Shadow::Reflect(TypeBuilder<Shadow>& builder) {
    builder.Field("m_EffectColor", &Shadow::m_EffectColor).Private().Stored();
    builder.Field("m_EffectDistance", &Shadow::m_EffectDistance).Private().Stored();
    builder.Field("m_UseGraphicAlpha", &Shadow::m_UseGraphicAlpha).Private().Stored();
}

// Outline adds no data of its own: its colour, distance and alpha flag are the ones
// Shadow::Reflect describes.
void Outline::Reflect(TypeBuilder<Outline>&) {}

void RectMask2D::Reflect(TypeBuilder<RectMask2D>& builder) {
    builder.Field("m_Padding", &RectMask2D::m_Padding).Private().Stored();
}

void Mask::Reflect(TypeBuilder<Mask>& builder) {
    builder.Field("m_ShowMaskGraphic", &Mask::m_ShowMaskGraphic).Private().Stored();
}

void RegisterUiGraphicsTypes(Registry& registry) {
    registry.Class<Graphic>();
    registry.Class<MaskableGraphic>();
    registry.Class<BaseMeshEffect>();
    registry.Class<Shadow>();
    registry.Class<Outline>();
    registry.Class<RectMask2D>();
    registry.Class<Mask>();
}

} // namespace Engine::UI
