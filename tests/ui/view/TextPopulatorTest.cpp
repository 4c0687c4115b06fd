// Text populators: the node's formatted text in its case with the node's styling, the reveal modes
// of rich text on UI time (characters, words, a cycling ellipsis that never freezes), the neutralised
// markup of raw texts from outside, the typewriter's whole characters, and the binding's errors.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/math/Colour.h"
#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/runtime/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Text.h"
#include "framework/services/localisation/ILocalisationConverter.h"
#include "framework/services/localisation/LocalisationString.h"
#include "support/ExpectThrow.h"
#include "support/RecordingLogHandler.h"
#include "ui/data/UiDataStorageNodeRawText.h"
#include "ui/data/UiDataStorageNodeText.h"
#include "ui/view/UiRawRichTextPopulator.h"
#include "ui/view/UiRawTextPopulator.h"
#include "ui/view/UiRichTextPopulator.h"
#include "ui/view/UiTypewriteTextPopulator.h"
#include "ui/view/ViewFixture.h"
#include "ui/widgets/ScaledRichText.h"

namespace {

using Engine::Colour;
using Engine::Ref;
using Kestrune::Ui::UiDataStorageNodeRawText;
using Kestrune::Ui::UiDataStorageNodeText;
using Kestrune::Ui::UiRawRichTextPopulator;
using Kestrune::Ui::UiRichTextDisplayMode;
using Kestrune::Ui::UiTextPopulatorCommon;

/// Translates a key into itself.
class EchoConverter : public Engine::DataObject, public Kestrune::ILocalisationConverter {
    ENGINE_REFLECTED(EchoConverter, Engine::DataObject)

public:
    std::string Language() const override { return "en"; }
    std::string LanguageCode() const override { return "en-GB"; }
    // A text made by Localised() therefore resolves to its own key, so a test can derive the
    // expected label text directly from the key it passed in.
    std::string ConvertLocalisationText(const std::string& key) override { return key; }
};

// Given to RegistryWith as a template argument when the fixture's scope is built. The converter is
// registered on top of the shared view types because the fixture creates it through
// DataObject::CreateInstance.
void AddTextPopulatorTestTypes(Engine::Registry& registry) {
    ViewTesting::AddViewTestTypes(registry);
    registry.Class<EchoConverter>("Test.EchoConverter");
}

constexpr double kFrame = 0.0625; // 1/16 s: below the UI step's cap and exact in binary

// Holds one raw node and one localised node that the views of a test bind to, and a canvas as
// parent for their labels. A test builds an inactive view with Make or MakeRaw, fills in its
// fields, activates it so that set-up runs, and then steps frames to let it read the node.
class TextPopulatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        canvas = Engine::SceneObject::Create("Canvas")->AddComponent<Engine::UI::Canvas>();
        // The converter is handed over before a test assigns a text, so the localised node can
        // already resolve its keys when a view first reads it.
        localised->text.Initialise(Ref<Kestrune::ILocalisationConverter>(converter.TryGet()));
    }

    /// A populator on a new inactive label of that class (authored text `authored`).
    template <typename TView, typename TLabel>
    Ref<TView> Make(const std::string& authored) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Label");
        // Set-up checks the view's references once it becomes active. Keeping the object inactive
        // leaves the test time to assign the node and the display settings first; on an active
        // object the view would be set up without them.
        object->SetActive(false);
        const Ref<Engine::UI::RectTransform> rect = object->AddComponent<Engine::UI::RectTransform>();
        rect->SetParent(canvas->rectTransform(), false);
        rect->SetSizeDelta(Engine::Vector2(2000, 200));
        const Ref<TLabel> label = object->AddComponent<TLabel>();
        label->SetText(authored);
        // This is the authored colour, which the styling test expects back once the node's colour
        // is unset.
        label->SetColor(grey);
        const Ref<TView> view = object->AddComponent<TView>();
        view->text = label;
        return view;
    }
    // Binds the view to the fixture's shared raw node and returns it still inactive, so delay,
    // rate and prefix can be set before the first frame. A second call in one test would overwrite
    // the text of the first view, since both read the same node.
    Ref<UiRawRichTextPopulator> MakeRaw(const std::string& text, UiRichTextDisplayMode mode = UiRichTextDisplayMode::None) {
        const Ref<UiRawRichTextPopulator> view = Make<UiRawRichTextPopulator, Engine::UI::RichText>("Authored");
        view->textData = raw;
        view->displayMode = mode;
        raw->text.SetValue(text);
        return view;
    }
    static std::shared_ptr<Kestrune::LocalisationString> Localised(const std::string& key) { return std::make_shared<Kestrune::LocalisationString>(key); }
    static void Frame() { Engine::Application::Step(kFrame); }
    static void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }

    // Members are built in declaration order and destroyed in reverse. The registry scope and the
    // engine must therefore stay above the nodes and the converter, whose initialisers call
    // CreateInstance.
    Engine::Registry::Scope scope{UiTesting::RegistryWith<&AddTextPopulatorTestTypes>()};
    Engine::TestEngine engine;
    Ref<Engine::UI::Canvas> canvas;
    Ref<UiDataStorageNodeRawText> raw = Engine::DataObject::CreateInstance<UiDataStorageNodeRawText>();
    Ref<UiDataStorageNodeText> localised = Engine::DataObject::CreateInstance<UiDataStorageNodeText>();
    Ref<EchoConverter> converter = Engine::DataObject::CreateInstance<EchoConverter>();
    const Colour grey{0.5f, 0.5f, 0.5f, 1.0f};
    const Colour gold{1.0f, 0.8f, 0.0f, 1.0f};
};

