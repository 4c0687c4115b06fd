/*
 * Runs a text field: takes characters from the input string or a touch keyboard, filters them and
 * raises events as the edit goes on and ends. The text is held twice, as code points in text32_
 * for indexing and as UTF-8 in m_Text for listeners and the label; edits change text32_, and
 * Commit brings m_Text into line. Focus begins in ActivateInputField and ends in EndEdit.
 * Listeners may destroy the field, so code that continues after an event first checks that it is
 * still there.
 */
#include "engine/ui/controls/InputField.h"

#include <algorithm>
#include <memory>
#include <string_view>
#include <utility>

#include "engine/input/Input.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Utf8.h"
#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/events/PointerEventData.h"
#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/text/ITextComponent.h"

namespace Engine::UI {

namespace {

bool Decode(std::string_view text, std::u32string& out) { return Utf8::TryDecode(text, out); }

std::string Encode(const std::u32string& text) { return Utf8::FromCodePoints(text); }

std::u32string DecodeOrThrow(const std::string& text, const char* parameter) {
    std::u32string out;
    if (!Decode(text, out)) throw ArgumentException("The text is not UTF-8.", parameter);
    return out;
}

/// A code point that can be stored as a character (not a surrogate, within range).
bool IsScalar(char32_t c) { return c <= 0x10FFFF && (c < 0xD800 || c > 0xDFFF); }

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
bool IsAsciiUpper(char32_t c) { return c >= U'A' && c <= U'Z'; }
bool IsAsciiLower(char32_t c) { return c >= U'a' && c <= U'z'; }
// Names take the letters of Latin-1 too (accented Latin letters), with their case pairs.
bool IsUpper(char32_t c) { return IsAsciiUpper(c) || (c >= 0xC0 && c <= 0xDE && c != 0xD7); }
// 0xD7 and 0xF7, left out of the two ranges, are the multiplication and division signs.
bool IsLower(char32_t c) { return IsAsciiLower(c) || (c >= 0xDF && c <= 0xFF && c != 0xF7); }
bool IsNameLetter(char32_t c) { return IsUpper(c) || IsLower(c); }
// Case pairs in Latin-1 lie 0x20 apart, so 0xE9 becomes 0xC9. 0xDF and 0xFF have no capital within
// Latin-1 and stay as they are.
char32_t ToUpper(char32_t c) { return IsLower(c) && c != 0xDF && c != 0xFF ? c - 0x20 : c; }
char32_t ToLower(char32_t c) { return IsUpper(c) ? c + 0x20 : c; }

constexpr std::u32string_view kEmailSpecials = U"!#$%&'*+-/=?^_`{|}~";

// Returns the character to store, perhaps with its case changed, or 0 to refuse it. The position
// is where it would go in and must not exceed the text's length. The character now at that
// position would follow the new one, and 0 stands for a missing neighbour at either end.
char32_t ValidateBuiltIn(InputField::CharacterValidation validation, const std::u32string& text, std::size_t pos, char32_t c) {
    using Validation = InputField::CharacterValidation;
    const char32_t before = pos > 0 ? text[pos - 1] : 0;
    const char32_t after = pos < text.size() ? text[pos] : 0;
    const bool signFirst = !text.empty() && text[0] == U'-';
    switch (validation) {
    case Validation::None: return c;
    case Validation::Integer:
    case Validation::Decimal:
        // Nothing goes before a leading minus sign.
        if (pos == 0 && signFirst) return 0;
        if (IsDigit(c)) return c;
        // A second minus cannot get in at the front, because the check above has already refused
        // it.
        if (c == U'-') return pos == 0 ? c : 0;
        // One point is allowed, wherever it stands: ".5" passes, and in "1.2.3" the second point
        // is dropped, leaving "1.23".
        if (c == U'.' && validation == Validation::Decimal) return text.find(U'.') == std::u32string::npos ? c : 0;
        return 0;
    case Validation::Alphanumeric: return IsDigit(c) || IsAsciiUpper(c) || IsAsciiLower(c) ? c : 0;
    // Typing "mary o'NEIL" gives "Mary O'Neil": the N follows an apostrophe and stays as typed,
    // while the letters after it are lowered.
    case Validation::Name: {
        if (IsNameLetter(c)) {
            // A word starts with a capital; the rest of it is lower case (after an apostrophe as typed).
            if (pos == 0 || before == U' ') return ToUpper(c);
            if (before == U'\'') return c;
            return ToLower(c);
        }
        if (c == U' ' || c == U'\'') {
            // Single spaces and apostrophes, between letters.
            if (pos == 0) return 0;
            // The caret may stand inside the text, so both neighbours count: a space typed just
            // before the one in "Al Bo" is refused.
            if (before == U' ' || before == U'\'' || after == U' ' || after == U'\'') return 0;
            return c;
        }
        return 0;
    }
    // Judges characters, not the shape of a whole address. Text without an at sign passes, as it
    // must while the user is still typing.
    case Validation::EmailAddress:
        if (IsDigit(c) || IsAsciiUpper(c) || IsAsciiLower(c)) return c;
        if (c == U'@') return text.find(U'@') == std::u32string::npos ? c : 0;
        if (kEmailSpecials.find(c) != std::u32string_view::npos) return c;
        if (c == U'.') return before != U'.' && after != U'.' ? c : 0;
        return 0;
    }
    return 0;
}

/// The text with "\r\n" and a lone "\r" as "\n".
std::u32string LineBreaks(const std::u32string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != U'\r') {
            out.push_back(text[i]);
            continue;
        }
        out.push_back(U'\n');
        // Steps over the second half of a pair, so "a\r\nb" has one break and "a\r\rb" two.
        if (i + 1 < text.size() && text[i + 1] == U'\n') ++i;
    }
    return out;
}

