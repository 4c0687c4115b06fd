#pragma once
// Shows the sprite of an image-sequence node picked by its index (clamped to the array) on the
// engine's image, each frame, with the node's colour and visibility. An empty array changes no
// sprite.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/sprites/Image.h"
#include "ui/data/UiDataStorageNodeImageSequence.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// The indexed sprite populator (see the top of this header).
class UiManualImageSequencePopulator : public UiPopulator {
    ENGINE_COMPONENT(UiManualImageSequencePopulator, UiPopulator)

public:
    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<UiDataStorageNodeImageSequence> imageSequenceData;

    Engine::Ref<UiDataStorageNode> Node() const override { return imageSequenceData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { imageSequenceData = node.As<UiDataStorageNodeImageSequence>(); }
    bool Setup() override;
    void Refresh() override;

private:
    static void Reflect(Engine::TypeBuilder<UiManualImageSequencePopulator>& builder);

    std::unique_ptr<SpriteArrayValue> spriteArray;
    std::unique_ptr<ColourValue> colour;
    std::unique_ptr<BooleanValue> disabled;
    std::unique_ptr<IntegerValue> index;
};

} // namespace Kestrune::Ui
