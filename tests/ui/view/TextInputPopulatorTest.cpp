// The text input populators through the on-screen keyboard stand-in: an input field bound to its
// node (every assignment written, selection taken without waiting for a change, typing reported
// but not stored), the text-entry button (one keyboard at a time, only while interactable, the
// character limit applied to the returned text, cancel changing nothing), the e-mail entry's
// address check and the link button's label and press.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/input/TouchScreenKeyboard.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/UrlLauncher.h"
#include "engine/runtime/Application.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/events/EventSystem.h"
#include "engine/ui/sprites/Image.h"
#include "ui/data/UiDataStorageNodeTextEntryButton.h"
#include "ui/data/UiDataStorageNodeUrlButton.h"
#include "ui/view/UiEmailEntryButtonPopulator.h"
#include "ui/view/UiInputPopulator.h"
#include "ui/view/UiTextPopulatorCommon.h"
#include "ui/view/UiTextEntryButtonPopulator.h"
#include "ui/view/UiUrlButtonPopulator.h"
#include "ui/view/ViewFixture.h"
#include "ui/widgets/KestruneImage.h"
#include "ui/widgets/KestruneRichText.h"

namespace {

using Engine::Ref;
using Engine::TouchScreenKeyboard;
using namespace Kestrune::Ui;
using Strings = std::vector<std::string>;

// Exercises the text input populators frame by frame, with the test playing the player's part on
// the keyboard object. MakeButton and MakeEntry build inactive controls, the test sets the
// remaining fields and activates them, and Click and Frames then drive them. A click opens a
// keyboard at once, whereas its finished text and a link's press arrive only in a later frame, so
// most checks depend on where Frames is called. Texts reported by the entry node collect in one
// shared list, in order.
class TextInputPopulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        // SetUp runs after the fixture's members are built, so the registry scope and the engine
        // already exist when this object is created.
        Engine::SceneObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
        Engine::Application::SetMobilePlatform(true);
    }

    /// An inactive object with a button on an image; the caller adds the populator and activates it.
    static Ref<Engine::UI::Button> MakeButton(const std::string& name) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create(name);
        object->SetActive(false);
        object->AddComponent<Engine::UI::RectTransform>();
        const Ref<Engine::UI::Button> button = object->AddComponent<Engine::UI::Button>();
        button->SetTargetGraphic(object->AddComponent<Engine::UI::Image>());
        return button;
    }

    // Returns the populator with its object still inactive, so the caller can set limits and
    // keyboard options before activation. Each call replaces entryNode, while the entered list
    // goes on collecting.
    template <typename TPopulator>
    Ref<TPopulator> MakeEntry(const std::string& name) {
        entryNode = Engine::DataObject::CreateInstance<UiDataStorageNodeTextEntryButton>();
        entryNode->changedActionWithValue += [this](const std::string& text) { entered.push_back(text); };
        const Ref<Engine::UI::Button> button = MakeButton(name);
        const Ref<TPopulator> populator = button->sceneObject()->template AddComponent<TPopulator>();
        populator->button = button;
        populator->buttonData = entryNode;
        return populator;
    }

    // Each step advances the application by 0.02 s; the default of one frame is enough for a
    // pending click or a finished keyboard to be handled.
    static void Frames(int count = 1) {
        for (int frame = 0; frame < count; ++frame) Engine::Application::Step(0.02);
    }
    // Calls the handler directly, without going through the event system, so a click also reaches
    // a populator whose button is not interactable.
    static void Click(UiInteractablePopulator& populator) {
        Engine::UI::PointerEventData click;
        populator.OnPointerClick(click);
    }

    // The scope precedes the engine so that it is built before it and outlives it on teardown.
    Engine::Registry::Scope scope{ViewTesting::TestRegistry()};
    Engine::TestEngine engine;
    Ref<UiDataStorageNodeTextEntryButton> entryNode;
    Strings entered;
};

