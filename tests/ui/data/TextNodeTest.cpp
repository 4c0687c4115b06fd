// Text nodes: placeholders filled from other nodes (and what stays as written), prefix, suffix and
// bypassFormatting, the older substitution lists, the version text and a change of language.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/lang/Exception.h"
#include "engine/platform/AndroidBridge.h"
#include "framework/services/application/ApplicationInfo.h"
#include "support/ExpectThrow.h"
#include "ui/data/UiDataFixture.h"
#include "ui/data/UiDataStorageNodeApplicationNameText.h"
#include "ui/data/UiDataStorageNodeLocalisationValue.h"
#include "ui/data/UiDataStorageNodeRawText.h"
#include "ui/data/UiDataStorageNodeStringValue.h"
#include "ui/data/UiDataStorageNodeText.h"
#include "ui/data/UiDataStorageNodeVersionText.h"

namespace {

using namespace UiDataTesting;
using Kestrune::Ui::UiDataStorageNodeApplicationNameText;
using Kestrune::Ui::UiDataStorageNodeLocalisationValue;
using Kestrune::Ui::UiDataStorageNodeRawText;
using Kestrune::Ui::UiDataStorageNodeStringValue;
using Kestrune::Ui::UiDataStorageNodeText;
using Kestrune::Ui::UiDataStorageNodeVersionText;

// Feeds templates to text nodes and compares the text that comes out. Format replaces each
// {identifier} with the formatted text of the first matching node in the substitution list, then
// adds prefix and suffix; with bypassFormatting it returns its argument untouched. AssignedText
// gives the node's own text, which localised nodes translate and version nodes compute. Most tests
// need no initialised asset, but the language test does, because the node learns of a change
// through its manager. ApplicationText adds control over the process-wide platform values.
class TextNode : public UiDataTest {
protected:
    Engine::Ref<TestAsset> asset = Engine::DataObject::CreateInstance<TestAsset>();