// Follows one text through its stages: "gate {number}" becomes "gate b12", the prefix makes it "to
// gate b12", and the case mode turns the whole into capitals. The second half checks that the
// node's styling only overlays the authored values.
TEST_F(TextPopulatorTest, ShowsTheFormattedTextInItsCaseWithTheNodesStyling) {
    const auto view = Make<Kestrune::Ui::UiRichTextPopulator, Engine::UI::RichText>("Authored");
    view->textData = localised;
    view->mode = UiTextPopulatorCommon::DisplayMode::UpperCase;
    localised->text.SetValue(Localised("gate {number}"));
    localised->prefix.SetValue("to ");
    const Ref<UiDataStorageNodeRawText> number = Engine::DataObject::CreateInstance<UiDataStorageNodeRawText>();
    // The identifier has to match the name between the braces for this node's text to take the
    // placeholder's place.
    number->identifier = "number";
    number->text.SetValue("b12");
    localised->substitutionList = {number};
    localised->colour.SetValue(gold);
    localised->fontSize.SetValue(30);
    localised->fontScale.SetValue(1.25f);
    const Ref<Engine::UI::RichText> label = view->text;
    view->sceneObject()->SetActive(true);
    Frame();
    EXPECT_EQ(label->text(), "TO GATE B12") << "the case applies after substitutions and prefix";
    EXPECT_EQ(label->color(), gold);
    EXPECT_EQ(label->fontSize(), 37.0f) << "30 x 1.25 with the fraction dropped";

    localised->colour.Unset();
    localised->fontSize.Unset();
    localised->fontScale.Unset();
    Frame();
    EXPECT_EQ(label->color(), grey) << "unassigned values show the label as authored";
    // Make assigns no size, so 36 is the label's own. Getting it back shows that the view
    // remembers the authored size and does not take the earlier 37 for it.
    EXPECT_EQ(label->fontSize(), 36.0f);

    // Auto-sizing is switched on while the view is running, so the view has to look at it again
    // when a new size arrives and not only at set-up.
    label->SetEnableAutoSizing(true);
    localised->fontSize.SetValue(50);
    Frame();
    EXPECT_EQ(label->fontSize(), 36.0f) << "an auto-sized label keeps its own size";
    Engine::Object::DestroyImmediate(view->sceneObject());
}

TEST_F(TextPopulatorTest, AScaledLabelsTargetSizeIsTheDefaultAndReceivesTheNodesSize) {
    const auto view = Make<UiRawRichTextPopulator, Kestrune::Ui::ScaledRichText>("Authored");
    const auto label = view->text.As<Kestrune::Ui::ScaledRichText>();
    // Set before activation, because set-up takes this value as the default size that is used
    // while the node assigns none.
    label->targetFontSize = 24;
    view->textData = raw;
    raw->text.SetValue("Scaled");
    view->sceneObject()->SetActive(true);
    Frame();
    EXPECT_EQ(view->fontSize->Default(), 24.0f);
    EXPECT_EQ(label->targetFontSize, 24.0f);
    // Only the scale is assigned, so it multiplies the default: 24 x 2 = 48, written to the target
    // size and not to the label's plain font size.
    raw->fontScale.SetValue(2.0f);
    Frame();
    EXPECT_EQ(label->targetFontSize, 48.0f);
    Engine::Object::DestroyImmediate(view->sceneObject());
}

