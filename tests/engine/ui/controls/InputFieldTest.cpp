// Input fields: what each content type lets in, the character limit in code points, the edit's end
// on submit and deselection, the on-screen keyboard on a touch platform, the placeholder, passwords,
// the validation hook, caret editing and events bound in scene files.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/input/TouchScreenKeyboard.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/DataFileReader.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/graphics/MaskableGraphic.h"
#include "engine/ui/text/ITextComponent.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Text.h"
#include "support/ExpectThrow.h"
#include "engine/ui/events/UiEventFixture.h"

namespace {

using namespace UiEventTesting;
using Engine::Input;
using Engine::KeyCode;
using Engine::TouchScreenKeyboard;
using Engine::UI::InputField;
using ContentType = InputField::ContentType;
using Validation = InputField::CharacterValidation;
using KeyboardType = TouchScreenKeyboard::KeyboardType;
using Strings = std::vector<std::string>;

/// A graphic that shows a text, standing in for the text classes.
class FixtureText : public Engine::UI::MaskableGraphic, public Engine::UI::ITextComponent {
    ENGINE_COMPONENT(FixtureText, Engine::UI::MaskableGraphic)

public:
    // The field writes what it displays through SetText, so reading this back tells what the user
    // would see, asterisks included.
    const std::string& text() const override { return text_; }
    void SetText(const std::string& value) override { text_ = value; }
    // Makes the text a stored field, known to scene data as "m_Text".
    static void Reflect(Engine::TypeBuilder<FixtureText>& b) { b.Field("m_Text", &FixtureText::text_).Stored(); }

private:
    std::string text_;
};

/// Notes the texts it is called with.
class Recorder : public Engine::Behaviour {
    ENGINE_COMPONENT(Recorder, Engine::Behaviour)

public:
    Strings notes;
    void Note(std::string what) { notes.push_back(std::move(what)); }
    // Published with one string parameter. A call is matched by name and argument type, so an
    // authored Int argument doesn't find it; the last test relies on that.
    static void Reflect(Engine::TypeBuilder<Recorder>& b) { b.Method("Note", &Recorder::Note); }
};

// The field is 600 x 120 around this point, so it spans x 240 to 840 and y 900 to 1020. kElsewhere
// lies outside it.
const Vector2 kFieldCentre(540, 960);
const Vector2 kElsewhere(100, 100);

class InputFields : public UiEventTest {
protected:
    void RegisterTypes(Engine::Registry& registry) override {
        // The fixture's own types stay registered next to the two test classes.
        UiEventTest::RegisterTypes(registry);
        registry.Class<FixtureText>("Test.FieldLabel");
        registry.Class<Recorder>("Test.FieldRecorder");
    }

    /// A field on an image at the screen's centre, with a text and a placeholder ("Enter a name").
    Ref<InputField> MakeField() {
        // The canvas and event system must exist before the image and the field are put on them.
        MakeUi();
        const Ref<Engine::UI::Image> image = MakeImage("Field", kFieldCentre, Vector2(600, 120));
        label = MakeText("Text", image);
        placeholder = MakeText("Placeholder", image);
        placeholder->SetText("Enter a name");
        const Ref<InputField> field = image->sceneObject()->AddComponent<InputField>();
        field->SetTextComponent(label);
        field->SetPlaceholder(placeholder);
        // Hooks one listener to five events, so a test can compare names, texts and order in a
        // single list.
        for (const char* event : {"changed", "submit", "end", "select", "deselect"}) {
            // The comparison goes through std::string because two char pointers would be compared
            // by address.
            InputField::TextEvent& target = event == std::string("changed")  ? field->onValueChanged()
                                            : event == std::string("submit") ? field->onSubmit()
                                            : event == std::string("end")    ? field->onEndEdit()
                                            : event == std::string("select") ? field->onSelect()
                                                                             : field->onDeselect();
            // The event name is captured as a pointer; it refers to a string literal, which
            // outlives the listener. The entry reads like "changed:ab".
            target.AddListener(Engine::Action<const std::string&>([this, event](const std::string& text) {
                events.push_back(std::string(event) + ":" + text);
            }));
        }
        // One frame with the finished setup, so that tests start from a field that has already
        // been updated.
        Frame();
        return field;
    }

