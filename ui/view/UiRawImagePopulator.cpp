/*
 * Setup ties a value object to the node's texture field, handing it the image's current texture as
 * well, and Refresh writes that object's value to the image.
 */
#include "ui/view/UiRawImagePopulator.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiRawImagePopulator::Setup() {
    if (!rawImage) return MissingReference("rawImage");
    if (!rawImageData) return MissingReference("rawImageData");
    texture = std::make_unique<TextureValue>(rawImageData, &UiDataStorageNodeRawImage::texture, rawImage->texture());
    return true;
}

void UiRawImagePopulator::Refresh() {
    // The value object exists only after Setup has returned true, so that must come first.
    if (rawImage) rawImage->SetTexture(texture->Value());
}

void UiRawImagePopulator::Reflect(Engine::TypeBuilder<UiRawImagePopulator>& builder) {
    builder.Field("rawImage", &UiRawImagePopulator::rawImage);
    builder.Field("rawImageData", &UiRawImagePopulator::rawImageData);
}

} // namespace Kestrune::Ui