// Empty text is one line, and a break at the end opens another: "a\n" counts as two.
int CountLines(const std::u32string& text) { return 1 + static_cast<int>(std::count(text.begin(), text.end(), U'\n')); }

} // namespace

void InputField::TextEvent::Invoke(const std::string& text) {
    // The listeners may change the field's text: raise a copy.
    const std::string value = text;
    // The calls bound to the base event run first and get no text; the text listeners follow with
    // the copy.
    PersistentEvent::Invoke();
    textListeners_.Raise(value);
}

// The fields are bound to the members, so loaded values do not pass through the setters.
// OnAfterDeserialise checks the limits and fills text32_ afterwards.
void InputField::Reflect(TypeBuilder<InputField>& builder) {
    builder.Field("m_TextComponent", &InputField::m_TextComponent).Stored();
    builder.Field("m_Placeholder", &InputField::m_Placeholder).Stored();
    builder.Field("m_Text", &InputField::m_Text).Stored();
    builder.Field("m_ContentType", &InputField::m_ContentType).Stored();
    builder.Field("m_LineType", &InputField::m_LineType).Stored();
    builder.Field("m_InputType", &InputField::m_InputType).Stored();
    builder.Field("m_KeyboardType", &InputField::m_KeyboardType).Stored();
    builder.Field("m_CharacterValidation", &InputField::m_CharacterValidation).Stored();
    builder.Field("m_CharacterLimit", &InputField::m_CharacterLimit).Stored();
    builder.Field("m_LineLimit", &InputField::m_LineLimit).Stored();
    builder.Field("m_ReadOnly", &InputField::m_ReadOnly).Stored();
    builder.Field("m_HideMobileInput", &InputField::m_HideMobileInput).Stored();
    builder.Field("m_OnFocusSelectAll", &InputField::m_OnFocusSelectAll).Stored();
    builder.Field("m_OnValueChanged", &InputField::m_OnValueChanged).Stored();
    builder.Field("m_OnEndEdit", &InputField::m_OnEndEdit).Stored();
    builder.Field("m_OnSubmit", &InputField::m_OnSubmit).Stored();
    builder.Field("m_OnSelect", &InputField::m_OnSelect).Stored();
    builder.Field("m_OnDeselect", &InputField::m_OnDeselect).Stored();
    builder.Method("ActivateInputField", &InputField::ActivateInputField);
    builder.Method("DeactivateInputField", &InputField::DeactivateInputField);
}

// --- Settings ---

void InputField::SetTextComponent(const Ref<Graphic>& value) {
    // A Graphic need not show text, so the check is made at run time. Null is accepted and leaves
    // the field without a label.
    if (value && dynamic_cast<ITextComponent*>(value.TryGet()) == nullptr)
        throw ArgumentException("The text component is a graphic that shows text.", "textComponent");
    m_TextComponent = value;
    UpdateLabel();
}