    // The rect transform is parented before the text is added, so the graphic starts out below the
    // image and its canvas.
    Ref<FixtureText> MakeText(const std::string& name, const Ref<Engine::UI::Image>& parent) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        object->AddComponent<Engine::UI::RectTransform>()->SetParent(parent->rectTransform(), false);
        return object->AddComponent<FixtureText>();
    }

    /// A tap of a finger (down one frame, up the next).
    static void Tap(Vector2 where) {
        // Down and up need separate frames, otherwise the field would not see a press followed by
        // a release.
        Input::BeginTouch(0, where);
        Frame();
        Input::EndTouch(0);
        Frame();
    }

    static void Type(const std::string& text) {
        // The whole string arrives in one frame, which is why a call of Type shows up as one
        // "changed" event and not one per character.
        Input::TypeText(text);
        Frame();
    }

    /// A key pressed for one frame and released in the next.
    static void Key(KeyCode key) {
        Input::PressKey(key);
        Frame();
        Input::ReleaseKey(key);
        Frame();
    }

    /// The events so far, then forgets them.
    Strings TakeEvents() { return std::exchange(events, {}); }

    // Filled by MakeField. A test that builds its field by hand leaves these two empty.
    Ref<FixtureText> label;
    Ref<FixtureText> placeholder;
    Strings events;
};

// One case of the table: `typed` goes in, `text` is what the field keeps and `shown` is what the
// label displays. The last two differ where the text is masked. Keyboard and validation are the
// settings the content type brings with it.
struct ContentRow {
    const char* name;
    ContentType contentType;
    const char* typed;
    const char* text;
    const char* shown;
    KeyboardType keyboard;
    Validation validation;
};

TEST_F(InputFields, TheContentTypeDecidesWhatTypedTextBecomes) {
    // Refused characters are dropped one at a time and the rest goes on. "-3.1.4,1" keeps its
    // first point and loses the second point and the comma, giving "-3.141". "12a-3b" loses its
    // minus because it doesn't lead. In the name row the leading and doubled spaces and the digit
    // go, and the letter after the apostrophe stays small.
    const ContentRow rows[] = {
        {"StandardTakesEverything", ContentType::Standard, "Gate 7, B!", "Gate 7, B!", "Gate 7, B!", KeyboardType::Default, Validation::None},
        {"AutocorrectedTakesEverything", ContentType::Autocorrected, "Héllo", "Héllo", "Héllo", KeyboardType::Default, Validation::None},
        {"IntegerRefusesLetters", ContentType::IntegerNumber, "12a-3b", "123", "123", KeyboardType::NumberPad, Validation::Integer},
        {"IntegerTakesOneLeadingMinus", ContentType::IntegerNumber, "--4-2", "-42", "-42", KeyboardType::NumberPad, Validation::Integer},
        {"DecimalTakesOneSeparator", ContentType::DecimalNumber, "-3.1.4,1", "-3.141", "-3.141", KeyboardType::NumbersAndPunctuation,
         Validation::Decimal},
        {"AlphanumericTakesAsciiLettersAndDigits", ContentType::Alphanumeric, "A1 b_2é", "A1b2", "A1b2", KeyboardType::Ascii,
         Validation::Alphanumeric},
        {"NameCapitalisesWordsWithSingleSpaces", ContentType::Name, "  jOHN  o'neil3", "John O'neil", "John O'neil", KeyboardType::Default,
         Validation::Name},
        {"NameTakesAccentedLetters", ContentType::Name, "élodie ÅSA", "Élodie Åsa", "Élodie Åsa", KeyboardType::Default, Validation::Name},
        {"EmailTakesOneAtAndNoDoubleDot", ContentType::EmailAddress, "pilot@@air port..com", "pilot@airport.com", "pilot@airport.com",
         KeyboardType::EmailAddress, Validation::EmailAddress},
        {"PasswordKeepsTheTextShowsAsterisks", ContentType::Password, "s3cret!", "s3cret!", "*******", KeyboardType::Default,
         Validation::None},
        {"PinTakesDigitsShowsAsterisks", ContentType::Pin, "12ab34", "1234", "****", KeyboardType::NumberPad, Validation::Integer},
    };
    // One field serves all rows, so each row has to clear the text and end its edit for the next.
    const Ref<InputField> field = MakeField();
    for (const ContentRow& row : rows) {
        SCOPED_TRACE(row.name);
        // Cleared before the type changes, so that text of the previous row never meets the new
        // rules.
        field->SetText("");
        field->SetContentType(row.contentType);
        EXPECT_EQ(field->keyboardType(), row.keyboard);
        EXPECT_EQ(field->characterValidation(), row.validation);
        field->ActivateInputField();
        // Typed text reaches a focused field; without the focus the checks below would fail for
        // the wrong reason.
        ASSERT_TRUE(field->isFocused());
        Type(row.typed);
        EXPECT_EQ(field->text(), row.text);
        EXPECT_EQ(label->text(), row.shown);
        // Assigned text passes the same checks.
        field->SetText("");
        // Starting from empty again, or the outcome of typing could pass for that of the
        // assignment.
        field->SetText(row.typed);
        EXPECT_EQ(field->text(), row.text);
        // Leaves the field unfocused, so the next activation begins a fresh edit.
        field->DeactivateInputField();
    }
}