TEST_F(TextPopulatorTest, CharactersAppearAtTheRateAfterTheDelay) {
    const std::string forty(40, 'x');
    const auto view = MakeRaw(forty, UiRichTextDisplayMode::Characters);
    // Half a second is exactly eight frames of 1/16 s, so the first characters are due on the
    // ninth frame after the text's arrival.
    view->displayDelay = 0.5f;
    view->sceneObject()->SetActive(true);
    Frame(); // the text arrives
    const Ref<Engine::UI::RichText> label = view->text;
    struct Row {
        int frames;
        int visible;
    };
    // Eight frames of 1/16 s wait out the delay; then 1.25 characters a frame, rounded up.
    int done = 0;
    // The frame numbers are running totals, so each row steps only the difference from the row
    // before. Ten frames leave two after the delay, 2 x 1.25 = 2.5, shown as 3; 39 frames leave
    // 31, giving 38.75, shown as 39. The rate is the view's default of 20 characters a second.
    for (const Row& row : std::vector<Row>{{1, 0}, {8, 0}, {9, 2}, {10, 3}, {39, 39}, {40, 40}}) {
        Frames(row.frames - done);
        done = row.frames;
        EXPECT_EQ(label->maxVisibleCharacters(), row.visible) << row.frames << " frames after the text arrived";
    }

    raw->text.SetValue(forty);
    Frame();
    // A lower bound is enough here, since a count may run past the end of the text, as the words
    // test shows.
    EXPECT_GE(label->maxVisibleCharacters(), 40) << "the same text again does not restart";
    raw->text.SetValue("another text");
    Frame();
    EXPECT_EQ(label->maxVisibleCharacters(), 0) << "a different text restarts hidden";
    // The restart arms the whole delay again, and the frame that brings the new text uses up none
    // of it.
    EXPECT_EQ(view->displayTimer, 0.5f);
    Engine::Object::DestroyImmediate(view->sceneObject());
}

TEST_F(TextPopulatorTest, WordsAppearOneStepAtATime) {
    const auto view = MakeRaw("one two three", UiRichTextDisplayMode::Words);
    view->displayRate = 16.0f; // one word a frame
    view->sceneObject()->SetActive(true);
    // The frame in which the text arrives only sets it and hides it; counting begins with the next
    // frame.
    Frame();
    const Ref<Engine::UI::RichText> label = view->text;
    EXPECT_EQ(label->text(), "one two three");
    EXPECT_EQ(label->maxVisibleWords(), 0);
    Frame();
    EXPECT_EQ(label->maxVisibleWords(), 1);
    Frame();
    EXPECT_EQ(label->maxVisibleWords(), 2);
    Engine::Time::SetTimeScale(0.0f);
    Frame();
    EXPECT_EQ(label->maxVisibleWords(), 3) << "the reveal runs on UI time, not on paused game time";
    // The step of 1.0 s is cut to 1/15 s, so the count grows by 16/15 to about 4.07 and rounds up
    // to 5. That is more than the three words, so the count is not held to the length of the text.
    Engine::Application::Step(1.0);
    EXPECT_EQ(label->maxVisibleWords(), 5) << "a long frame counts as 1/15 s: 3 + 16/15, rounded up";
    Engine::Object::DestroyImmediate(view->sceneObject());
}

// The label receives all three dots at once and the cycle only moves the number of visible
// characters. With seven letters that number runs 8, 9, 10 and then returns to 8, so the text
// itself need not change between steps.
TEST_F(TextPopulatorTest, TheEllipsisCyclesItsDotsForAsLongAsTheTextStays) {
    const auto view = MakeRaw("Airport", UiRichTextDisplayMode::Ellipses);
    view->displayRate = 16.0f; // one step a frame
    view->sceneObject()->SetActive(true);
    Frame();
    const Ref<Engine::UI::RichText> label = view->text;
    EXPECT_EQ(label->text(), "Airport...");
    std::vector<int> visible{label->maxVisibleCharacters()};
    for (int i = 0; i < 6; ++i) {
        Frame();
        visible.push_back(label->maxVisibleCharacters());
    }
    EXPECT_EQ(visible, (std::vector<int>{8, 9, 10, 8, 9, 10, 8})) << "seven letters and one, two, three dots";

    // Far into a long wait the dots still cycle (a count that grew without bound would freeze them).
    view->displayCount = 99997.0f;
    // The count was just set to 99997, which leaves 1 when divided by three. One step makes that
    // 2, so the first frame shows 7 + 1 + 2 = 10 characters, and the next one wraps to 8.
    visible.clear();
    for (int i = 0; i < 4; ++i) {
        Frame();
        visible.push_back(label->maxVisibleCharacters());
    }
    EXPECT_EQ(visible, (std::vector<int>{10, 8, 9, 10}));
    // The wrapped count is stored back, not just used for display. A float that kept growing would
    // at some point be too large for a small step to change it.
    EXPECT_LT(view->displayCount, 3.0f);
    Engine::Object::DestroyImmediate(view->sceneObject());
}

