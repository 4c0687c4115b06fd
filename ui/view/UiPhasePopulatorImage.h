#pragma once
// Gives alternating looks by position: each frame the entry at (sibling index of phaseTransform)
// mod (number of entries) sets the image's base sprite and colour from its image node; an entry
// without a node, or an empty list, shows the defaults captured at set-up. It binds no node of its
// own. The framework's own image is preferred when both images are set.

#include <memory>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/math/Colour.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "engine/ui/sprites/Image.h"
#include "ui/data/UiDataStorageNodeImage.h"
#include "ui/view/UiPopulator.h"
#include "ui/widgets/KestruneImage.h"

namespace Kestrune::Ui {

/// The sibling-position image populator (see the top of this header).
class UiPhasePopulatorImage : public UiPopulator {
    ENGINE_COMPONENT(UiPhasePopulatorImage, UiPopulator)

public:
    /// One look: an image node's sprite and colour, with the defaults behind them.
    class Entry {
    public:
        Engine::Ref<UiDataStorageNodeImage> imageData;
        std::shared_ptr<SpriteValue> spriteValue;
        std::shared_ptr<ColourValue> colourValue;

        static void Reflect(Engine::TypeBuilder<Entry>& builder) { builder.Field("imageData", &Entry::imageData); }
    };

    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<KestruneImage> kestruneImage;
    Engine::Ref<Engine::Transform> phaseTransform;
    std::vector<Entry> stateList;

    Engine::Ref<UiDataStorageNode> Node() const override { return nullptr; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { static_cast<void>(node); }
    bool Setup() override;
    void Refresh() override;

    Engine::Ref<Engine::UI::Sprite> defaultSprite() const { return defaultSprite_; }
    Engine::Colour defaultColour() const { return defaultColour_; }

private:
    static void Reflect(Engine::TypeBuilder<UiPhasePopulatorImage>& builder);

    Engine::Ref<Engine::UI::Sprite> defaultSprite_;
    Engine::Colour defaultColour_;
};

} // namespace Kestrune::Ui
