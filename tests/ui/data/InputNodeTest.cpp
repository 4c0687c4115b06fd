// Input, text-entry and URL button nodes: the input node's change and completion reports and its
// one-shot focus request, the text entry's placeholder and entered text, and the URL button's link
// text, title and press.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/platform/UrlLauncher.h"
#include "framework/services/localisation/LocalisationString.h"
#include "support/ExpectThrow.h"
#include "ui/data/UiDataFixture.h"
#include "ui/data/UiDataStorageNodeInput.h"
#include "ui/data/UiDataStorageNodeInputContentTypeValue.h"
#include "ui/data/UiDataStorageNodeLocalisationValue.h"
#include "ui/data/UiDataStorageNodeRawText.h"
#include "ui/data/UiDataStorageNodeTextEntryButton.h"
#include "ui/data/UiDataStorageNodeUrlButton.h"

namespace {

using namespace UiDataTesting;
using Kestrune::Ui::UiDataStorageNodeInput;
using Kestrune::Ui::UiDataStorageNodeLocalisationValue;
using Kestrune::Ui::UiDataStorageNodeUrlButton;
using Strings = std::vector<std::string>;

// The expected texts that begin with "en:" have been localised with the converter installed here;
// keys and links that were not localised appear without it.
class InputTest : public RunningUiManagerTest {
protected:
    void SetUp() override {
        RunningUiManagerTest::SetUp();
        // The list of opened links is static, so it is cleared before and after each test. The
        // test that counts them depends on starting from none.
        Engine::UrlLauncher::ResetToDefaults();
        converter = Engine::DataObject::CreateInstance<TestConverter>();
        // Installed before any test initialises its asset, because the text entry already fills in
        // its localised placeholder during initialisation.
        manager->converter = converter;
    }
    void TearDown() override { Engine::UrlLauncher::ResetToDefaults(); }

    /// A localised text node whose authored key is `key` (unused when empty).
    Engine::Ref<UiDataStorageNodeLocalisationValue> Localised(const std::string& identifier, const std::string& key) {
        const Engine::Ref<UiDataStorageNodeLocalisationValue> node = asset->Author<UiDataStorageNodeLocalisationValue>(identifier);
        node->value->SetKey(key);
        // An empty key leaves the node in place but unused, so tests can tell a text that gives no
        // value from a reference that is missing.
        node->used = !key.empty();
        return node;
    }

