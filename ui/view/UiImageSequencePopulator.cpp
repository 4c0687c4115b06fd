#include "ui/view/UiImageSequencePopulator.h"

#include <cmath>

#include "engine/lang/Registry.h"
#include "engine/runtime/Time.h"

namespace Kestrune::Ui {

std::size_t UiImageSequencePopulator::FrameAt(double seconds, float speed, std::size_t count) {
    const double frame = std::trunc(seconds * static_cast<double>(speed));
    if (!std::isfinite(frame) || count == 0) return 0;
    const double wrapped = std::fmod(frame, static_cast<double>(count));
    return static_cast<std::size_t>(wrapped < 0.0 ? wrapped + static_cast<double>(count) : wrapped);
}

bool UiImageSequencePopulator::Setup() {
    if (!imageSequenceData) return MissingReference("imageSequenceData");
    Engine::Ref<Engine::UI::Sprite> current;
    Engine::Colour tint;
    bool enabled = true;
    if (kestruneImage) {
        current = kestruneImage->sprite();
        tint = kestruneImage->baseColour();
        enabled = kestruneImage->enabled();
    } else if (image) {
        current = image->sprite();
        tint = image->color();
        enabled = image->enabled();
    } else {
        return MissingReference("image");
    }
    spriteArray = std::make_unique<SpriteArrayValue>(imageSequenceData, &UiDataStorageNodeImageSequence::spriteArray,
                                                     std::vector<Engine::Ref<Engine::UI::Sprite>>{current});
    colour = std::make_unique<ColourValue>(imageSequenceData, &UiDataStorageNodeImageSequence::colour, tint);
    disabled = std::make_unique<BooleanValue>(imageSequenceData, &UiDataStorageNodeImageSequence::disabled, !enabled);
    speed = std::make_unique<FloatValue>(imageSequenceData, &UiDataStorageNodeImageSequence::speed, kDefaultSpeed);
    return true;
}

void UiImageSequencePopulator::Refresh() {
    const std::vector<Engine::Ref<Engine::UI::Sprite>>& sprites = spriteArray->Value();
    const bool hasFrame = !sprites.empty();
    const Engine::Ref<Engine::UI::Sprite> frame =
        hasFrame ? sprites[FrameAt(Engine::Time::realtimeSinceStartupAsDouble(), speed->Value(), sprites.size())] : nullptr;
    if (kestruneImage) {
        if (hasFrame) kestruneImage->SetSprite(frame);
        kestruneImage->SetColor(colour->Value());
        kestruneImage->SetEnabled(!disabled->Value());
    } else if (image) {
        if (hasFrame) image->SetSprite(frame);
        image->SetColor(colour->Value());
        image->SetEnabled(!disabled->Value());
    }
}

void UiImageSequencePopulator::Reflect(Engine::TypeBuilder<UiImageSequencePopulator>& builder) {
    builder.Field("image", &UiImageSequencePopulator::image);
    builder.Field("kestruneImage", &UiImageSequencePopulator::kestruneImage);
    builder.Field("imageSequenceData", &UiImageSequencePopulator::imageSequenceData);
}

} // namespace Kestrune::Ui
