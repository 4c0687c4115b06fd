#include "ui/view/UiImagePopulator.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiImagePopulator::Setup() {
    if (!imageData) return MissingReference("imageData");
    if (kestruneImage) {
        const KestruneImage& own = *kestruneImage;
        sprite = std::make_unique<SpriteValue>(imageData, &UiDataStorageNodeImage::sprite, own.sprite());
        colour = std::make_unique<ColourValue>(imageData, &UiDataStorageNodeImage::colour, own.baseColour());
        disabled = std::make_unique<BooleanValue>(imageData, &UiDataStorageNodeImage::disabled, !own.enabled());
        material = std::make_unique<MaterialValue>(imageData, &UiDataStorageNodeImage::material, own.baseMaterial());
        fillAmount = std::make_unique<FloatValue>(imageData, &UiDataStorageNodeImage::fillAmount, own.fillAmount());
        return true;
    }
    if (!image) return MissingReference("image");
    const Engine::UI::Image& engineImage = *image;
    sprite = std::make_unique<SpriteValue>(imageData, &UiDataStorageNodeImage::sprite, engineImage.sprite());
    colour = std::make_unique<ColourValue>(imageData, &UiDataStorageNodeImage::colour, engineImage.color());
    disabled = std::make_unique<BooleanValue>(imageData, &UiDataStorageNodeImage::disabled, !engineImage.enabled());
    material = std::make_unique<MaterialValue>(imageData, &UiDataStorageNodeImage::material, engineImage.material());
    fillAmount = std::make_unique<FloatValue>(imageData, &UiDataStorageNodeImage::fillAmount, engineImage.fillAmount());
    return true;
}

void UiImagePopulator::Refresh() {
    if (kestruneImage) {
        KestruneImage& own = *kestruneImage;
        own.SetSprite(sprite->Value());
        own.SetColor(colour->Value());
        own.SetEnabled(!disabled->Value());
        own.SetMaterial(material->Value());
        own.SetFillAmount(fillAmount->Value());
        return;
    }
    if (!image) return; // destroyed after set-up
    Engine::UI::Image& engineImage = *image;
    engineImage.SetSprite(sprite->Value());
    engineImage.SetColor(colour->Value());
    engineImage.SetEnabled(!disabled->Value());
    engineImage.SetMaterial(material->Value());
    engineImage.SetFillAmount(fillAmount->Value());
}

void UiImagePopulator::RegisterObservers() {
    RegisterForObservation(*sprite);
    RegisterForObservation(*colour);
    RegisterForObservation(*disabled);
    RegisterForObservation(*material);
    RegisterForObservation(*fillAmount);
}

void UiImagePopulator::UnregisterObservers() {
    UnregisterForObservation(*sprite);
    UnregisterForObservation(*colour);
    UnregisterForObservation(*disabled);
    UnregisterForObservation(*material);
    UnregisterForObservation(*fillAmount);
}

void UiImagePopulator::Reflect(Engine::TypeBuilder<UiImagePopulator>& builder) {
    builder.Field("image", &UiImagePopulator::image);
    builder.Field("kestruneImage", &UiImagePopulator::kestruneImage);
    builder.Field("imageData", &UiImagePopulator::imageData);
}

} // namespace Kestrune::Ui