    Engine::Ref<TestConverter> converter;
    Strings log;
};

TEST_F(InputTest, TheInputNodeReportsChangesAndCompletionAndLeavesItsValueToSubscribers) {
    const auto input = asset->Author<UiDataStorageNodeInput>("name");
    const auto sharedType = asset->Author<Kestrune::Ui::UiDataStorageNodeInputContentTypeValue>("emailType");
    sharedType->value = UiDataStorageNodeInput::ContentType::EmailAddress;
    input->contentType.referenceValue = sharedType;
    asset->Initialise(manager);
    input->stringValue.SetValue("old");
    // Nobody is subscribed yet: the report goes nowhere and does no harm, and it is not delivered
    // later either.
    input->OnChanged("a");
    input->StringValueHasChanged += [this](const std::string& text) { log.push_back("changed " + text); };
    input->InputHasCompleted += [this](const std::string& text) { log.push_back("complete " + text); };
    input->OnChanged("ab");
    input->OnChanged("abc");
    input->OnComplete("abc");
    EXPECT_EQ(log, (Strings{"changed ab", "changed abc", "complete abc"}));
    // The node only passes the typed text on. Storing it is left to a subscriber, and none here
    // does so.
    EXPECT_EQ(input->stringValue.Value(), "old");
    EXPECT_EQ(input->contentType.Value(), UiDataStorageNodeInput::ContentType::EmailAddress) << "through the shared node";

    input->Select();
    // The request is a flag and not a count, so the first AcquireSelected takes both requests and
    // the second finds none.
    input->Select();
    EXPECT_TRUE(input->AcquireSelected());
    EXPECT_FALSE(input->AcquireSelected()) << "two requests focus once";
}

TEST_F(InputTest, ATextEntryShowsThePlaceholderUntilTextIsEntered) {
    const auto entry = asset->Author<Kestrune::Ui::UiDataStorageNodeTextEntryButton>("entry");
    entry->unsetText = Localised("placeholder", "loc_enter_email");
    entry->displayText = asset->Author<Kestrune::Ui::UiDataStorageNodeRawText>("shown");
    asset->Initialise(manager);
    // Nothing has been typed yet: initialisation alone writes the localised placeholder into the
    // shown text.
    EXPECT_EQ(entry->displayText->text.Value(), "en:loc_enter_email");

    entry->changedAction += [this] { log.push_back("changed"); };
    entry->changedActionShared += [this](const Engine::Ref<Kestrune::Ui::UiDataStorageNodeTextEntryButton>& node) { log.push_back("shared " + node->identifier); };
    entry->changedActionWithValue += [this](const std::string& text) { log.push_back("value '" + text + "'"); };
    entry->OnChanged("me@example.com");
    EXPECT_EQ(entry->displayText->text.Value(), "me@example.com");
    // Empty text counts as nothing entered and brings the placeholder back, but the subscribers
    // are still told, with the empty string and not the placeholder.
    entry->OnChanged("");
    EXPECT_EQ(entry->displayText->text.Value(), "en:loc_enter_email") << "the placeholder again";
    EXPECT_EQ(log, (Strings{"changed", "shared entry", "value 'me@example.com'", "changed", "shared entry", "value ''"}));

    // Leaves typed text on display, so the check after the restart shows that initialisation puts
    // the placeholder back.
    entry->OnChanged("typed");
    asset->Shutdown();
    asset->Initialise(manager);
    EXPECT_EQ(entry->displayText->text.Value(), "en:loc_enter_email") << "reset at initialisation";
}

TEST_F(InputTest, ATextEntryWithoutAPlaceholderShowsTheEmptyText) {
    const auto entry = asset->Author<Kestrune::Ui::UiDataStorageNodeTextEntryButton>("entry");
    entry->displayText = asset->Author<Kestrune::Ui::UiDataStorageNodeRawText>("shown");
    const auto bare = asset->Author<Kestrune::Ui::UiDataStorageNodeTextEntryButton>("bare");
    asset->Initialise(manager);
    EXPECT_EQ(entry->displayText->text.Value(), "");
    // This entry has neither a placeholder nor a text node to write to; the change must pass
    // without an error.
    bare->OnChanged("nowhere to show it");
    EXPECT_EQ(entry->UnsetText(), "");
}

// Null means the button gets no text node, while an empty string gives it a node that is not used.
// Both display cases expect the plain link.
struct UrlRow {
    const char* name;
    const char* display; // key of the display text; null for none
    const char* title;   // key of the title text; null for none
    const char* expected;
};

class UrlText : public InputTest, public ::testing::WithParamInterface<UrlRow> {};

TEST_P(UrlText, FillsItsPlaceholders) {
    const auto button = asset->Author<UiDataStorageNodeUrlButton>("link");
    button->url = "https://example.com/privacy";
    // Text nodes are created and attached before the asset is initialised, and only where the row
    // names a key.
    if (GetParam().display != nullptr) button->displayText = Localised("display", GetParam().display);
    if (GetParam().title != nullptr) button->titleText = Localised("title", GetParam().title);
    asset->Initialise(manager);
    EXPECT_EQ(button->FormattedText(), GetParam().expected);
}

// The keys double as the format text, as the localised result is the key with "en:" in front. "See
// {title}, {title}" with the title "Privacy" gives "en:See en:Privacy, en:Privacy": display and
// title are localised separately, and every occurrence is filled. In the line-break row the open
// brace before "a" must not swallow the "{url}" on the next line. Unknown names and an unclosed
// brace stay as written.
INSTANTIATE_TEST_SUITE_P(
    UrlButton, UrlText,
    ::testing::Values(UrlRow{"NoDisplayText", nullptr, nullptr, "https://example.com/privacy"},
                      UrlRow{"UnassignedDisplayText", "", nullptr, "https://example.com/privacy"},
                      UrlRow{"SentenceEndingInTheLink", "Read it at {url}", nullptr, "en:Read it at https://example.com/privacy"},
                      UrlRow{"TitleFallsBackToTheUrl", "{title} ({url})", nullptr, "en:https://example.com/privacy (https://example.com/privacy)"},
                      UrlRow{"AssignedTitle", "See {title}, {title}", "Privacy", "en:See en:Privacy, en:Privacy"},
                      UrlRow{"OtherPlaceholdersStay", "{name} at {url}", nullptr, "en:{name} at https://example.com/privacy"},
                      UrlRow{"NoMatchAcrossALineBreak", "{a\n{url}", nullptr, "en:{a\nhttps://example.com/privacy"},
                      UrlRow{"UnclosedBrace", "open {url", nullptr, "en:open {url"}),
    [](const ::testing::TestParamInfo<UrlRow>& info) { return std::string(info.param.name); });

TEST_F(InputTest, AUrlButtonRaisesItsEventsAndOpensOnlyWhenAsked) {
    const auto button = asset->Author<UiDataStorageNodeUrlButton>("link");
    button->url = "https://example.com/terms";
    asset->Initialise(manager);
    // Without a title node the title is the link itself.
    EXPECT_EQ(button->Title(), "https://example.com/terms");
    button->pressedAction += [this] { log.push_back("pressed"); };
    button->pressedActionShared += [this](const Engine::Ref<UiDataStorageNodeUrlButton>& node) { log.push_back("shared " + node->identifier); };
    // Unlike a normal button's with-data event, this one carries the link and not the pointer
    // data.
    button->pressedActionWithData += [this](const std::string& url) { log.push_back("url " + url); };
    button->OnPressed(nullptr);
    EXPECT_EQ(log, (Strings{"pressed", "shared link", "url https://example.com/terms"}));
    EXPECT_TRUE(Engine::UrlLauncher::OpenedUrls().empty());

    button->openUrl = true;
    // Pressed again in the same frame, and the press still counts: only openUrl decides whether
    // the link is also opened.
    button->OnPressed(nullptr);
    EXPECT_EQ(Engine::UrlLauncher::OpenedUrls(), (Strings{"https://example.com/terms"}));
    button->url = "intent://settings";
    // The refusal reaches the caller as an exception, and the list of opened links keeps its
    // single entry.
    EXPECT_THROW(button->OnPressed(nullptr), Engine::ArgumentException) << "the platform opens web and mail links only";
    EXPECT_EQ(Engine::UrlLauncher::OpenedUrls().size(), 1u);
}

TEST_F(InputTest, ClonedEntriesFollowTheirClonedTextsAndKeepTheTitle) {
    const auto entry = asset->Author<Kestrune::Ui::UiDataStorageNodeTextEntryButton>("entry");
    const auto shown = asset->Author<Kestrune::Ui::UiDataStorageNodeRawText>("shown");
    entry->displayText = shown;
    const auto link = asset->Author<UiDataStorageNodeUrlButton>("link");
    const auto display = Localised("display", "{url}");
    const auto title = Localised("title", "Title");
    link->displayText = display;
    link->titleText = title;
    asset->Initialise(manager);

    UiDataStorageNode::ReferenceMap map;
    const auto shownClone = asset->AddNode<Kestrune::Ui::UiDataStorageNodeRawText>(map, shown, "row");
    // Each clone is entered in the map by hand. RemapReferences looks originals up there, so the
    // texts must be cloned and mapped before the nodes that refer to them are remapped.
    map.AddMapping(shown, shownClone);
    const auto displayClone = asset->AddNode<UiDataStorageNodeLocalisationValue>(map, display, "row");
    map.AddMapping(display, displayClone);
    const auto titleClone = asset->AddNode<UiDataStorageNodeLocalisationValue>(map, title, "row");
    map.AddMapping(title, titleClone);
    const auto entryClone = asset->AddNode<Kestrune::Ui::UiDataStorageNodeTextEntryButton>(map, entry, "row");
    const auto linkClone = asset->AddNode<UiDataStorageNodeUrlButton>(map, link, "row");
    entryClone->RemapReferences(map);
    linkClone->RemapReferences(map);
    EXPECT_EQ(entryClone->displayText, shownClone);
    EXPECT_EQ(linkClone->displayText, displayClone);
    // The map does hold a clone for the title, so this shows that the link passes it over on
    // purpose rather than for lack of a mapping.
    EXPECT_EQ(linkClone->titleText, title) << "the title keeps its authored reference";
}

} // namespace