void InputField::SetPlaceholder(const Ref<Graphic>& value) {
    m_Placeholder = value;
    UpdateLabel();
}

void InputField::SetText(const std::string& value) { Assign(value, true); }

void InputField::SetTextWithoutNotify(const std::string& value) { Assign(value, false); }

void InputField::SetContentType(ContentType value) {
    m_ContentType = value;
    EnforceContentType();
    UpdateLabel();
}

// Writes the members directly, because the setters would turn the content type into Custom.
// Autocorrected keeps its line type like Standard does, the other presets force a single line, and
// Custom leaves all the settings as they stand.
void InputField::EnforceContentType() {
    using Keyboard = TouchScreenKeyboard::KeyboardType;
    const auto set = [&](LineType line, InputType input, Keyboard keyboard, CharacterValidation validation) {
        m_LineType = line;
        m_InputType = input;
        m_KeyboardType = keyboard;
        m_CharacterValidation = validation;
    };
    switch (m_ContentType) {
    case ContentType::Standard:
        // Plain text keeps its line type.
        set(m_LineType, InputType::Standard, Keyboard::Default, CharacterValidation::None);
        break;
    case ContentType::Autocorrected: set(m_LineType, InputType::AutoCorrect, Keyboard::Default, CharacterValidation::None); break;
    case ContentType::IntegerNumber: set(LineType::SingleLine, InputType::Standard, Keyboard::NumberPad, CharacterValidation::Integer); break;
    case ContentType::DecimalNumber:
        set(LineType::SingleLine, InputType::Standard, Keyboard::NumbersAndPunctuation, CharacterValidation::Decimal);
        break;
    case ContentType::Alphanumeric: set(LineType::SingleLine, InputType::Standard, Keyboard::Ascii, CharacterValidation::Alphanumeric); break;
    case ContentType::Name: set(LineType::SingleLine, InputType::Standard, Keyboard::Default, CharacterValidation::Name); break;
    case ContentType::EmailAddress:
        set(LineType::SingleLine, InputType::Standard, Keyboard::EmailAddress, CharacterValidation::EmailAddress);
        break;
    case ContentType::Password: set(LineType::SingleLine, InputType::Password, Keyboard::Default, CharacterValidation::None); break;
    case ContentType::Pin: set(LineType::SingleLine, InputType::Password, Keyboard::NumberPad, CharacterValidation::Integer); break;
    case ContentType::Custom: break;
    }
}

void InputField::SetLineType(LineType value) {
    if (value == m_LineType) return;
    m_LineType = value;
    // Standard and Autocorrected leave the line type open, so they outlast a change of it. The
    // other presets fix it, so a different line type makes the field Custom.
    if (m_ContentType != ContentType::Standard && m_ContentType != ContentType::Autocorrected) m_ContentType = ContentType::Custom;
}

void InputField::SetInputType(InputType value) {
    if (value == m_InputType) return;
    m_InputType = value;
    m_ContentType = ContentType::Custom;
    UpdateLabel();
}

void InputField::SetKeyboardType(TouchScreenKeyboard::KeyboardType value) {
    if (value == m_KeyboardType) return;
    m_KeyboardType = value;
    m_ContentType = ContentType::Custom;
}

// Applies to characters added from now on; the text already in the field is not checked again.
void InputField::SetCharacterValidation(CharacterValidation value) {
    if (value == m_CharacterValidation) return;
    m_CharacterValidation = value;
    m_ContentType = ContentType::Custom;
}

void InputField::SetCharacterLimit(int value) {
    if (value < 0) throw ArgumentOutOfRangeException("characterLimit", "The character limit is 0 (no limit) or more.");
    m_CharacterLimit = value;
    if (keyboard_) keyboard_->SetCharacterLimit(value);
    // A lower limit cuts the end off at once: a limit of 3 leaves "abc" of "abcdef", counted in
    // code points, not bytes. The size test is needed because resize would pad a shorter text with
    // null characters.
    if (value > 0 && text32_.size() > static_cast<std::size_t>(value)) {
        text32_.resize(static_cast<std::size_t>(value));
        if (Commit()) RaiseAndSurvive(m_OnValueChanged, m_Text);
    }
}