TEST_F(TextInputPopulatorTest, AnInputFieldShowsEveryAssignmentAndReportsTypingThroughTheKeyboard) {
    const Ref<UiDataStorageNodeInput> node = Engine::DataObject::CreateInstance<UiDataStorageNodeInput>();
    Strings events;
    // Both events write to one list with a tag in front, so a single comparison checks their texts
    // and their order.
    node->StringValueHasChanged += [&events](const std::string& text) { events.push_back("changed:" + text); };
    node->InputHasCompleted += [&events](const std::string& text) { events.push_back("completed:" + text); };
    // Assigned before the populator exists, so the field must take the node's present value at
    // activation and not just later changes.
    node->stringValue.SetValue("Ada");
    const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Field");
    object->SetActive(false);
    object->AddComponent<Engine::UI::RectTransform>();
    const Ref<Engine::UI::InputField> field = object->AddComponent<Engine::UI::InputField>();
    field->SetCharacterLimit(20);
    const Ref<UiInputPopulator> populator = object->AddComponent<UiInputPopulator>();
    populator->inputData = node;
    populator->inputField = field;
    object->SetActive(true);
    Frames();
    EXPECT_EQ(field->text(), "Ada");
    EXPECT_EQ(field->characterLimit(), 20) << "the authored limit while the node leaves it unassigned";
    // Drops whatever set-up reported, leaving only events caused by typing for the comparison
    // below.
    events.clear();

    // A selection request is taken in the next frame, with no observed value changing.
    node->Select();
    Frames();
    ASSERT_TRUE(field->isFocused());
    const std::shared_ptr<TouchScreenKeyboard> keyboard = field->touchScreenKeyboard();
    ASSERT_TRUE(keyboard);
    // The keyboard opens with the field's text, which is why typing "m" gives "Adam" and not "m".
    EXPECT_EQ(keyboard->text(), "Ada");

    // Typing reaches the node's events only; the node keeps what code set.
    keyboard->Type("m");
    // This frame lets the change be reported before the keyboard is finished, so one "changed" and
    // then one "completed" are expected.
    Frames();
    keyboard->Done();
    Frames();
    EXPECT_EQ(field->text(), "Adam");
    EXPECT_EQ(events, (Strings{"changed:Adam", "completed:Adam"}));
    EXPECT_EQ(node->stringValue.Value(), "Ada");

    // Code writing the value it already holds still replaces what was typed.
    node->stringValue.SetValue("Ada");
    // No frame runs between the assignment and this check: the field is written within SetValue.
    // The node held "Ada" all along, so skipping equal values would leave "Adam" on show.
    EXPECT_EQ(field->text(), "Ada");
    node->stringValue.SetValue("");
    EXPECT_EQ(field->text(), "");
    // Changes the field but not the node, so the assignment that follows repeats what the node
    // already holds and must still be written.
    field->SetText("typed");
    node->stringValue.SetValue("");
    EXPECT_EQ(field->text(), "") << "setting the empty text twice clears the field both times";

    // The observed values reach the field at once.
    node->characterLimitValue.SetValue(3);
    node->contentType.SetValue(UiDataStorageNodeInput::ContentType::Pin);
    node->canEdit.SetValue(false);
    // Again without a frame: limit, content type and editability are passed on as each value is
    // set.
    EXPECT_EQ(field->characterLimit(), 3);
    EXPECT_EQ(field->contentType(), Engine::UI::InputField::ContentType::Pin);
    EXPECT_FALSE(field->interactable());
}

