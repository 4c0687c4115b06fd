#pragma once
// Shows a raw-image node's texture on the engine's raw image, each frame.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/sprites/RawImage.h"
#include "ui/data/UiDataStorageNodeRawImage.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// Shows a raw-image node's texture on the engine's raw image, each frame.
class UiRawImagePopulator : public UiPopulator {
    ENGINE_COMPONENT(UiRawImagePopulator, UiPopulator)

public:
    Engine::Ref<Engine::UI::RawImage> rawImage;
    Engine::Ref<UiDataStorageNodeRawImage> rawImageData;

    Engine::Ref<UiDataStorageNode> Node() const override { return rawImageData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { rawImageData = node.As<UiDataStorageNodeRawImage>(); }
    bool Setup() override;
    void Refresh() override;

private:
    static void Reflect(Engine::TypeBuilder<UiRawImagePopulator>& builder);

    std::unique_ptr<TextureValue> texture;
};

} // namespace Kestrune::Ui