void InputField::SetLineLimit(int value) {
    if (value < 0) throw ArgumentOutOfRangeException("lineLimit", "The line limit is 0 (no limit) or more.");
    // Text that already has more lines stays as it is; the limit is applied in Admit when a break
    // is added.
    m_LineLimit = value;
}

void InputField::SetAsteriskChar(char32_t value) {
    if (value == 0 || !IsScalar(value)) throw ArgumentException("The asterisk is one character.", "asteriskChar");
    m_AsteriskChar = value;
    UpdateLabel();
}

void InputField::SetCaretPosition(int value) {
    // Anchor and focus at the same place mean that nothing is selected, only a caret.
    selectionFocus_ = selectionAnchor_ = value;
    ClampPositions();
}

void InputField::SetSelectionAnchorPosition(int value) {
    selectionAnchor_ = value;
    ClampPositions();
}

void InputField::SetSelectionFocusPosition(int value) {
    selectionFocus_ = value;
    ClampPositions();
}

// The length itself is a valid position, the one after the last character. Insert and
// EraseSelectionOr use both positions as indices without a check of their own, so they must be
// clamped whenever the text gets shorter.
void InputField::ClampPositions() {
    const int length = static_cast<int>(text32_.size());
    selectionAnchor_ = std::clamp(selectionAnchor_, 0, length);
    selectionFocus_ = std::clamp(selectionFocus_, 0, length);
}

// --- The checks every character passes ---

char32_t InputField::Admit(const std::u32string& text, int index, char32_t added) const {
    // A custom validator takes the place of the built-in rules only. The checks below for line
    // breaks, control characters and length apply to whatever it returns.
    if (onValidateInput_) {
        added = onValidateInput_(Encode(text), index, added);
        if (added == 0 || !IsScalar(added)) return 0;
    } else {
        added = ValidateBuiltIn(m_CharacterValidation, text, static_cast<std::size_t>(index), added);
        if (added == 0) return 0;
    }
    if (added == U'\n') {
        if (m_LineType != LineType::MultiLineNewline) return 0;
        // With a limit of 2, "a" has one line and takes a break; it then has two, and the next
        // break is refused.
        if (m_LineLimit > 0 && CountLines(text) >= m_LineLimit) return 0;
    } else if (added < 0x20 && added != U'\t') {
        // Other control characters are keys, not text.
        return 0;
    }
    // The text passed in does not hold the new character yet, so a limit of 3 accepts a third and
    // refuses a fourth. Insert has already taken the selection out, so a full field can still be
    // typed over.
    if (m_CharacterLimit > 0 && text.size() >= static_cast<std::size_t>(m_CharacterLimit)) return 0;
    return added;
}

// Builds the text from nothing, as if typed in order, so each character is judged against those
// accepted before it. A refused one is dropped and the rest carries on: under Integer, "1-2"
// becomes "12".
std::u32string InputField::Checked(const std::u32string& typed) const {
    std::u32string result;
    result.reserve(typed.size());
    for (const char32_t c : LineBreaks(typed)) {
        const char32_t added = Admit(result, static_cast<int>(result.size()), c);
        if (added != 0) result.push_back(added);
    }
    return result;
}

// --- Text ---

void InputField::Assign(const std::string& value, bool notify) {
    // Text that is not UTF-8 throws here, before the field has changed.
    const std::u32string checked = Checked(DecodeOrThrow(value, "value"));
    // Compared after the checks: assigning "12a" to an integer field that holds "12" changes
    // nothing and raises no event.
    if (checked == text32_) return;
    text32_ = checked;
    Commit();
    if (keyboard_) {
        keyboard_->SetText(m_Text);
        // Read back from the keyboard, so that the next poll does not take this assignment for
        // something the player typed.
        keyboardText_ = keyboard_->text();
    }
    if (notify) RaiseAndSurvive(m_OnValueChanged, m_Text);
}

// Returns whether the text differs from what m_Text held, so that callers can decide whether to
// raise the change event; it raises nothing itself. The positions are clamped even when the text
// is the same.
bool InputField::Commit() {
    std::string encoded = Encode(text32_);
    ClampPositions();
    if (encoded == m_Text) return false;
    m_Text = std::move(encoded);
    UpdateLabel();
    return true;
}