TEST_F(TextPopulatorTest, RawTextsFromOutsideCannotStyleTheLabel) {
    const auto view = MakeRaw("<b>Bob</b>");
    raw->prefix.SetValue("<color=#ffcc00>");
    view->sceneObject()->SetActive(true);
    Frame();
    const Ref<Engine::UI::RichText> label = view->text;
    // A zero-width non-joiner goes in behind each "<" of the raw text, so the label no longer
    // recognises a tag there. The prefix is joined on without that treatment.
    EXPECT_EQ(label->text(), "<color=#ffcc00><\u200Cb>Bob<\u200C/b>") << "the authored prefix keeps its markup";
    std::u32string shown;
    bool anyBold = false;
    const Engine::UI::TextInfo& info = label->textInfo();
    // Reads the characters the label laid out, not its source string. The non-joiners are skipped
    // because they have no visible form, and one bold character would be enough to set the flag.
    for (std::int32_t i = 0; i < info.characterCount; ++i) {
        if (info.characterInfo[static_cast<std::size_t>(i)].character != U'\u200C') shown += info.characterInfo[static_cast<std::size_t>(i)].character;
        anyBold = anyBold || (info.characterInfo[static_cast<std::size_t>(i)].style & Engine::UI::FontStyles::Bold) != Engine::UI::FontStyles::Normal;
    }
    // The colour tag of the prefix does not appear among the characters, which shows it was taken
    // as markup while the raw text's tags were not.
    EXPECT_EQ(shown, U"<b>Bob</b>") << "the player's tags are shown as typed";
    EXPECT_FALSE(anyBold);
    EXPECT_EQ(UiTextPopulatorCommon::EscapeMarkup("no tags here"), "no tags here");
    Engine::Object::DestroyImmediate(view->sceneObject());
}

TEST_F(TextPopulatorTest, AnUnknownCaseModeShowsTheTextAsItIsAndIsReportedOnce) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    const auto view = MakeRaw("Gate 7");
    // The value 5 is forced in by a cast because the view supports no such mode. Three frames
    // follow, so a report made on each frame would show up as extra log entries.
    view->mode = static_cast<UiTextPopulatorCommon::DisplayMode>(5);
    view->sceneObject()->SetActive(true);
    Frames(3);
    EXPECT_EQ(view->text->text(), "Gate 7");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Error: Unsupported display mode: 5"});
    Engine::Object::DestroyImmediate(view->sceneObject());
}

// Covers a node of the wrong type, a null node on a running view, and set-up without a node or
// without a label. Only the last two disable the view; the null node merely stops the updates.
TEST_F(TextPopulatorTest, RegisterRefusesAnotherNodeTypeAndSetUpNeedsLabelAndNode) {
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    const auto view = MakeRaw("x");
    TestSupport::ExpectThrows<Engine::InvalidCastException>(
        [&] { view->Register(localised); },
        "Unable to cast object of type 'Kestrune.Ui.UiDataStorageNodeText' to type 'Kestrune.Ui.UiDataStorageNodeRawText'.");
    EXPECT_EQ(view->textData, raw) << "a refused node leaves the binding";
    view->sceneObject()->SetActive(true);
    Frame();
    view->Register(nullptr);
    Frame();
    EXPECT_EQ(view->text->text(), "x") << "a populator left without a node keeps its label";

    // Here the label is present and the node is not, while the next view has it the other way
    // round, so each warning can name only one reference.
    const auto unbound = Make<UiRawRichTextPopulator, Engine::UI::RichText>("Authored");
    unbound->sceneObject()->SetActive(true);
    Frame();
    EXPECT_FALSE(unbound->enabled()) << "no node: set-up fails";
    EXPECT_EQ(unbound->text->text(), "Authored");

    const auto plain = Make<Kestrune::Ui::UiRawTextPopulator, Engine::UI::Text>("Authored");
    plain->textData = raw;
    plain->text = nullptr;
    plain->sceneObject()->SetActive(true);
    Frame();
    EXPECT_FALSE(plain->enabled()) << "no label: set-up fails";
    // The whole list is compared, so it also proves that the refused node and the null node logged
    // nothing.
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{
                               "Warning: UiRawRichTextPopulator on 'Label' is disabled: its set-up failed, missing reference 'textData'",
                               "Warning: UiRawTextPopulator on 'Label' is disabled: its set-up failed, missing reference 'text'"}));
}

