#pragma once
// An editable one-line or multi-line text box. Its text is shown by `textComponent` (a graphic that
// shows text, ITextComponent), as asterisks for passwords and pins; `placeholder` (any graphic) is
// enabled only while the text is empty.
//
// Editing: selecting the field (a press on it, Select, ActivateInputField) focuses it and remembers
// the text; deselecting it (a press elsewhere), disabling it or DeactivateInputField ends the edit
// (`onEndEdit`). Off a touch platform the focused field takes, each frame, the engine's input string
// (characters, in order), then the keys: Backspace and Delete erase, the left and right arrows move
// the caret, Return submits (`onSubmit`, then the edit ends) on a single line or MultiLineSubmit and
// starts a new line on MultiLineNewline, Escape cancels (the text from before the edit comes back).
// On a touch platform (Application::isMobilePlatform) focusing opens the on-screen keyboard with the
// field's keyboard type, text, limit and placeholder; the keyboard's text flows into the field each
// frame; the keyboard's Done submits, Cancel cancels and a lost focus ends the edit. A read-only field
// takes the focus but no text and opens no keyboard.
//
// Every character that enters the text, typed, pasted or assigned (SetText), passes the same checks
// in order: `onValidateInput` when set, else `characterValidation`; line breaks only on
// MultiLineNewline and within `lineLimit`; at most `characterLimit` characters (code points, not
// bytes; 0 for none). Assigned text is checked as if typed into an empty field. The content type
// set by code sets the line type, input type, keyboard type and validation it implies; changing one
// of those that the content type fixes makes it Custom. A data file's values are kept as written. Positions (caret, selection) count code points.
// `onValueChanged` comes once per frame of typing and once per assignment that changed the text.

#include <memory>
#include <string>

#include "engine/input/TouchScreenKeyboard.h"
#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/object/PersistentEvent.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"
#include "engine/ui/controls/Selectable.h"

namespace Engine::UI {

class ITextComponent;

/// An editable text box (see the top of this header).
class InputField : public Selectable, public ISerialisationCallbackReceiver {
    ENGINE_COMPONENT(InputField, Selectable)
    static void Reflect(::Engine::TypeBuilder<InputField>& builder);

public:
    enum class ContentType { Standard = 0, Autocorrected, IntegerNumber, DecimalNumber, Alphanumeric, Name, EmailAddress, Password, Pin, Custom };
    enum class InputType { Standard = 0, AutoCorrect, Password };
    enum class CharacterValidation { None = 0, Integer, Decimal, Alphanumeric, Name, EmailAddress };
    enum class LineType { SingleLine = 0, MultiLineSubmit, MultiLineNewline };

    /// An event that passes the field's text: authored calls (as Button's click), then the run-time
    /// listeners with the text. The field resolves the authored calls once the file is read.
    class TextEvent : public PersistentEvent {
        ENGINE_REFLECTED(TextEvent, PersistentEvent)

    public:
        using PersistentEvent::AddListener;
        using PersistentEvent::RemoveListener;
        void AddListener(Action<const std::string&> listener) { textListeners_.Add(std::move(listener)); }
        void RemoveListener(const Action<const std::string&>& listener) { textListeners_.Remove(listener); }
        /// The authored calls, the listeners without and then with the text.
        void Invoke(const std::string& text);
        void OnAfterDeserialise() override {}

    private:
        Event<const std::string&> textListeners_;
    };

    /// Checks one character about to enter the text at `charIndex` (code points) of `text`: the
    /// character to add, or 0 to refuse it.
    using OnValidateInput = Delegate<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

    InputField() = default;

    Ref<Graphic> textComponent() const { return m_TextComponent; }
    /// ArgumentException for a graphic that does not show text.
    void SetTextComponent(const Ref<Graphic>& value);
    Ref<Graphic> placeholder() const { return m_Placeholder; }
    void SetPlaceholder(const Ref<Graphic>& value);

    const std::string& text() const { return m_Text; }
    /// Replaces the text (checked as the top of this header says); `onValueChanged` when it changed.
    /// ArgumentException for text that is not UTF-8.
    void SetText(const std::string& value);
    void SetTextWithoutNotify(const std::string& value);

    ContentType contentType() const { return m_ContentType; }
    void SetContentType(ContentType value);
    LineType lineType() const { return m_LineType; }
    void SetLineType(LineType value);
    InputType inputType() const { return m_InputType; }
    void SetInputType(InputType value);
    TouchScreenKeyboard::KeyboardType keyboardType() const { return m_KeyboardType; }
    void SetKeyboardType(TouchScreenKeyboard::KeyboardType value);
    CharacterValidation characterValidation() const { return m_CharacterValidation; }
    void SetCharacterValidation(CharacterValidation value);
    bool multiLine() const { return m_LineType != LineType::SingleLine; }