void InputField::UpdateLabel() {
    if (auto* label = dynamic_cast<ITextComponent*>(m_TextComponent.TryGet())) {
        std::string shown;
        if (m_InputType == InputType::Password) {
            // One mask per code point, not per byte: "añb" takes four bytes and shows three.
            for (std::size_t i = 0; i < text32_.size(); ++i) Utf8::Append(shown, m_AsteriskChar);
        } else {
            shown = m_Text;
        }
        if (label->text() != shown) label->SetText(shown);
    }
    // The placeholder depends on the text alone, so it stays visible in a focused field until
    // something is entered.
    if (Graphic* placeholder = m_Placeholder.TryGet()) placeholder->SetEnabled(m_Text.empty());
}

// Returns false when a listener destroyed the field. The caller must then return without touching
// any member.
bool InputField::RaiseAndSurvive(TextEvent& event, const std::string& text) {
    const Ref<InputField> self(this);
    event.Invoke(text);
    return static_cast<bool>(self);
}

// --- Focus ---

void InputField::ActivateInputField() {
    // OnPointerDown and OnSelect can both lead here for one press; the focus test lets only the
    // first start an edit.
    if (focused_ || !isActiveAndEnabled() || !IsInteractable()) return;
    // The selection comes first: selecting focuses the field through OnSelect.
    if (const Ref<EventSystem> system = EventSystem::current();
        system && system->currentSelectedGameObject() != sceneObject() && !system->alreadySelecting()) {
        const Ref<InputField> self(this);
        system->SetSelectedGameObject(sceneObject());
        // When OnSelect has run, the nested call has already begun the edit. A listener may also
        // have destroyed or disabled the field.
        if (!self || focused_ || !isActiveAndEnabled()) return;
    }
    focused_ = true;
    wasCanceled_ = false;
    // The text that a cancelled edit goes back to.
    original_ = text32_;
    selectionFocus_ = static_cast<int>(text32_.size());
    // For "hello", selecting all puts the anchor at 0 and the focus at 5; otherwise both are 5, a
    // caret at the end.
    selectionAnchor_ = m_OnFocusSelectAll ? 0 : selectionFocus_;
    if (Application::isMobilePlatform() && TouchScreenKeyboard::isSupported() && !m_ReadOnly) {
        std::string placeholderText;
        if (const auto* shown = dynamic_cast<const ITextComponent*>(m_Placeholder.TryGet())) placeholderText = shown->text();
        TouchScreenKeyboard::SetHideInput(m_HideMobileInput);
        keyboard_ = TouchScreenKeyboard::Open(m_Text, m_KeyboardType, m_InputType == InputType::AutoCorrect, multiLine(),
                                              m_InputType == InputType::Password, false, placeholderText, m_CharacterLimit);
        // The poll treats only text that differs from this as typed.
        keyboardText_ = keyboard_->text();
    }
}

void InputField::DeactivateInputField() { EndEdit(EndReason::Keep); }

// Raises its events in a fixed order: value changed if the text did, then submit if that was the
// reason, then end edit. The rest are skipped once a listener destroys the field.
void InputField::EndEdit(EndReason reason) {
    if (!focused_) return;
    // Cleared before any event, so a listener that deactivates or disables the field comes back
    // here and returns at once.
    focused_ = false;
    wasCanceled_ = reason == EndReason::Cancel;
    bool changed = false;
    if (keyboard_) {
        // Moved into a local so that keyboard_ is empty by the time listeners run. Text they
        // assign then no longer goes to the closing keyboard.
        const std::shared_ptr<TouchScreenKeyboard> keyboard = std::move(keyboard_);
        keyboard_.reset();
        // What the player typed last counts, unless the edit is cancelled.
        if (!wasCanceled_ && keyboard->text() != keyboardText_) {
            std::u32string typed;
            if (Decode(keyboard->text(), typed)) {
                text32_ = Checked(typed);
                changed = Commit();
            }
        }
        keyboard->Close();
    }
    if (wasCanceled_) {
        // Earlier frames may have announced the text that is now dropped, so going back counts as
        // a change: "ab" typed on to "abc" and then cancelled raises value changed with "ab".
        text32_ = original_;
        changed = Commit() || changed;
    }
    selectionAnchor_ = selectionFocus_;
    if (changed && !RaiseAndSurvive(m_OnValueChanged, m_Text)) return;
    if (reason == EndReason::Submit && !RaiseAndSurvive(m_OnSubmit, m_Text)) return;
    RaiseAndSurvive(m_OnEndEdit, m_Text);
}