TEST_F(TextPopulatorTest, TheTypewriterTypesWholeCharactersOneFrameAtATime) {
    const auto view = Make<Kestrune::Ui::UiTypewriteTextPopulator, Engine::UI::Text>("Authored");
    view->textData = localised;
    view->letterPause = 0.1f;
    // Seven characters in ten bytes: the accented letter takes two and the aeroplane three. Typing
    // byte by byte would pass through broken states.
    const std::string full = "H\xC3\xA9llo \xE2\x9C\x88"; // "Héllo ✈"
    localised->text.SetValue(Localised(full));
    view->sceneObject()->SetActive(true);
    const Ref<Engine::UI::Text> label = view->text;
    std::vector<std::string> states;
    // Records a state only when the label changes, since a pause of 0.1 s spans more than one
    // frame. The limit of 200 frames ends the loop if the text is never completed, and the
    // assertion below then fails.
    for (int i = 0; i < 200 && (states.empty() || states.back() != full); ++i) {
        Frame();
        if (states.empty() || states.back() != label->text()) states.push_back(label->text());
    }
    ASSERT_EQ(states.back(), full);
    EXPECT_EQ(states.front(), "");
    EXPECT_EQ(states.size(), 8u) << "empty, then one state per character of seven";
    for (const std::string& state : states) {
        EXPECT_EQ(full.compare(0, state.size(), state), 0) << state;
        if (state.size() < full.size()) {
            // In UTF-8 a continuation byte has the top bits 10, so masking it with 0xC0 gives
            // 0x80. After "H" the next byte is 0xC3, which gives 0xC0 and is a valid cut; a cut
            // after 0xC3 would meet 0xA9, which gives 0x80.
            EXPECT_NE(static_cast<unsigned char>(full[state.size()]) & 0xC0u, 0x80u) << "cut inside a character: " << state;
        }
    }

    localised->text.SetValue(Localised("Boarding"));
    Frame();
    EXPECT_EQ(label->text(), "") << "a new text starts from nothing";
    // The typewriter is absent when there is nothing to type, so it is checked before it is
    // dereferenced.
    ASSERT_TRUE(view->typewrite);
    EXPECT_EQ(view->typewrite->FullText(), "Boarding");

    localised->text.SetValue(Localised(""));
    Frame();
    EXPECT_EQ(label->text(), "");
    EXPECT_FALSE(view->typewrite) << "an empty text stops the typewriter";
    // Five frames are about 0.31 s, longer than three letter pauses, so a typewriter still working
    // on "Boarding" would have written something by now.
    Frames(5);
    EXPECT_EQ(label->text(), "");
    Engine::Object::DestroyImmediate(view->sceneObject());
}

// A negative pause skips typing, but the case mode still applies to the text. A pause of zero is
// different: the next test sees it type over several frames.
TEST_F(TextPopulatorTest, ANegativeLetterPauseShowsTheWholeTextAtOnce) {
    const auto view = Make<Kestrune::Ui::UiTypewriteTextPopulator, Engine::UI::Text>("Authored");
    view->textData = localised;
    view->letterPause = -1.0f;
    view->mode = UiTextPopulatorCommon::DisplayMode::LowerCase;
    localised->text.SetValue(Localised("Final Call"));
    view->sceneObject()->SetActive(true);
    Frame();
    EXPECT_EQ(view->text->text(), "final call");
    Engine::Object::DestroyImmediate(view->sceneObject());
}

TEST_F(TextPopulatorTest, TheTypewriterFinishesATextInterruptedByDeactivation) {
    const auto view = Make<Kestrune::Ui::UiTypewriteTextPopulator, Engine::UI::Text>("Authored");
    view->textData = localised;
    view->letterPause = 0.0f;
    localised->text.SetValue(Localised("Gate closed"));
    view->sceneObject()->SetActive(true);
    Frames(3);
    const std::string partial = view->text->text();
    // Proves that the text really was cut short after three frames. Otherwise the final check
    // would pass without any interruption.
    ASSERT_LT(partial.size(), std::string("Gate closed").size());
    // No frame runs between the two calls, so the view must resume through activation itself. The
    // 20 frames after it are more than the eleven characters need.
    view->sceneObject()->SetActive(false);
    view->sceneObject()->SetActive(true);
    Frames(20);
    EXPECT_EQ(view->text->text(), "Gate closed");
    Engine::Object::DestroyImmediate(view->sceneObject());
}

} // namespace