TEST_F(InputFields, SettingWhatAContentTypeFixesMakesItCustom) {
    const Ref<InputField> field = MakeField();
    field->SetLineType(InputField::LineType::MultiLineNewline);
    // Standard doesn't fix the line type, so changing it keeps the content type.
    EXPECT_EQ(field->contentType(), ContentType::Standard);
    field->SetContentType(ContentType::IntegerNumber);
    // A number is a single line: choosing the type overrides the line type set above.
    EXPECT_EQ(field->lineType(), InputField::LineType::SingleLine);
    field->SetCharacterValidation(Validation::Decimal);
    // Integer validation belongs to IntegerNumber. With another validation the field no longer
    // matches that type.
    EXPECT_EQ(field->contentType(), ContentType::Custom);
    field->SetContentType(ContentType::Password);
    // Choosing a named type works from Custom as well and sets the dependent settings anew.
    EXPECT_EQ(field->inputType(), InputField::InputType::Password);
    field->SetKeyboardType(KeyboardType::PhonePad);
    EXPECT_EQ(field->contentType(), ContentType::Custom);
}

TEST_F(InputFields, ACharacterLimitCutsTypedPastedAndAssignedTextInCodePoints) {
    const Ref<InputField> field = MakeField();
    field->SetCharacterLimit(5);
    // "Zürich" is 7 bytes and 6 code points.
    field->SetText("Zürich Airport");
    // Five code points in six bytes. A limit counted in bytes would have stopped at "Züri".
    EXPECT_EQ(field->text(), "Züric");
    field->SetText("");
    field->ActivateInputField();
    Type("Ærø");
    // Three of five places are taken, though the text is already five bytes long.
    EXPECT_EQ(field->text(), "Ærø");
    // Pasted text: as much as fits.
    Type("€€€");
    // Two euro signs fill the remaining places and the third is dropped; the paste as a whole
    // isn't refused.
    EXPECT_EQ(field->text(), "Ærø€€");
    // Backspace removes a whole code point, here three bytes, and so frees one place for the next
    // character.
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "Ærø€");
    Type("漢字");
    EXPECT_EQ(field->text(), "Ærø€漢");
    // Forgets the events of the typing, so the list below holds just what the lower limit causes.
    TakeEvents();
    // A lower limit cuts what is there.
    field->SetCharacterLimit(2);
    EXPECT_EQ(field->text(), "Ær");
    // Cutting existing text is a change like any other and is reported once, with the shortened
    // text.
    EXPECT_EQ(TakeEvents(), Strings({"changed:Ær"}));
    // Zero is a valid value that means no limit, so the refused range starts at -1.
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { field->SetCharacterLimit(-1); },
                                                                   "The character limit is 0 (no limit) or more.", "characterLimit");
    // 0xC3 opens a two-byte sequence, and here the second byte is missing.
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { field->SetText("\xC3"); }, "The text is not UTF-8.", "value");
    // Neither refused call has touched the text.
    EXPECT_EQ(field->text(), "Ær");
}