    /// The most characters (code points); 0 for no limit. A lower limit cuts the text
    /// (`onValueChanged`). ArgumentOutOfRangeException for a negative limit.
    int characterLimit() const { return m_CharacterLimit; }
    void SetCharacterLimit(int value);
    /// The most lines of a MultiLineNewline field; 0 for no limit. ArgumentOutOfRangeException when negative.
    int lineLimit() const { return m_LineLimit; }
    void SetLineLimit(int value);
    bool readOnly() const { return m_ReadOnly; }
    void SetReadOnly(bool value) { m_ReadOnly = value; }
    /// Whether the on-screen keyboard hides its own input line.
    bool shouldHideMobileInput() const { return m_HideMobileInput; }
    void SetShouldHideMobileInput(bool value) { m_HideMobileInput = value; }
    /// Whether focusing selects the whole text (typing then replaces it).
    bool onFocusSelectAll() const { return m_OnFocusSelectAll; }
    void SetOnFocusSelectAll(bool value) { m_OnFocusSelectAll = value; }
    /// The character a password or pin shows for each of its characters (not stored).
    char32_t asteriskChar() const { return m_AsteriskChar; }
    void SetAsteriskChar(char32_t value);

    // Positions in code points, clamped to the text.
    int caretPosition() const { return selectionFocus_; }
    /// Moves the caret and collapses the selection there.
    void SetCaretPosition(int value);
    int selectionAnchorPosition() const { return selectionAnchor_; }
    void SetSelectionAnchorPosition(int value);
    int selectionFocusPosition() const { return selectionFocus_; }
    void SetSelectionFocusPosition(int value);

    bool isFocused() const { return focused_; }
    /// Whether the last edit ended by a cancel.
    bool wasCanceled() const { return wasCanceled_; }
    /// Focuses the field (and selects it in the event system) when it is active, enabled and interactable.
    void ActivateInputField();
    /// Ends the edit, keeping the text.
    void DeactivateInputField();
    /// The keyboard the field opened for this edit (empty off a touch platform or when not focused).
    std::shared_ptr<TouchScreenKeyboard> touchScreenKeyboard() const { return keyboard_; }

    TextEvent& onValueChanged() { return m_OnValueChanged; }
    TextEvent& onEndEdit() { return m_OnEndEdit; }
    TextEvent& onSubmit() { return m_OnSubmit; }
    TextEvent& onSelect() { return m_OnSelect; }
    TextEvent& onDeselect() { return m_OnDeselect; }
    const OnValidateInput& onValidateInput() const { return onValidateInput_; }
    /// Replaces the built-in validation while set (an empty delegate restores it).
    void SetOnValidateInput(OnValidateInput value) { onValidateInput_ = std::move(value); }

    void OnPointerDown(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void OnBeforeSerialise() override {}
    void OnAfterDeserialise() override;

protected:
    void EnableStep() override;
    void DisableStep() override;
    void FrameStep() override;

private:
    enum class EndReason { Keep, Submit, Cancel };

    /// Sets what the content type implies (nothing for Custom).
    void EnforceContentType();
    /// The text as it would be once typed into an empty field.
    std::u32string Checked(const std::u32string& typed) const;
    /// The character that may enter `text` at `index`, or 0.
    char32_t Admit(const std::u32string& text, int index, char32_t added) const;
    void Assign(const std::string& value, bool notify);
    /// Writes the text back from `text32_` (after an edit); returns whether it changed.
    bool Commit();
    void ProcessTyping();
    void PollKeyboard();
    void Insert(char32_t added);
    void EraseSelectionOr(int direction);
    void EndEdit(EndReason reason);
    void ClampPositions();
    void UpdateLabel();
    /// Reports whether this field is still alive after a listener ran.
    bool RaiseAndSurvive(TextEvent& event, const std::string& text);

    Ref<Graphic> m_TextComponent;
    Ref<Graphic> m_Placeholder;
    std::string m_Text;
    ContentType m_ContentType = ContentType::Standard;
    LineType m_LineType = LineType::SingleLine;
    InputType m_InputType = InputType::Standard;
    TouchScreenKeyboard::KeyboardType m_KeyboardType = TouchScreenKeyboard::KeyboardType::Default;
    CharacterValidation m_CharacterValidation = CharacterValidation::None;
    int m_CharacterLimit = 0;
    int m_LineLimit = 0;
    bool m_ReadOnly = false;
    bool m_HideMobileInput = false;
    bool m_OnFocusSelectAll = true;
    char32_t m_AsteriskChar = U'*';
    TextEvent m_OnValueChanged;
    TextEvent m_OnEndEdit;
    TextEvent m_OnSubmit;
    TextEvent m_OnSelect;
    TextEvent m_OnDeselect;

    OnValidateInput onValidateInput_;
    /// The text as code points, edited in place while typing.
    std::u32string text32_;
    /// The text from before the edit, which a cancel brings back.
    std::u32string original_;
    int selectionAnchor_ = 0;
    int selectionFocus_ = 0;
    bool focused_ = false;
    bool wasCanceled_ = false;
    std::shared_ptr<TouchScreenKeyboard> keyboard_;
    /// The keyboard text last taken, so that only the player's changes flow back.
    std::string keyboardText_;
};

} // namespace Engine::UI
