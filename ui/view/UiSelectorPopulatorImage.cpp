/*
 * Puts the look of the current selector state on an image, either sprite and colour together or
 * colour alone. Setup captures the image's own look and builds value readers that match stateList
 * index for index, with that look as their fallback. Refresh looks up the current state string and
 * writes the matching reader's values or the captured look, so Setup has to succeed first.
 */
#include "ui/view/UiSelectorPopulatorImage.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiSelectorPopulatorImage::Setup() {
    if (!UiSelectorPopulator::Setup()) return false;
    if (!kestruneImage && !image) return MissingReference("image");
    // The look is read from the image that Show writes to. It is whatever that image shows now, so
    // this belongs before the first Refresh, which may replace it with a state's look.
    if (KestruneImage* own = kestruneImage.TryGet()) {
        defaultSprite = own->sprite();
        defaultColour = own->baseColour();
    } else {
        defaultSprite = image->sprite();
        defaultColour = image->color();
    }
    values.clear();
    values.resize(stateList.size());
    // Entries without a node keep an empty slot, so an index means the same entry in both lists.
    // With nodes on entries 0 and 2 of three, values[1] stays empty and its state shows the
    // defaults.
    for (std::size_t i = 0; i < stateList.size(); ++i) {
        const Engine::Ref<UiDataStorageNodeImage>& node = stateList[i].imageData;
        if (!node) continue;
        values[i].spriteValue = std::make_unique<SpriteValue>(node, &UiDataStorageNodeImage::sprite, defaultSprite);
        values[i].colourValue = std::make_unique<ColourValue>(node, &UiDataStorageNodeImage::colour, defaultColour);
    }
    return true;
}

void UiSelectorPopulatorImage::Refresh() {
    const std::string state = CurrentState();
    for (std::size_t i = 0; i < stateList.size(); ++i) {
        if (stateList[i].state != state) continue;
        // The first entry of that name decides, valid or not.
        if (i < values.size() && values[i].spriteValue) {
            Show(values[i].spriteValue->Value(), values[i].colourValue->Value());
            return;
        }
        break;
    }
    Show(defaultSprite, defaultColour);
}

void UiSelectorPopulatorImage::Show(const Engine::Ref<Engine::UI::Sprite>& sprite, const Engine::Colour& colour) {
    if (KestruneImage* own = kestruneImage.TryGet()) {
        own->SetSprite(sprite);
        own->SetColor(colour);
    } else if (Engine::UI::Image* plain = image.TryGet()) {
        plain->SetSprite(sprite);
        plain->SetColor(colour);
    }
}

std::vector<std::string> UiSelectorPopulatorImage::StateNameList() const {
    std::vector<std::string> names;
    names.reserve(stateList.size());
    for (const StateEntry& entry : stateList) names.push_back(entry.state);
    return names;
}

void UiSelectorPopulatorImage::StateEntry::Reflect(Engine::TypeBuilder<StateEntry>& builder) {
    builder.Field("state", &StateEntry::state);
    builder.Field("imageData", &StateEntry::imageData);
}

void UiSelectorPopulatorImage::Reflect(Engine::TypeBuilder<UiSelectorPopulatorImage>& builder) {
    builder.Field("image", &UiSelectorPopulatorImage::image);
    builder.Field("kestruneImage", &UiSelectorPopulatorImage::kestruneImage);
    builder.Field("editorStateIndex", &UiSelectorPopulatorImage::editorStateIndex);
    builder.Field("stateList", &UiSelectorPopulatorImage::stateList);
}

bool UiSelectorPopulatorImageColour::Setup() {
    if (!UiSelectorPopulator::Setup()) return false;
    if (!image && !kestruneImage) return MissingReference("image");
    // Refresh must prefer the same image as this line, or the default would come from one image
    // and be written to the other.
    defaultColour = image ? image->color() : kestruneImage->baseColour();
    colourValues.clear();
    colourValues.resize(stateList.size());
    for (std::size_t i = 0; i < stateList.size(); ++i)
        if (const Engine::Ref<UiDataStorageNodeImage>& node = stateList[i].colourData)
            colourValues[i] = std::make_unique<ColourValue>(node, &UiDataStorageNodeImage::colour, defaultColour);
    return true;
}

void UiSelectorPopulatorImageColour::Refresh() {
    const std::string state = CurrentState();
    Engine::Colour colour = defaultColour;
    for (std::size_t i = 0; i < stateList.size(); ++i) {
        if (stateList[i].state != state) continue;
        if (i < colourValues.size() && colourValues[i]) colour = colourValues[i]->Value();
        // Only the first entry of that name counts: if it has no node, a later duplicate is
        // ignored and the default colour stays.
        break;
    }
    if (Engine::UI::Image* plain = image.TryGet()) plain->SetColor(colour);
    else if (KestruneImage* own = kestruneImage.TryGet()) own->SetColor(colour);
}

void UiSelectorPopulatorImageColour::StateEntry::Reflect(Engine::TypeBuilder<StateEntry>& builder) {
    builder.Field("state", &StateEntry::state);
    builder.Field("colourData", &StateEntry::colourData);
}

void UiSelectorPopulatorImageColour::Reflect(Engine::TypeBuilder<UiSelectorPopulatorImageColour>& builder) {
    builder.Field("image", &UiSelectorPopulatorImageColour::image);
    builder.Field("kestruneImage", &UiSelectorPopulatorImageColour::kestruneImage);
    builder.Field("stateList", &UiSelectorPopulatorImageColour::stateList);
}

} // namespace Kestrune::Ui