TEST_F(InputFields, EndEditFiresOnSubmitAndOnDeselectAndSubmitOnlyOnReturn) {
    const Ref<InputField> field = MakeField();
    Tap(kFieldCentre);
    EXPECT_TRUE(field->isFocused());
    // Focusing by touch selects the field. The text is still empty, hence nothing after the colon.
    EXPECT_EQ(TakeEvents(), Strings({"select:"}));
    Type("ab");
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    // Submit comes before the end of the edit. There is no "deselect": the field loses the focus
    // but remains the selected object.
    EXPECT_EQ(TakeEvents(), Strings({"changed:ab", "submit:ab", "end:ab"}));

    // A press on the field, still selected, starts another edit; a press elsewhere ends it.
    Tap(kFieldCentre);
    EXPECT_TRUE(field->isFocused());
    // Sets a plain caret behind "ab", so that "c" is appended and can't replace a selection.
    field->SetCaretPosition(2);
    Type("c");
    Tap(kElsewhere);
    EXPECT_FALSE(field->isFocused());
    EXPECT_FALSE(eventSystem->currentSelectedGameObject());
    // The edit ends before the deselection is reported, and leaving the field this way doesn't
    // submit. No "select" came with the second tap, as the field was selected all along.
    EXPECT_EQ(TakeEvents(), Strings({"changed:abc", "end:abc", "deselect:abc"}));

    // Escape cancels: the text from before the edit comes back.
    field->ActivateInputField();
    // Drops what the activation reported; the comparison below starts with the typing.
    TakeEvents();
    field->SetCaretPosition(3);
    Type("d");
    Key(KeyCode::Escape);
    EXPECT_EQ(field->text(), "abc");
    EXPECT_TRUE(field->wasCanceled());
    // Putting the old text back counts as a change, so listeners see "abc" again before the end.
    // No submit follows a cancel.
    EXPECT_EQ(TakeEvents(), Strings({"changed:abcd", "changed:abc", "end:abc"}));

    // The text and events expected for one line type after the same input.
    struct LineRow {
        const char* name;
        InputField::LineType lineType;
        const char* text;
        Strings events;
    };
    // Typed line breaks count on MultiLineNewline only.
    const LineRow rows[] = {
        {"SingleLineSubmits", InputField::LineType::SingleLine, "xy", {"changed:xy", "submit:xy", "end:xy"}},
        {"MultiLineSubmitSubmits", InputField::LineType::MultiLineSubmit, "xy", {"changed:xy", "submit:xy", "end:xy"}},
        {"MultiLineNewlineStartsALine", InputField::LineType::MultiLineNewline, "x\ny\n", {"changed:x\ny", "changed:x\ny\n"}},
    };
    for (const LineRow& row : rows) {
        SCOPED_TRACE(row.name);
        field->SetLineType(row.lineType);
        // Emptied before the activation, so the edit starts from nothing in each row.
        field->SetTextWithoutNotify("");
        field->ActivateInputField();
        TakeEvents();
        // With line breaks allowed, the pair \r\n becomes one "\n"; otherwise both characters are
        // dropped and "xy" is left.
        Type("x\r\ny");
        // Return submits on the first two line types and adds another "\n" on the third.
        Key(KeyCode::Return);
        EXPECT_EQ(field->text(), row.text);
        EXPECT_EQ(TakeEvents(), row.events);
        // A field that takes line breaks keeps the focus, since Return doesn't end its edit.
        EXPECT_EQ(field->isFocused(), row.lineType == InputField::LineType::MultiLineNewline);
        // Needed for the row that is still focused here.
        field->DeactivateInputField();
    }
}

