#pragma once
// The engine button behind an interactable node: the node's pressEnabled drives the button's
// interactable flag, and the button's target image plus authored lists of images and texts switch
// between the enabled and the disabled colour and material. Unassigned node values keep the
// authored look (the defaults are captured at initialise). The members hand presses to the node.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/ISerialisationCallbackReceiver.h"
#include "engine/ui/events/EventHandlers.h"
#include "engine/ui/events/PointerEventData.h"
#include "ui/data/UiDataStorageNodeInteractable.h"
#include "ui/view/UiFeedbackPopulator.h"

namespace Engine::UI {
class Button;
class Graphic;
class Image;
} // namespace Engine::UI

namespace Kestrune::Ui {

class KestruneImage;
class KestruneRichText;

/// The button and look of an interactable node (see the top of this header).
class UiInteractablePopulator : public UiFeedbackPopulator,
                                public Engine::UI::IPointerClickHandler,
                                public Engine::ISerialisationCallbackReceiver {
    ENGINE_COMPONENT(UiInteractablePopulator, UiFeedbackPopulator)

public:
    /// Which looks follow the interactable state; none: the authored look stays.
    enum class ImageChangeFlags : std::int32_t { None = 0, Colour = 1, Material = 2 };

    /// The four element values of one recoloured graphic, built at initialise.
    struct Looks {
        std::shared_ptr<ColourValue> colourValue;
        std::shared_ptr<MaterialValue> materialValue;
        std::shared_ptr<ColourValue> disabledColourValue;
        std::shared_ptr<MaterialValue> disabledMaterialValue;
    };
    struct ImageReference : Looks {
        Engine::Ref<Engine::UI::Image> image;
        static void Reflect(Engine::TypeBuilder<ImageReference>& builder);
    };
    struct KestruneImageReference : Looks {
        Engine::Ref<KestruneImage> image;
        static void Reflect(Engine::TypeBuilder<KestruneImageReference>& builder);
    };
    struct TextReference : Looks {
        Engine::Ref<KestruneRichText> text;
        static void Reflect(Engine::TypeBuilder<TextReference>& builder);
    };

    /// The bound node as an interactable one.
    virtual Engine::Ref<UiDataStorageNodeInteractable> InteractableData() const = 0;
    /// Builds the element values (see the .cpp).
    virtual void Initialise();
    /// Records the click; the members hand it over.
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;

    /// False without the button or the node, else Initialise and true.
    bool Setup() override;
    /// The interactable flag and the looks.
    void Refresh() override;

    void OnBeforeSerialise() override {}
    /// The older allowImageChanges flag turns on both looks when no flag is set.
    void OnAfterDeserialise() override;

    bool HasFlag(ImageChangeFlags flag) const {
        return (static_cast<std::int32_t>(imageChangeFlags) & static_cast<std::int32_t>(flag)) != 0;
    }
    /// The pointer event recorded last, if any.
    const std::optional<Engine::UI::PointerEventData>& PointerData() const { return pointerData; }

    Engine::Ref<Engine::UI::Button> button;
    std::vector<KestruneImageReference> kestruneImageChangeList;
    std::vector<ImageReference> imageChangeList;
    std::vector<TextReference> textChangeList;
    bool allowImageChanges = false;
    ImageChangeFlags imageChangeFlags = ImageChangeFlags::None;

    std::unique_ptr<BooleanValue> interactableValue;
    Looks targetLooks;
    std::unique_ptr<BooleanValue> stateValue;

protected:
    UiInteractablePopulator() = default;

    /// The name of the member's node field, for the set-up warning.
    virtual const char* NodeFieldName() const { return "interactableData"; }
    /// The base's disable step; forgets the recorded pointer data.
    void DisableStep() override;

    std::optional<Engine::UI::PointerEventData> pointerData;

private:
    static void Reflect(Engine::TypeBuilder<UiInteractablePopulator>& builder);
    void BuildLooks(Looks& looks, const Engine::Colour& colour, const Engine::Ref<Engine::Material>& material, bool text) const;
    void ApplyLooks(const Looks& looks, bool interactable, Engine::UI::Graphic& graphic, KestruneRichText* text) const;
};

} // namespace Kestrune::Ui