    // Assigns the text even when it is "". A test that needs a node with no text assigned authors
    // it directly instead.
    Engine::Ref<UiDataStorageNodeRawText> Raw(const std::string& identifier, const std::string& text) {
        Engine::Ref<UiDataStorageNodeRawText> node = asset->Author<UiDataStorageNodeRawText>(identifier);
        node->text.SetValue(text);
        return node;
    }
    // Turns a reference to any node type into one to the base type, so that a braced list can mix
    // sources of different types.
    static Engine::Ref<UiDataStorageNode> Entry(const Engine::Ref<UiDataStorageNode>& node) { return node; }
};

TEST_F(TextNode, PlaceholdersTakeTheFormattedTextOfTheirSourceOrStayAsWritten) {
    const Engine::Ref<UiDataStorageNodeRawText> label = Raw("label", "");
    const Engine::Ref<UiDataStorageNodeRawText> count = Raw("count", "12");
    const Engine::Ref<UiDataStorageNodeRawText> price = Raw("price", "5");
    // The prefix belongs to the source, so it must show up inside the label's text: "{price}"
    // becomes "$5".
    price->prefix.SetValue("$");
    // No text is ever assigned here, which makes the node known by name but without a value to
    // give.
    const Engine::Ref<UiDataStorageNodeRawText> empty = asset->Author<UiDataStorageNodeRawText>("empty");
    const Engine::Ref<UiDataStorageNodeStringValue> unit = asset->Author<UiDataStorageNodeStringValue>("unit");
    unit->value = "kg";
    label->substitutionList = {Entry(count), Entry(price), Entry(empty), Entry(unit)};
    struct Row {
        const char* name;
        const char* text;
        const char* shown;
    };
    // An identifier reaches from the opening brace to the first closing one. In "{a{count}" it is
    // therefore "a{count", which no source answers to, and the whole piece stays. A placeholder
    // that cannot be filled keeps its braces, so a missing source is visible in the text.
    const Row rows[] = {
        {"WordsAroundAPlaceholder", "You have {count} planes", "You have 12 planes"},
        {"UnknownSourceStays", "a {missing} b", "a {missing} b"},
        {"UnassignedSourceStays", "a {empty} b", "a {empty} b"},
        {"NeighboursBothFilled", "{count}{unit}", "12kg"},
        {"SourceFormatsItsOwnText", "costs {price}", "costs $5"},
        {"IdentifierIsCaseSensitive", "{Count}", "{Count}"},
        {"IdentifierRunsToTheFirstClosingBrace", "{a{count}", "{a{count}"},
        {"UnclosedBraceKeepsTheRest", "{count} and {count", "12 and {count"},
        {"LoneOpeningBrace", "{", "{"},
        {"EmptyIdentifier", "x{}y", "x{}y"},
        {"NoBrace", "plain", "plain"},
        {"Empty", "", ""},
    };
    // The template is the argument. The label's own text is empty and plays no part.
    for (const Row& row : rows) EXPECT_EQ(label->Format(row.text), row.shown) << row.name;
}

TEST_F(TextNode, PrefixAndSuffixWrapTheResultWhileAssignedAndBypassReturnsTheTextAsIs) {
    const Engine::Ref<UiDataStorageNodeRawText> count = Raw("count", "3");
    struct Row {
        const char* name;
        // Null leaves the prefix unassigned, while "" assigns an empty one; the rows keep the two
        // cases apart.
        const char* prefix; // null: unassigned
        const char* suffix;
        bool bypass;
        const char* shown;
    };
    const Row rows[] = {
        {"Neither", nullptr, nullptr, false, "x3"},
        {"PrefixOnly", "<", nullptr, false, "<x3"},
        {"SuffixOnly", nullptr, ">", false, "x3>"},
        {"Both", "<", ">", false, "<x3>"},
        {"EmptyPrefixIsAssigned", "", ">", false, "x3>"},
        {"BypassSkipsEverything", "<", ">", true, "x{count}"},
    };
    for (const Row& row : rows) {
        // Each row gets a new node, so a prefix or suffix from one row cannot carry over to the
        // next.
        const Engine::Ref<UiDataStorageNodeRawText> label = Raw(row.name, "");
        label->substitutionList = {Entry(count)};
        if (row.prefix != nullptr) label->prefix.SetValue(row.prefix);
        if (row.suffix != nullptr) label->suffix.SetValue(row.suffix);
        label->bypassFormatting = row.bypass;
        EXPECT_EQ(label->Format("x{count}"), row.shown) << row.name;
    }
    // A text without a placeholder still gets its prefix.
    const Engine::Ref<UiDataStorageNodeRawText> plain = Raw("plain", "");
    // This node has no substitution list at all, so the prefix cannot depend on a replacement
    // having taken place.
    plain->prefix.SetValue("+");
    EXPECT_EQ(plain->Format("1"), "+1");
}

TEST_F(TextNode, SourcesThatNameEachOtherStopAtTheDepthLimit) {
    const Engine::Ref<UiDataStorageNodeRawText> ping = Raw("ping", "p{pong}");
    const Engine::Ref<UiDataStorageNodeRawText> pong = Raw("pong", "q{ping}");
    ping->substitutionList = {Entry(pong)};
    pong->substitutionList = {Entry(ping)};
    std::string expected;
    // Each level adds the letter of the node it enters, starting with pong's q. A limit of 2 would
    // give "qp{pong}" and a limit of 3 "qpq{ping}". The placeholder met at the limit is left as
    // written, and its name depends on whether the limit is even or odd. The expectation is built
    // from the constant, so changing the limit does not break the test.
    for (int level = 0; level < Kestrune::Ui::UiDataStorageNodeTextCommon::MaxSubstitutionDepth; ++level) expected += level % 2 == 0 ? "q" : "p";
    expected += Kestrune::Ui::UiDataStorageNodeTextCommon::MaxSubstitutionDepth % 2 == 0 ? "{pong}" : "{ping}";
    EXPECT_EQ(ping->Format("{pong}"), expected);
    // A node naming itself ends the same way.
    const Engine::Ref<UiDataStorageNodeRawText> self = Raw("self", "[{self}]");
    self->substitutionList = {Entry(self)};
    const std::size_t depth = Kestrune::Ui::UiDataStorageNodeTextCommon::MaxSubstitutionDepth;
    // Text stands on both sides of the placeholder here, so each level wraps the one inside: a
    // limit of 2 would give "[[{self}]]".
    EXPECT_EQ(self->Format("{self}"), std::string(depth, '[') + "{self}" + std::string(depth, ']'));
}

TEST_F(TextNode, NullEntriesAreSkippedAndAnEntryThatIsNoSourceFailsTheLookup) {
    const Engine::Ref<UiDataStorageNodeRawText> count = Raw("count", "7");
    const Engine::Ref<UiDataStorageNodeRawText> label = Raw("label", "");
    // The null stands first, so the lookup has to pass over it to reach count.
    label->substitutionList = {Engine::Ref<UiDataStorageNode>(), Entry(count)};
    EXPECT_EQ(label->Format("n={count}"), "n=7");
    const Engine::Ref<Label> notASource = asset->Author<Label>("label2");
    // Again placed in front of the match: the lookup walks the list in order and meets the
    // unsuitable entry before count.
    label->substitutionList = {Entry(notASource), Entry(count)};
    // The list is not searched until a placeholder asks for it, so a wrong entry goes unnoticed in
    // plain text.
    EXPECT_EQ(label->Format("no placeholder"), "no placeholder");
    TestSupport::ExpectThrows<Engine::InvalidCastException>(
        [&] { label->Format("{count}"); },
        "Unable to cast object of type 'Test.Label' to type 'Kestrune.Ui.IUiDataStorageTextSubstitution'.");
}

TEST_F(TextNode, OlderSubstitutionListsAreFoldedInAfterTheCurrentOne) {
    const Engine::Ref<UiDataStorageNodeRawText> first = Raw("a", "text");
    // Shares the identifier "a" with the raw text node, so the order after folding decides which
    // of the two answers.
    const Engine::Ref<UiDataStorageNodeStringValue> second = asset->Author<UiDataStorageNodeStringValue>("a");
    second->value = "string";
    const Engine::Ref<UiDataStorageNodeStringValue> unit = asset->Author<UiDataStorageNodeStringValue>("unit");
    unit->value = "kg";
    const Engine::Ref<UiDataStorageNodeLocalisationValue> word = asset->Author<UiDataStorageNodeLocalisationValue>("word");
    word->value = std::make_shared<Kestrune::LocalisationString>("loc_word");
    const Engine::Ref<UiDataStorageNodeRawText> label = Raw("label", "");
    label->substitutionTextList = {first};
    label->substitutionStringList = {second, unit};
    label->substitutionLocalisationList = {word};
    // Called by hand in place of a load from disk. It moves the entries of the three older lists,
    // 1 + 2 + 1, into the current one and leaves the old ones empty.
    label->OnAfterDeserialise();
    EXPECT_TRUE(label->substitutionTextList.empty());
    EXPECT_TRUE(label->substitutionStringList.empty());
    EXPECT_TRUE(label->substitutionLocalisationList.empty());
    ASSERT_EQ(label->substitutionList.size(), 4u);
    // The first entry answering to an identifier wins.
    EXPECT_EQ(label->Format("{a} {unit} {word}"), "text kg *loc_word");
}

TEST_F(TextNode, LocalisedTextTranslatesAgainAfterALanguageChange) {
    const Engine::Ref<UiDataStorageNodeText> title = asset->Author<UiDataStorageNodeText>("title");
    title->text.constantValue = std::make_shared<Kestrune::LocalisationString>("loc_title");
    // The value and its flag are written separately here, as authored data, instead of through
    // SetValue.
    title->text.constantValueSet = true;
    Engine::Ref<TestConverter> converter;
    // The converter is handed back through the pointer, so the test can switch its language
    // without the manager being told.
    const Engine::Ref<TestUiManager> manager = ManagerSpeaking("en", &converter);
    asset->Initialise(manager);
    EXPECT_EQ(title->Format(title->AssignedText()), "en:loc_title");
    converter->language = "fr";
    // Cached until the manager reports the change.
    EXPECT_EQ(title->AssignedText(), "en:loc_title");
    manager->LanguageChanged();
    // The reported change makes the node translate its key afresh, now with the converter's new
    // language.
    EXPECT_EQ(title->AssignedText(), "fr:loc_title");

    // After shutdown the node no longer follows the manager.
    asset->Shutdown();
    converter->language = "de";
    manager->LanguageChanged();
    // The text of the last translation stays readable after shutdown; it is neither cleared nor
    // translated to "de".
    EXPECT_EQ(title->AssignedText(), "fr:loc_title");
}

// The bridge and ApplicationInfo hold static state shared by the whole process. Both are reset
// before and after each test, so that no version or forced failure leaks into another one.
class ApplicationText : public TextNode {
protected:
    ApplicationText() {
        Engine::AndroidBridge::ResetToDefaults();
        Kestrune::ApplicationInfo::ResetForTesting();
        // Must follow the reset, which would put the default version back.
        Engine::AndroidBridge::SetApplicationVersion("2.0.1");
    }
    ~ApplicationText() override {
        Engine::AndroidBridge::ResetToDefaults();
        Kestrune::ApplicationInfo::ResetForTesting();
    }
};

TEST_F(ApplicationText, VersionTextShowsVersionBuildNumberAndSuffixAndIgnoresTheTextItIsGiven) {
    Engine::AndroidBridge::SetVersionCode(57);
    const Engine::Ref<UiDataStorageNodeVersionText> version = asset->Author<UiDataStorageNodeVersionText>("version");
    EXPECT_TRUE(version->Assigned());
    // The build number is appended to the version as a further part: "2.0.1" and 57.
    EXPECT_EQ(version->Format("ignored"), "2.0.1.57");
    version->prefix.SetValue("v");
    EXPECT_EQ(version->Format("ignored"), "v2.0.1.57");

    const Engine::Ref<HashedVersion> hashed = asset->Author<HashedVersion>("hashed");
    hashed->hash = "ab12";
    EXPECT_EQ(hashed->AssignedText(), "2.0.1.57.ab12");
    // An empty hash adds nothing, not even its separating dot.
    hashed->hash.clear();
    EXPECT_EQ(hashed->AssignedText(), "2.0.1.57");

    // With bypassFormatting the raw text stands in for the computed one.
    version->text.SetValue("dev");
    version->bypassFormatting = true;
    EXPECT_EQ(version->AssignedText(), "dev");
    // Under the bypass the two calls differ: AssignedText gives the raw text, while Format returns
    // its argument and leaves out the "v" prefix.
    EXPECT_EQ(version->Format("as given"), "as given");

    // Reset before the failure is switched on, so that no build number kept from the checks above
    // can answer in its place.
    Kestrune::ApplicationInfo::ResetForTesting();
    Engine::AndroidBridge::SetFailing(Engine::AndroidBridge::Call::VersionCode);
    version->bypassFormatting = false;
    // Removed so that the last check sees the bare version text.
    version->prefix.Unset();
    // A build number that cannot be read is left out along with its dot, and the failure does not
    // reach the caller.
    EXPECT_EQ(version->Format(""), "2.0.1");
}

TEST_F(ApplicationText, ApplicationNameTextShowsTheProductName) {
    const Engine::Ref<UiDataStorageNodeApplicationNameText> name = asset->Author<UiDataStorageNodeApplicationNameText>("name");
    name->suffix.SetValue("!");
    // The expected name is taken from the bridge, so the test does not depend on what the default
    // product name is.
    EXPECT_EQ(name->Format("ignored"), Engine::AndroidBridge::ApplicationProductName() + "!");
    name->text.SetValue("raw");
    name->bypassFormatting = true;
    // The raw text replaces the product name, and the suffix is not part of AssignedText.
    EXPECT_EQ(name->AssignedText(), "raw");
}

} // namespace