TEST_F(InputFields, OnATouchPlatformTheKeyboardOpensAndItsCancelRestoresTheText) {
    // Set before the field is built and focused: whether a keyboard opens is decided by the
    // platform.
    Engine::Application::SetMobilePlatform(true);
    const Ref<InputField> field = MakeField();
    field->SetContentType(ContentType::IntegerNumber);
    field->SetCharacterLimit(6);
    field->SetShouldHideMobileInput(true);
    // The text from before the edit, to which the cancel below has to return.
    field->SetText("12");
    TakeEvents();

    Tap(kFieldCentre);
    // Holding the pointer keeps the keyboard object readable after it has left the screen.
    const std::shared_ptr<TouchScreenKeyboard> keyboard = TouchScreenKeyboard::current();
    ASSERT_TRUE(keyboard);
    EXPECT_EQ(field->touchScreenKeyboard(), keyboard);
    // The keyboard starts with the field's text, type, placeholder and limit, so the user
    // continues where the field stands.
    EXPECT_EQ(keyboard->text(), "12");
    EXPECT_EQ(keyboard->keyboardType(), KeyboardType::NumberPad);
    EXPECT_EQ(keyboard->textPlaceholder(), "Enter a name");
    EXPECT_EQ(keyboard->characterLimit(), 6);
    // The content type is a number, not a password.
    EXPECT_FALSE(keyboard->secure());
    EXPECT_TRUE(TouchScreenKeyboard::hideInput());

    // The keyboard's text flows into the field, checked; the keyboard shows what the field took.
    keyboard->Type("3x4");
    Frame();
    // The keyboard held "123x4"; integer validation drops the "x".
    EXPECT_EQ(field->text(), "1234");
    // The checked text is written back, otherwise keyboard and field would drift apart.
    EXPECT_EQ(keyboard->text(), "1234");
    keyboard->Cancel();
    Frame();
    EXPECT_EQ(field->text(), "12");
    EXPECT_FALSE(field->isFocused());
    // Cancelling restores "12" with a change event and ends the edit without a submit.
    EXPECT_EQ(TakeEvents(), Strings({"select:12", "changed:1234", "changed:12", "end:12"}));

    // Done submits with the keyboard's text.
    Tap(kFieldCentre);
    const std::shared_ptr<TouchScreenKeyboard> second = TouchScreenKeyboard::current();
    ASSERT_TRUE(second);
    // Each edit opens a keyboard of its own; the cancelled one isn't used again.
    ASSERT_NE(second, keyboard);
    second->Type("9");
    // Typing and Done fall into the same frame, so the field has to take over the "9" before it
    // submits.
    second->Done();
    Frame();
    EXPECT_EQ(field->text(), "129");
    EXPECT_EQ(TakeEvents(), Strings({"changed:129", "submit:129", "end:129"}));

    // A press elsewhere ends the edit and takes the keyboard off screen.
    Tap(kFieldCentre);
    const std::shared_ptr<TouchScreenKeyboard> third = TouchScreenKeyboard::current();
    ASSERT_TRUE(third);
    third->Type("0");
    // The "0" is still pending when the press elsewhere arrives. It must reach the field before
    // the edit ends, as the order of the events below shows.
    Tap(kElsewhere);
    EXPECT_EQ(field->text(), "1290");
    // Neither Done nor Canceled: the keyboard was closed from outside, and no submit is reported.
    EXPECT_EQ(third->status(), TouchScreenKeyboard::Status::LostFocus);
    EXPECT_FALSE(TouchScreenKeyboard::current());
    EXPECT_EQ(TakeEvents(), Strings({"changed:1290", "end:1290", "deselect:1290"}));
}

TEST_F(InputFields, OffATouchPlatformNoKeyboardOpens) {
    // The platform flag isn't set here, so the test relies on it being off when it starts.
    const Ref<InputField> field = MakeField();
    Tap(kFieldCentre);
    // The field is edited all the same, with keys instead of an on-screen keyboard.
    EXPECT_TRUE(field->isFocused());
    EXPECT_FALSE(TouchScreenKeyboard::current());
    EXPECT_FALSE(field->touchScreenKeyboard());
}

TEST_F(InputFields, ThePlaceholderShowsOnlyWhileTheTextIsEmpty) {
    const Ref<InputField> field = MakeField();
    // Shown and hidden through the component's enabled flag; its object and text remain.
    EXPECT_TRUE(placeholder->enabled());
    field->ActivateInputField();
    Type("a");
    EXPECT_FALSE(placeholder->enabled());
    Key(KeyCode::Backspace);
    EXPECT_TRUE(placeholder->enabled());
    // Leaving out the notification skips the event, not the update of the placeholder.
    field->SetTextWithoutNotify("b");
    EXPECT_FALSE(placeholder->enabled());
    field->SetText("");
    EXPECT_TRUE(placeholder->enabled());
    // The placeholder keeps its own text; the label shows the field's.
    EXPECT_EQ(placeholder->text(), "Enter a name");
    EXPECT_EQ(label->text(), "");
    // The canvas draws around the hidden placeholder.
    Frame();
    // The frame above has drawn with the placeholder visible again, and no error was recorded.
    EXPECT_TRUE(Engine::Application::Errors().empty());
}