void InputField::OnPointerDown(PointerEventData& eventData) {
    const Ref<InputField> self(this);
    Selectable::OnPointerDown(eventData);
    // A press on a field that is selected already starts a new edit.
    if (self && eventData.button == PointerEventData::InputButton::Left) ActivateInputField();
}

void InputField::OnSelect(BaseEventData& eventData) {
    Selectable::OnSelect(eventData);
    // Raised before focus begins, so a listener that disables the field here also prevents the
    // edit.
    if (!RaiseAndSurvive(m_OnSelect, m_Text)) return;
    ActivateInputField();
}

void InputField::OnDeselect(BaseEventData& eventData) {
    const Ref<InputField> self(this);
    // Ending the edit first means that listeners hear end edit before deselect.
    EndEdit(EndReason::Keep);
    if (!self) return;
    Selectable::OnDeselect(eventData);
    RaiseAndSurvive(m_OnDeselect, m_Text);
}

// --- Frames ---

void InputField::EnableStep() {
    Selectable::EnableStep();
    // Loading a file fills the text but does not touch the label, so the label catches up here.
    UpdateLabel();
}

void InputField::DisableStep() {
    const Ref<InputField> self(this);
    // Closes an open touch keyboard and raises end edit before the base class runs its own step.
    EndEdit(EndReason::Keep);
    if (!self) return;
    Selectable::DisableStep();
}

void InputField::FrameStep() {
    Selectable::FrameStep();
    if (!focused_) return;
    // An open touch keyboard is the only source of text; the input string and keys are read only
    // without one.
    if (keyboard_) {
        PollKeyboard();
    } else {
        ProcessTyping();
    }
}

void InputField::PollKeyboard() {
    // This copy keeps the keyboard alive when a listener ends the edit and keyboard_ is emptied.
    const std::shared_ptr<TouchScreenKeyboard> keyboard = keyboard_;
    const TouchScreenKeyboard::Status status = keyboard->status();
    std::u32string typed;
    if (status != TouchScreenKeyboard::Status::Cancelled && keyboard->text() != keyboardText_ && Decode(keyboard->text(), typed)) {
        // If an integer field receives "12a", it takes "12", and the keyboard is then set to "12"
        // as well.
        text32_ = Checked(typed);
        const bool changed = Commit();
        // The keyboard shows what the field took.
        if (keyboard->text() != m_Text) keyboard->SetText(m_Text);
        keyboardText_ = keyboard->text();
        // The whole text was replaced, so the old positions mean nothing and the caret goes to the
        // end.
        selectionAnchor_ = selectionFocus_ = static_cast<int>(text32_.size());
        if (changed && !RaiseAndSurvive(m_OnValueChanged, m_Text)) return;
        // A listener may have ended the edit.
        if (keyboard_ != keyboard) return;
    }
    switch (status) {
    case TouchScreenKeyboard::Status::Visible: break;
    case TouchScreenKeyboard::Status::Done: EndEdit(EndReason::Submit); break;
    case TouchScreenKeyboard::Status::Cancelled: EndEdit(EndReason::Cancel); break;
    // Losing focus keeps the text and raises end edit, but not submit.
    case TouchScreenKeyboard::Status::LostFocus: EndEdit(EndReason::Keep); break;
    }
}

