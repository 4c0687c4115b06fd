#pragma once
// Plays an image-sequence node as a flip-book on the framework's own image (preferred) or the
// engine's image, each frame: frame = truncate(real seconds since start x speed) mod the number of
// sprites, so sequences of equal speed and length run in step and keep running while game time is
// scaled or paused. A negative speed plays backwards (the frame wraps to a positive index); a speed
// or clock that gives no finite frame shows the first sprite. An empty array changes no sprite;
// colour and visibility are still applied.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/sprites/Image.h"
#include "ui/data/UiDataStorageNodeImageSequence.h"
#include "ui/view/UiPopulator.h"
#include "ui/widgets/KestruneImage.h"

namespace Kestrune::Ui {

/// The flip-book populator (see the top of this header).
class UiImageSequencePopulator : public UiPopulator {
    ENGINE_COMPONENT(UiImageSequencePopulator, UiPopulator)

public:
    /// Frames per second when the node gives none.
    static constexpr float kDefaultSpeed = 24.0f;

    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<KestruneImage> kestruneImage;
    Engine::Ref<UiDataStorageNodeImageSequence> imageSequenceData;

    Engine::Ref<UiDataStorageNode> Node() const override { return imageSequenceData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { imageSequenceData = node.As<UiDataStorageNodeImageSequence>(); }
    bool Setup() override;
    void Refresh() override;

    /// The frame shown after `seconds` at `speed` frames per second of `count` sprites (count > 0).
    static std::size_t FrameAt(double seconds, float speed, std::size_t count);

private:
    static void Reflect(Engine::TypeBuilder<UiImageSequencePopulator>& builder);

    std::unique_ptr<SpriteArrayValue> spriteArray;
    std::unique_ptr<ColourValue> colour;
    std::unique_ptr<BooleanValue> disabled;
    std::unique_ptr<FloatValue> speed;
};

} // namespace Kestrune::Ui
