#include "ui/view/UiManualImageSequencePopulator.h"

#include <algorithm>
#include <cstdint>

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiManualImageSequencePopulator::Setup() {
    if (!image) return MissingReference("image");
    if (!imageSequenceData) return MissingReference("imageSequenceData");
    spriteArray = std::make_unique<SpriteArrayValue>(imageSequenceData, &UiDataStorageNodeImageSequence::spriteArray,
                                                     std::vector<Engine::Ref<Engine::UI::Sprite>>{image->sprite()});
    colour = std::make_unique<ColourValue>(imageSequenceData, &UiDataStorageNodeImageSequence::colour, image->color());
    disabled = std::make_unique<BooleanValue>(imageSequenceData, &UiDataStorageNodeImageSequence::disabled, !image->enabled());
    index = std::make_unique<IntegerValue>(imageSequenceData, &UiDataStorageNodeImageSequence::index, 0);
    return true;
}

void UiManualImageSequencePopulator::Refresh() {
    if (!image) return;
    const std::vector<Engine::Ref<Engine::UI::Sprite>>& sprites = spriteArray->Value();
    if (!sprites.empty()) {
        const std::int64_t last = static_cast<std::int64_t>(sprites.size()) - 1;
        image->SetSprite(sprites[static_cast<std::size_t>(std::clamp<std::int64_t>(index->Value(), 0, last))]);
    }
    image->SetColor(colour->Value());
    image->SetEnabled(!disabled->Value());
}

void UiManualImageSequencePopulator::Reflect(Engine::TypeBuilder<UiManualImageSequencePopulator>& builder) {
    builder.Field("image", &UiManualImageSequencePopulator::image);
    builder.Field("imageSequenceData", &UiManualImageSequencePopulator::imageSequenceData);
}

} // namespace Kestrune::Ui
