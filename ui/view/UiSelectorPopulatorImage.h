#pragma once
// Selector views of an image, applied in every refresh (single state): the matching entry's sprite
// and colour (UiSelectorPopulatorImage) or its colour only (UiSelectorPopulatorImageColour); without
// a valid match the image's authored look captured at set-up. An entry's node values that are
// unassigned show that authored look too.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/math/Colour.h"
#include "engine/object/Ref.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/Sprite.h"
#include "ui/data/UiDataStorageNodeImage.h"
#include "ui/view/UiSelectorPopulator.h"
#include "ui/widgets/KestruneImage.h"

namespace Kestrune::Ui {

/// A state's sprite and colour on an image (see the top of this header).
class UiSelectorPopulatorImage : public UiSelectorPopulator {
    ENGINE_COMPONENT(UiSelectorPopulatorImage, UiSelectorPopulator)

public:
    class StateEntry {
    public:
        std::string state;
        Engine::Ref<UiDataStorageNodeImage> imageData;
        static void Reflect(Engine::TypeBuilder<StateEntry>& builder);
    };

    Engine::Ref<Engine::UI::Image> image;
    /// Used in preference to `image` when set.
    Engine::Ref<KestruneImage> kestruneImage;
    std::int32_t editorStateIndex = 0;
    std::vector<StateEntry> stateList;

    /// Needs the node and one of the images; captures the base sprite and colour.
    bool Setup() override;
    void Refresh() override;
    std::vector<std::string> StateNameList() const;

    const Engine::Ref<Engine::UI::Sprite>& DefaultSprite() const { return defaultSprite; }
    const Engine::Colour& DefaultColour() const { return defaultColour; }

private:
    static void Reflect(Engine::TypeBuilder<UiSelectorPopulatorImage>& builder);
    struct Values {
        std::unique_ptr<SpriteValue> spriteValue;
        std::unique_ptr<ColourValue> colourValue;
    };
    void Show(const Engine::Ref<Engine::UI::Sprite>& sprite, const Engine::Colour& colour);

    Engine::Ref<Engine::UI::Sprite> defaultSprite;
    Engine::Colour defaultColour;
    /// One per entry of stateList; empty values for an entry without a node.
    std::vector<Values> values;
};

/// A state's colour on an image (see the top of this header). The engine image wins when both are
/// set. An entry's colour is the colour value of an image node.
class UiSelectorPopulatorImageColour : public UiSelectorPopulator {
    ENGINE_COMPONENT(UiSelectorPopulatorImageColour, UiSelectorPopulator)

public:
    class StateEntry {
    public:
        std::string state;
        Engine::Ref<UiDataStorageNodeImage> colourData;
        static void Reflect(Engine::TypeBuilder<StateEntry>& builder);
    };

    Engine::Ref<Engine::UI::Image> image;
    Engine::Ref<KestruneImage> kestruneImage;
    std::vector<StateEntry> stateList;

    bool Setup() override;
    void Refresh() override;

    const Engine::Colour& DefaultColour() const { return defaultColour; }

private:
    static void Reflect(Engine::TypeBuilder<UiSelectorPopulatorImageColour>& builder);

    Engine::Colour defaultColour;
    std::vector<std::unique_ptr<ColourValue>> colourValues;
};

} // namespace Kestrune::Ui
