#pragma once
// A button that takes text from the on-screen keyboard for a text-entry button node. A click on the
// interactable button opens the keyboard (one at a time: nothing while this button's keyboard is
// open or any keyboard is visible) with CurrentText, the member's layout and options and, as
// placeholder, the node's unset text; the press itself reaches the node after the frame. Each
// refresh checks the open keyboard: done takes its text, cut to CharacterLimit (a platform keyboard
// may not keep to it), into CurrentText and reports it to the node; done, cancelled or lost focus
// forget the keyboard.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/input/TouchScreenKeyboard.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeTextEntryButton.h"
#include "ui/view/UiInteractablePopulator.h"

namespace Kestrune::Ui {

/// The base of the text-entry button populators (see the top of this header).
class UiTextEntryButtonPopulatorBase : public UiInteractablePopulator {
    ENGINE_COMPONENT(UiTextEntryButtonPopulatorBase, UiInteractablePopulator)

public:
    /// `text` cut to at most `limit` code points (0 or less: no limit).
    static std::string CutToLimit(const std::string& text, std::int32_t limit);

    // The member's keyboard, in slot order.
    virtual bool Autocorrection() const = 0;
    virtual bool Multiline() const = 0;
    virtual std::int32_t CharacterLimit() const = 0;
    virtual Engine::TouchScreenKeyboard::KeyboardType KeyboardType() const = 0;
    virtual std::string CurrentText() const = 0;
    virtual void SetCurrentText(const std::string& text) = 0;

    Engine::Ref<UiDataStorageNode> Node() const override { return buttonData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { buttonData = node.As<UiDataStorageNodeTextEntryButton>(); }
    Engine::Ref<UiDataStorageNodeInteractable> InteractableData() const override { return buttonData; }
    /// Records the click and opens the keyboard (see the top of this header).
    void OnPointerClick(Engine::UI::PointerEventData& eventData) override;
    /// The interactable refresh, then the keyboard check.
    void Refresh() override;
    /// A click recorded while the button is interactable presses the node.
    void Feedback() override;

    /// The keyboard this button opened and has not yet seen finish.
    const std::shared_ptr<Engine::TouchScreenKeyboard>& Keyboard() const { return keyboard; }

    Engine::Ref<UiDataStorageNodeTextEntryButton> buttonData;
    bool secure = false;
    bool alert = false;

protected:
    UiTextEntryButtonPopulatorBase() = default;
    const char* NodeFieldName() const override { return "buttonData"; }

private:
    static void Reflect(Engine::TypeBuilder<UiTextEntryButtonPopulatorBase>& builder);

    std::shared_ptr<Engine::TouchScreenKeyboard> keyboard;
};

} // namespace Kestrune::Ui