TEST_F(InputFields, APasswordShowsAsterisksAndKeepsTheText) {
    const Ref<InputField> field = MakeField();
    field->SetContentType(ContentType::Password);
    field->SetText("pa55 wörd");
    EXPECT_EQ(field->text(), "pa55 wörd");
    // Nine asterisks for nine code points; the text has ten bytes because of the "ö".
    EXPECT_EQ(label->text(), "*********");
    field->ActivateInputField();
    // Activating selects the whole text. The caret at the end makes Backspace take just the "d".
    field->SetCaretPosition(9);
    Key(KeyCode::Backspace);
    EXPECT_EQ(label->text(), "********");
    field->SetAsteriskChar(U'•');
    // The label follows at once, without a frame in between.
    EXPECT_EQ(label->text(), "••••••••");
    field->SetContentType(ContentType::Standard);
    // Masking affects the label alone, so the standard type reveals the edited text.
    EXPECT_EQ(label->text(), "pa55 wör");
    // An image is a graphic but doesn't implement ITextComponent, so it is refused when assigned.
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { field->SetTextComponent(MakeImage("Icon", kElsewhere, Vector2(10, 10))); },
                                                         "The text component is a graphic that shows text.", "textComponent");

    // On a touch platform the keyboard of a password is secure.
    field->DeactivateInputField();
    // The edit above began without a keyboard. It had to end first, because the keyboard opens on
    // activation.
    field->SetContentType(ContentType::Password);
    Engine::Application::SetMobilePlatform(true);
    field->ActivateInputField();
    ASSERT_TRUE(field->touchScreenKeyboard());
    EXPECT_TRUE(field->touchScreenKeyboard()->secure());
}

TEST_F(InputFields, TheEngineTextClassesShowTheFieldsText) {
    // The rich text and the legacy text both serve as the text component and the placeholder.
    MakeUi();
    const Ref<Engine::UI::Image> image = MakeImage("Field", kFieldCentre, Vector2(600, 120));
    // Builds a child without a text class, so the caller can add the one it wants to try.
    const auto child = [&](const std::string& name) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        object->AddComponent<Engine::UI::RectTransform>()->SetParent(image->rectTransform(), false);
        return object;
    };
    // Built by hand rather than through MakeField, which would put the fixture's text class in
    // both places.
    const Ref<Engine::UI::RichText> text = child("Text")->AddComponent<Engine::UI::RichText>();
    const Ref<Engine::UI::Text> hint = child("Placeholder")->AddComponent<Engine::UI::Text>();
    hint->SetText("Enter a name");
    const Ref<InputField> field = image->sceneObject()->AddComponent<InputField>();
    field->SetTextComponent(text);
    field->SetPlaceholder(hint);
    field->SetCharacterLimit(5);
    Frame();
    EXPECT_TRUE(hint->enabled());
    // Six code points, cut to five: the "!" goes.
    field->SetText("Grüße!");
    Frame();
    EXPECT_EQ(text->text(), "Grüße");
    EXPECT_FALSE(hint->enabled());
}

TEST_F(InputFields, TheValidationHookDecidesEveryCharacter) {
    const Ref<InputField> field = MakeField();
    field->SetContentType(ContentType::IntegerNumber);
    // The hook replaces the content type's validation: capitals, no "!", every index seen.
    std::vector<int> indices;
    // The hook gets the text so far, the position of the new character and the character itself.
    // What it returns is inserted instead, and 0 inserts nothing.
    field->SetOnValidateInput(InputField::OnValidateInput([&](const std::string& text, int index, char32_t added) -> char32_t {
        // size() counts bytes and the index counts code points; they agree because this text is
        // ASCII.
        EXPECT_EQ(static_cast<int>(text.size()), index);
        indices.push_back(index);
        if (added == U'!') return 0;
        // Small and capital ASCII letters are 32 apart: "a" is 97 and "A" is 65.
        return added >= U'a' && added <= U'z' ? added - 32 : added;
    }));
    field->SetText("go!on");
    EXPECT_EQ(field->text(), "GOON");
    // The refused "!" was offered at index 2 and didn't move the position, so the "o" after it
    // gets 2 again.
    EXPECT_EQ(indices, std::vector<int>({0, 1, 2, 2, 3}));
    // With an empty hook the integer validation is back in force, and "a1" keeps just its digit.
    field->SetOnValidateInput({});
    field->SetText("a1");
    EXPECT_EQ(field->text(), "1");
}