TEST_F(TextInputPopulatorTest, ATextEntryButtonOpensOneKeyboardAndTakesItsTextCutToTheLimit) {
    const Ref<UiTextEntryButtonPopulator> populator = MakeEntry<UiTextEntryButtonPopulator>("Entry");
    // The limit and the keyboard options are set on the populator while its object is inactive;
    // the keyboard opened below must carry each of them.
    populator->characterLimit = 5;
    populator->keyboardType = TouchScreenKeyboard::KeyboardType::Social;
    populator->multiline = true;
    populator->secure = true;
    populator->button->sceneObject()->SetActive(true);
    Frames();

    Click(*populator);
    // Read straight after the click with no frame between, so the keyboard has to open inside the
    // click handler.
    const std::shared_ptr<TouchScreenKeyboard> keyboard = TouchScreenKeyboard::current();
    ASSERT_TRUE(keyboard);
    EXPECT_EQ(keyboard->keyboardType(), TouchScreenKeyboard::KeyboardType::Social);
    EXPECT_EQ(keyboard->characterLimit(), 5);
    EXPECT_TRUE(keyboard->multiline());
    EXPECT_TRUE(keyboard->secure());
    EXPECT_EQ(keyboard->textPlaceholder(), "");
    Click(*populator);
    EXPECT_EQ(TouchScreenKeyboard::current(), keyboard) << "a second click opens no second keyboard";

    // A platform keyboard that ignores the limit: the text it returns is cut all the same.
    keyboard->SetCharacterLimit(0);
    // The limit counts characters, not bytes: "héllo" is five characters but six bytes in UTF-8,
    // and a cut after five bytes would give "héll".
    keyboard->Type("héllo world");
    Frames();
    EXPECT_TRUE(entered.empty()) << "nothing while the keyboard is up";
    keyboard->Done();
    // The populator collects the text in the frame after Done. It then lets go of the keyboard,
    // which allows the next click to open a new one.
    Frames();
    EXPECT_EQ(populator->CurrentText(), "héllo");
    EXPECT_EQ(entered, Strings{"héllo"});
    EXPECT_FALSE(populator->Keyboard());

    // The next keyboard starts from the current text; cancelling it changes nothing.
    Click(*populator);
    const std::shared_ptr<TouchScreenKeyboard> second = TouchScreenKeyboard::current();
    ASSERT_TRUE(second);
    ASSERT_NE(second, keyboard);
    EXPECT_EQ(second->text(), "héllo");
    // Leaves "hél" on the keyboard, a text that differs from the current one, so a cancel that
    // still took the text would show up below.
    second->Erase(2);
    second->Cancel();
    Frames();
    EXPECT_EQ(populator->CurrentText(), "héllo");
    EXPECT_EQ(entered.size(), 1u);
    EXPECT_FALSE(populator->Keyboard());
}

TEST_F(TextInputPopulatorTest, ATextEntryButtonThatIsNotInteractableOpensNoKeyboard) {
    const Ref<UiTextEntryButtonPopulator> populator = MakeEntry<UiTextEntryButtonPopulator>("Entry");
    entryNode->pressEnabled.SetValue(false);
    populator->button->sceneObject()->SetActive(true);
    Frames();
    // Confirms that the frame carried pressEnabled to the button; without this the missing
    // keyboard would prove nothing.
    ASSERT_FALSE(populator->button->interactable());
    Click(*populator);
    EXPECT_FALSE(TouchScreenKeyboard::current());
    // Gives a click that was merely queued the chance to act, so the check below shows it was
    // dropped and not postponed.
    Frames();
    EXPECT_FALSE(populator->PointerData()) << "the click was used up without a press";

    // Any visible keyboard, even another one, keeps the button from opening its own.
    entryNode->pressEnabled.SetValue(true);
    Frames();
    // Opened directly and not by the populator. The button is interactable again by now, so the
    // visible keyboard is the only thing holding the click back.
    const std::shared_ptr<TouchScreenKeyboard> other = TouchScreenKeyboard::Open("other");
    Click(*populator);
    EXPECT_EQ(TouchScreenKeyboard::current(), other);
    EXPECT_FALSE(populator->Keyboard());
}

