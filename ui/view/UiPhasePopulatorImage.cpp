#include "ui/view/UiPhasePopulatorImage.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiPhasePopulatorImage::Setup() {
    if (!phaseTransform) return MissingReference("phaseTransform");
    if (kestruneImage) {
        defaultSprite_ = kestruneImage->sprite();
        defaultColour_ = kestruneImage->baseColour();
    } else if (image) {
        defaultSprite_ = image->sprite();
        defaultColour_ = image->color();
    } else {
        return MissingReference("image");
    }
    for (Entry& entry : stateList) {
        if (!entry.imageData) continue;
        entry.spriteValue = std::make_shared<SpriteValue>(entry.imageData, &UiDataStorageNodeImage::sprite, defaultSprite_);
        entry.colourValue = std::make_shared<ColourValue>(entry.imageData, &UiDataStorageNodeImage::colour, defaultColour_);
    }
    return true;
}

void UiPhasePopulatorImage::Refresh() {
    Engine::Ref<Engine::UI::Sprite> sprite = defaultSprite_;
    Engine::Colour colour = defaultColour_;
    if (!stateList.empty() && phaseTransform) {
        const std::int32_t sibling = phaseTransform->GetSiblingIndex();
        const Entry& entry = stateList[static_cast<std::size_t>(sibling < 0 ? 0 : sibling) % stateList.size()];
        if (entry.imageData && entry.spriteValue && entry.colourValue) {
            sprite = entry.spriteValue->Value();
            colour = entry.colourValue->Value();
        }
    }
    if (kestruneImage) {
        kestruneImage->SetSprite(sprite);
        kestruneImage->SetColor(colour);
    } else if (image) {
        image->SetSprite(sprite);
        image->SetColor(colour);
    }
}

void UiPhasePopulatorImage::Reflect(Engine::TypeBuilder<UiPhasePopulatorImage>& builder) {
    builder.Field("image", &UiPhasePopulatorImage::image);
    builder.Field("kestruneImage", &UiPhasePopulatorImage::kestruneImage);
    builder.Field("phaseTransform", &UiPhasePopulatorImage::phaseTransform);
    builder.Field("stateList", &UiPhasePopulatorImage::stateList);
}

} // namespace Kestrune::Ui