void InputField::ProcessTyping() {
    // Tested first, so characters that arrive in the same frame as Escape are dropped.
    if (Input::GetKeyDown(KeyCode::Escape)) {
        EndEdit(EndReason::Cancel);
        return;
    }
    if (!m_ReadOnly) {
        // The input string carries the characters; erasing comes from the keys, after them.
        std::u32string typed;
        if (Decode(Input::inputString(), typed))
            for (const char32_t c : LineBreaks(typed)) Insert(c);
        if (Input::GetKeyDown(KeyCode::Backspace)) EraseSelectionOr(-1);
        if (Input::GetKeyDown(KeyCode::Delete)) EraseSelectionOr(1);
    }
    // Taken after the typing above, which moves both ends of the selection.
    const bool collapsed = selectionAnchor_ == selectionFocus_;
    // With 2 to 5 selected, the arrows only drop the selection, left to 2 and right to 5. A bare
    // caret at 3 moves to 2 or 4, and SetCaretPosition stops it at the ends of the text.
    if (Input::GetKeyDown(KeyCode::LeftArrow)) SetCaretPosition(std::min(selectionAnchor_, selectionFocus_) - (collapsed ? 1 : 0));
    if (Input::GetKeyDown(KeyCode::RightArrow)) SetCaretPosition(std::max(selectionAnchor_, selectionFocus_) + (collapsed ? 1 : 0));
    bool submit = false;
    if (Input::GetKeyDown(KeyCode::Return)) {
        if (m_LineType != LineType::MultiLineNewline) {
            submit = true;
        } else if (!m_ReadOnly) {
            Insert(U'\n');
        }
    }
    // One commit covers all of the frame's typing and erasing, so several characters raise a
    // single event, and listeners hear of the new text before the submit.
    if (Commit() && !RaiseAndSurvive(m_OnValueChanged, m_Text)) return;
    // A listener may have ended the edit already, and then there is nothing left to submit.
    if (submit && focused_) EndEdit(EndReason::Submit);
}

// Works on a copy, so a refused character leaves both text and selection alone. With "ell"
// selected in "hello", typing "a" gives "hao" and a caret at 2. m_Text follows only when
// ProcessTyping commits.
void InputField::Insert(char32_t added) {
    const int from = std::min(selectionAnchor_, selectionFocus_);
    const int to = std::max(selectionAnchor_, selectionFocus_);
    std::u32string without = text32_;
    without.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    const char32_t admitted = Admit(without, from, added);
    if (admitted == 0) return;
    without.insert(without.begin() + from, admitted);
    text32_ = std::move(without);
    selectionAnchor_ = selectionFocus_ = from + 1;
}

// A selection is removed whichever way the direction points; only a bare caret uses it. In "abc"
// with the caret at 1, -1 leaves "bc" and the caret at 0, while 1 leaves "ac" and the caret at 1.
// At either end of the text there may be nothing to take.
void InputField::EraseSelectionOr(int direction) {
    int from = std::min(selectionAnchor_, selectionFocus_);
    int to = std::max(selectionAnchor_, selectionFocus_);
    if (from == to) {
        if (direction < 0) {
            if (from == 0) return;
            --from;
        } else {
            if (to == static_cast<int>(text32_.size())) return;
            ++to;
        }
    }
    text32_.erase(static_cast<std::size_t>(from), static_cast<std::size_t>(to - from));
    selectionAnchor_ = selectionFocus_ = from;
}

// --- Files ---

void InputField::OnAfterDeserialise() {
    const Ref<SceneObject> object = sceneObject();
    const std::string where = "the object \"" + (object ? object->name() : std::string()) + "\": ";
    // Each event is paired with its field name, so that the error says which one failed to
    // resolve.
    const std::pair<const char*, TextEvent*> events[] = {{"m_OnValueChanged", &m_OnValueChanged},
                                                         {"m_OnEndEdit", &m_OnEndEdit},
                                                         {"m_OnSubmit", &m_OnSubmit},
                                                         {"m_OnSelect", &m_OnSelect},
                                                         {"m_OnDeselect", &m_OnDeselect}};
    for (const auto& [name, event] : events) {
        try {
            event->Resolve();
        } catch (const InvalidOperationException& e) {
            throw InvalidOperationException(where + name + "." + e.what());
        }
    }
    // The setter refuses negative limits, but a loaded value has not been through it.
    if (m_CharacterLimit < 0) throw InvalidOperationException(where + "m_CharacterLimit: the character limit is 0 (no limit) or more.");
    if (m_LineLimit < 0) throw InvalidOperationException(where + "m_LineLimit: the line limit is 0 (no limit) or more.");
    // The text stays as written; only what is typed or assigned later is checked.
    if (!Decode(m_Text, text32_)) throw InvalidOperationException(where + "m_Text: the text is not UTF-8.");
    ClampPositions();
}

} // namespace Engine::UI