TEST_F(TextInputPopulatorTest, AnEmailEntryTrimsTheAddressAndShowsTheAlertWhileItIsNotValid) {
    const Ref<UiEmailEntryButtonPopulator> populator = MakeEntry<UiEmailEntryButtonPopulator>("Email");
    const Ref<Engine::SceneObject> alertObject = Engine::SceneObject::Create("Alert");
    alertObject->AddComponent<Engine::UI::RectTransform>();
    const Ref<KestruneImage> alert = alertObject->AddComponent<KestruneImage>();
    populator->alertImage = alert;
    populator->button->sceneObject()->SetActive(true);
    Frames();
    EXPECT_FALSE(alert->enabled()) << "hidden at set-up";

    // One entry: the text typed, the text expected after trimming, and whether the alert should
    // then show.
    struct Row {
        const char* typed;
        const char* stored;
        bool alertShown;
    };
    // The failing rows have a domain ending in a dot, nothing before the @, nothing after it, no @
    // at all, and only spaces, which trim to an empty text. "a@b" passes, so a dot in the domain
    // is not required. Coming after failing rows, it also shows that the alert is hidden again.
    for (const Row& row : {Row{"  ada@example.org  ", "ada@example.org", false}, Row{"ada@example.", "ada@example.", true},
                           Row{"@example.org", "@example.org", true}, Row{"ada@", "ada@", true}, Row{"ada.example.org", "ada.example.org", true},
                           Row{"   ", "", true}, Row{"a@b", "a@b", false}}) {
        SCOPED_TRACE(row.typed);
        Click(*populator);
        const std::shared_ptr<TouchScreenKeyboard> keyboard = TouchScreenKeyboard::current();
        ASSERT_TRUE(keyboard);
        // The test sets none of these options, so the type, the limit and the disabled
        // autocorrection come from the e-mail populator itself.
        EXPECT_EQ(keyboard->keyboardType(), TouchScreenKeyboard::KeyboardType::EmailAddress);
        EXPECT_EQ(keyboard->characterLimit(), 254);
        EXPECT_FALSE(keyboard->autocorrection());
        // Replaces the whole text, so whatever the keyboard opened with has no part in the row.
        keyboard->SetText(row.typed);
        keyboard->Done();
        Frames();
        EXPECT_EQ(populator->CurrentText(), row.stored);
        // An address that fails the check is still stored and reported; the alert is the only
        // difference.
        EXPECT_EQ(entered.back(), row.stored);
        EXPECT_EQ(alert->enabled(), row.alertShown);
    }
}

TEST_F(TextInputPopulatorTest, ALinkButtonShowsItsLinkAsPlainTextAndOpensItWhenPressed) {
    const Ref<UiDataStorageNodeUrlButton> node = Engine::DataObject::CreateInstance<UiDataStorageNodeUrlButton>();
    // The link contains tags so that its escaped form differs from the raw one.
    node->url = "https://example.org/<b>bold</b>";
    node->openUrl = true;
    Strings pressed;
    node->pressedActionWithData += [&pressed](const std::string& url) { pressed.push_back(url); };
    const Ref<Engine::UI::Button> button = MakeButton("Link");
    const Ref<Engine::SceneObject> labelObject = Engine::SceneObject::Create("Label");
    labelObject->AddComponent<Engine::UI::RectTransform>();
    const Ref<KestruneRichText> label = labelObject->AddComponent<KestruneRichText>();
    const Ref<UiUrlButtonPopulator> populator = button->sceneObject()->AddComponent<UiUrlButtonPopulator>();
    populator->button = button;
    populator->buttonData = node;
    populator->text = label;
    button->sceneObject()->SetActive(true);
    Frames();
    EXPECT_EQ(label->text(), UiTextPopulatorCommon::EscapeMarkup(node->url)) << "no display text: the link itself, its tags made plain";
    // Guards the check above, which would also pass if EscapeMarkup returned its input unchanged.
    EXPECT_NE(label->text(), node->url);

    Click(*populator);
    EXPECT_TRUE(pressed.empty()) << "handed over after the frame";
    // Unlike the text entry's keyboard, which opens within the click, a link's press waits for the
    // frame.
    Frames();
    EXPECT_EQ(pressed, Strings{node->url});
    // The launcher receives the raw link, not the escaped text shown on the label.
    EXPECT_EQ(Engine::UrlLauncher::OpenedUrls(), Strings{node->url});
    // A further frame shows that the press was used up: one click reports the link once.
    Frames();
    EXPECT_EQ(pressed.size(), 1u);
}

} // namespace
