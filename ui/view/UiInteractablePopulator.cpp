#include "ui/view/UiInteractablePopulator.h"

#include "engine/lang/Registry.h"
#include "engine/render/Material.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/sprites/Image.h"
#include "ui/widgets/KestruneImage.h"
#include "ui/widgets/KestruneRichText.h"

namespace Kestrune::Ui {

namespace {

/// The authored colour and material of a graphic. The framework image's drawn colour already
/// carries its alpha factor and overrides, so its base values are the authored ones.
Engine::Colour AuthoredColour(const Engine::UI::Graphic& graphic) {
    if (const auto* image = dynamic_cast<const KestruneImage*>(&graphic)) return image->baseColour();
    return graphic.color();
}

Engine::Ref<Engine::Material> AuthoredMaterial(const Engine::UI::Graphic& graphic) {
    if (const auto* image = dynamic_cast<const KestruneImage*>(&graphic)) return image->baseMaterial();
    return graphic.material();
}

} // namespace

void UiInteractablePopulator::ImageReference::Reflect(Engine::TypeBuilder<ImageReference>& builder) {
    builder.Field("image", &ImageReference::image);
}

void UiInteractablePopulator::KestruneImageReference::Reflect(Engine::TypeBuilder<KestruneImageReference>& builder) {
    builder.Field("image", &KestruneImageReference::image);
}

void UiInteractablePopulator::TextReference::Reflect(Engine::TypeBuilder<TextReference>& builder) {
    builder.Field("text", &TextReference::text);
}

bool UiInteractablePopulator::Setup() {
    bool ready = true;
    if (!button) ready = MissingReference("button");
    if (!InteractableData()) ready = MissingReference(NodeFieldName());
    if (!ready) return false;
    Initialise();
    return true;
}

void UiInteractablePopulator::BuildLooks(Looks& looks, const Engine::Colour& colour, const Engine::Ref<Engine::Material>& material, bool text) const {
    const Engine::Ref<UiDataStorageNodeInteractable> node = InteractableData();
    if (HasFlag(ImageChangeFlags::Colour)) {
        looks.colourValue = std::make_shared<ColourValue>(node, &UiDataStorageNodeInteractable::colour, colour);
        looks.disabledColourValue = std::make_shared<ColourValue>(node, &UiDataStorageNodeInteractable::disabledColour, colour);
    }
    if (HasFlag(ImageChangeFlags::Material)) {
        looks.materialValue =
            std::make_shared<MaterialValue>(node, text ? &UiDataStorageNodeInteractable::textMaterial : &UiDataStorageNodeInteractable::material, material);
        looks.disabledMaterialValue = std::make_shared<MaterialValue>(
            node, text ? &UiDataStorageNodeInteractable::disabledTextMaterial : &UiDataStorageNodeInteractable::disabledMaterial, material);
    }
}

void UiInteractablePopulator::Initialise() {
    const Engine::Ref<UiDataStorageNodeInteractable> node = InteractableData();
    interactableValue = std::make_unique<BooleanValue>(node, &UiDataStorageNodeInteractable::pressEnabled, button->interactable());
    targetLooks = Looks();
    if (imageChangeFlags == ImageChangeFlags::None) return;
    if (const Engine::Ref<Engine::UI::Graphic> target = button->targetGraphic())
        BuildLooks(targetLooks, AuthoredColour(*target), AuthoredMaterial(*target), false);
    for (ImageReference& entry : imageChangeList)
        if (entry.image) BuildLooks(entry, AuthoredColour(*entry.image), AuthoredMaterial(*entry.image), false);
    for (KestruneImageReference& entry : kestruneImageChangeList)
        if (entry.image) BuildLooks(entry, AuthoredColour(*entry.image), AuthoredMaterial(*entry.image), false);
    for (TextReference& entry : textChangeList)
        if (entry.text) BuildLooks(entry, entry.text->color(), entry.text->OriginalMaterial(), true);
}

void UiInteractablePopulator::ApplyLooks(const Looks& looks, bool interactable, Engine::UI::Graphic& graphic, KestruneRichText* text) const {
    if (HasFlag(ImageChangeFlags::Colour)) {
        const std::shared_ptr<ColourValue>& value = interactable ? looks.colourValue : looks.disabledColourValue;
        if (value) graphic.SetColor(value->Value());
    }
    if (HasFlag(ImageChangeFlags::Material)) {
        const std::shared_ptr<MaterialValue>& value = interactable ? looks.materialValue : looks.disabledMaterialValue;
        if (!value) return;
        if (text != nullptr)
            text->SetOverrideMaterial(value->Value());
        else if (graphic.material() != value->Value())
            graphic.SetMaterial(value->Value());
    }
}

void UiInteractablePopulator::Refresh() {
    if (!button || !interactableValue) return;
    const bool interactable = interactableValue->Value();
    if (button->interactable() != interactable) button->SetInteractable(interactable);
    if (imageChangeFlags == ImageChangeFlags::None) return;
    if (const Engine::Ref<Engine::UI::Graphic> target = button->targetGraphic()) ApplyLooks(targetLooks, interactable, *target, nullptr);
    for (const ImageReference& entry : imageChangeList)
        if (entry.image) ApplyLooks(entry, interactable, *entry.image, nullptr);
    for (const KestruneImageReference& entry : kestruneImageChangeList)
        if (entry.image) ApplyLooks(entry, interactable, *entry.image, nullptr);
    for (const TextReference& entry : textChangeList)
        if (entry.text) ApplyLooks(entry, interactable, *entry.text, entry.text.TryGet());
}

void UiInteractablePopulator::OnPointerClick(Engine::UI::PointerEventData& eventData) { pointerData = eventData; }

void UiInteractablePopulator::OnAfterDeserialise() {
    if (allowImageChanges && imageChangeFlags == ImageChangeFlags::None)
        imageChangeFlags = static_cast<ImageChangeFlags>(static_cast<std::int32_t>(ImageChangeFlags::Colour) | static_cast<std::int32_t>(ImageChangeFlags::Material));
}

void UiInteractablePopulator::DisableStep() {
    pointerData.reset();
    UiFeedbackPopulator::DisableStep();
}

void UiInteractablePopulator::Reflect(Engine::TypeBuilder<UiInteractablePopulator>& builder) {
    builder.Field("button", &UiInteractablePopulator::button);
    builder.Field("kestruneImageChangeList", &UiInteractablePopulator::kestruneImageChangeList);
    builder.Field("imageChangeList", &UiInteractablePopulator::imageChangeList);
    builder.Field("textChangeList", &UiInteractablePopulator::textChangeList);
    builder.Field("allowImageChanges", &UiInteractablePopulator::allowImageChanges);
    builder.Field("imageChangeFlags", &UiInteractablePopulator::imageChangeFlags);
}

} // namespace Kestrune::Ui