TEST_F(InputFields, TheCaretAndSelectionEditInCodePoints) {
    const Ref<InputField> field = MakeField();
    field->SetText("aéc");
    // Focusing selects everything: typing replaces it.
    field->ActivateInputField();
    EXPECT_EQ(field->selectionAnchorPosition(), 0);
    // Three code points, although "aéc" is four bytes long.
    EXPECT_EQ(field->selectionFocusPosition(), 3);
    Type("wxyz");
    EXPECT_EQ(field->text(), "wxyz");
    // The caret stands at 4 after typing, and two steps left bring it to 2. Backspace then removes
    // the "x" before it and leaves the caret at 1, where Delete removes the "y" behind it.
    Key(KeyCode::LeftArrow);
    Key(KeyCode::LeftArrow);
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "wyz");
    Key(KeyCode::Delete);
    EXPECT_EQ(field->text(), "wz");
    Type("ö");
    EXPECT_EQ(field->text(), "wöz");
    // "ö" went in at 1 and the caret moved by one code point, not by its two bytes.
    EXPECT_EQ(field->caretPosition(), 2);
    field->SetSelectionAnchorPosition(0);
    // A position past the end is clamped to the length, here 3.
    field->SetSelectionFocusPosition(99);
    EXPECT_EQ(field->selectionFocusPosition(), 3);
    // With a selection, Backspace removes the selected range instead of one character.
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(), "");
    // A read-only field takes the focus but no text.
    field->SetReadOnly(true);
    // The field is still focused from above, so it is the read-only flag that keeps the "q" out.
    Type("q");
    EXPECT_EQ(field->text(), "");
}

TEST_F(InputFields, ASceneFileBindsTheFieldsEventsAndABadCallNamesTheObjectAndEvent) {
    // The name validation would capitalise "ann", so the stored text shows whether loading runs
    // the checks.
    const std::string file = R"({"objects": [
      {"id": 1, "name": "Name field", "components": [{"class": "Engine.UI.InputField", "fields": {
        "m_ContentType": "Name", "m_CharacterValidation": "Name", "m_CharacterLimit": 4, "m_Text": "ann",
        "m_OnEndEdit": {"persistentCalls": [
          {"target": {"ref": 2, "component": "Test.FieldRecorder"}, "methodName": "Note", "argument": "String", "stringArgument": "ended"}]}}}]},
      {"id": 2, "name": "Recorder", "components": [{"class": "Test.FieldRecorder"}]}]})";
    const Engine::Scene scene = Engine::SceneRegistry::CreateScene("Form");
    // The call refers to object 2, which stands later in the file, so references are resolved
    // across the whole list and not in reading order.
    Engine::DataFileReader::PopulateScene(Engine::DataFileReader::Parse(file, "form.scene.json"), scene);
    Ref<InputField> field;
    Ref<Recorder> recorder;
    for (const Ref<Engine::SceneObject>& root : scene.GetRootSceneObjects()) {
        if (root->name() == "Name field") field = root->GetComponent<InputField>();
        if (root->name() == "Recorder") recorder = root->GetComponent<Recorder>();
    }
    ASSERT_TRUE(field);
    ASSERT_TRUE(recorder);
    // The file's text stays as written; what is assigned later is checked.
    EXPECT_EQ(field->text(), "ann");
    field->SetText("ann lee");
    // The first letter is capitalised, and the limit of four counts the space.
    EXPECT_EQ(field->text(), "Ann ");
    field->ActivateInputField();
    field->DeactivateInputField();
    // The edit ended without a change and still fired the event. The recorder got the authored
    // argument, not the field's text.
    EXPECT_EQ(recorder->notes, Strings({"ended"}));

    // Here the method name is right and the argument type is wrong: Note takes a string, the call
    // passes an int.
    const std::string broken = R"({"objects": [
      {"id": 1, "name": "Name field", "components": [{"class": "Engine.UI.InputField", "fields": {"m_OnSubmit": {"persistentCalls": [
        {"target": {"ref": 2, "component": "Test.FieldRecorder"}, "methodName": "Note", "argument": "Int", "intArgument": 7}]}}}]},
      {"id": 2, "name": "Recorder", "components": [{"class": "Test.FieldRecorder"}]}]})";
    TestSupport::ExpectThrows<Engine::DataFileException>(
        [&] {
            // Populates a scene of its own, so the form loaded above isn't involved in the
            // failure.
            Engine::DataFileReader::PopulateScene(Engine::DataFileReader::Parse(broken, "broken.scene.json"),
                                                  Engine::SceneRegistry::CreateScene("Broken form"));
        },
        "broken.scene.json: Engine.UI.InputField: the object \"Name field\": m_OnSubmit.persistentCalls[0]: the target \"Recorder\" "
        "(Test.FieldRecorder) has no method \"Note\" taking one int");
}

} // namespace
