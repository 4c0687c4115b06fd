// Value nodes: what readers see through override and cancel, the localised colour by language, and
// the text value nodes as placeholder sources (the constant string's version and its error).

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/lang/Exception.h"
#include "engine/math/Colour.h"
#include "engine/platform/AndroidBridge.h"
#include "framework/services/application/ApplicationInfo.h"
#include "support/ExpectThrow.h"
#include "ui/data/UiDataFixture.h"
#include "ui/data/UiDataStorageNodeColourValue.h"
#include "ui/data/UiDataStorageNodeConstantStringValue.h"
#include "ui/data/UiDataStorageNodeIntegerValue.h"
#include "ui/data/UiDataStorageNodeLocalisationValue.h"
#include "ui/data/UiDataStorageNodeLocalisedColourValue.h"
#include "ui/data/UiDataStorageNodeStringValue.h"

namespace {

using namespace UiDataTesting;
using Kestrune::Ui::UiDataStorageNodeColourValue;
using Kestrune::Ui::UiDataStorageNodeConstantStringValue;
using Kestrune::Ui::UiDataStorageNodeIntegerValue;
using Kestrune::Ui::UiDataStorageNodeLocalisationValue;
using Kestrune::Ui::UiDataStorageNodeLocalisedColourValue;
using Kestrune::Ui::UiDataStorageNodeStringValue;

// Creates nodes in code and compares two views of them: what the node itself answers, and what a
// data value that refers to it reads. A reader takes the node's value while the node is assigned
// and its own constant otherwise. Nodes that depend on a language or a converter must be
// initialised through their asset first, with a manager that supplies both. The constant string
// tests work on static platform state instead and reset it around each test.
class ValueNode : public UiDataTest {
protected:
    Engine::Ref<TestAsset> asset = Engine::DataObject::CreateInstance<TestAsset>();
};

const Engine::Colour Red(1.0f, 0.0f, 0.0f, 1.0f);
const Engine::Colour Green(0.0f, 1.0f, 0.0f, 1.0f);
const Engine::Colour Blue(0.0f, 0.0f, 1.0f, 1.0f);
const Engine::Colour Grey(0.5f, 0.5f, 0.5f, 1.0f);
const Engine::Colour White(1.0f, 1.0f, 1.0f, 1.0f);

// Turns a colour into a word so that a failed comparison is readable. The comparison is for the
// five colours above; anything else becomes "other".
std::string Name(const Engine::Colour& colour) {
    if (colour == Red) return "red";
    if (colour == Green) return "green";
    if (colour == Blue) return "blue";
    if (colour == Grey) return "grey";
    if (colour == White) return "white";
    return "other";
}

TEST_F(ValueNode, ReadersSeeTheOverrideUntilCancelledAndTheirOwnConstantWhileTheNodeIsUnused) {
    struct Row {
        const char* name;
        bool used;
        int overrides; // 0 none, 1 one, 2 a second replacing the first
        bool cancel;
        bool assigned;
        std::int32_t read; // what a data value with the constant 1 reads
    };
    // Cancelling after two overrides gives the authored 10, not the earlier 20: overrides replace
    // one another and are not stacked. On an unused node an override counts as a value of its own,
    // and cancelling it returns the reader to its constant 1.
    const Row rows[] = {
        {"AuthoredValue", true, 0, false, true, 10},
        {"UnusedFallsBackToTheReadersConstant", false, 0, false, false, 1},
        {"OverrideWins", true, 1, false, true, 20},
        {"SecondOverrideReplacesTheFirst", true, 2, false, true, 30},
        {"OverrideAssignsAnUnusedNode", false, 1, false, true, 20},
        {"CancelRestoresTheAuthoredValue", true, 2, true, true, 10},
        {"CancelLeavesAnUnusedNodeUnassigned", false, 1, true, false, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const Engine::Ref<UiDataStorageNodeIntegerValue> node = asset->Author<UiDataStorageNodeIntegerValue>(row.name);
        node->value = 10;
        node->used = row.used;
        if (row.overrides >= 1) node->Override(20);
        if (row.overrides >= 2) node->Override(30);
        if (row.cancel) node->CancelOverride();
        UiDataStorageNode::IntegerValue first;
        UiDataStorageNode::IntegerValue second;
        // Two readers share the node, so that reading through one is shown to leave the value
        // unchanged for the other. The constant differs from all the node's values, which makes a
        // fallback recognisable.
        for (UiDataStorageNode::IntegerValue* reader : {&first, &second}) {
            reader->constantValue = 1;
            reader->constantValueSet = true;
            reader->referenceValue = node;
        }
        EXPECT_EQ(node->Assigned(), row.assigned);
        EXPECT_EQ(first.Value(), row.read);
        EXPECT_EQ(second.Value(), row.read);
    }
}

// The order is the entry for the language, then the shared reference, then the node's own colour.
// The first two also decide on their own whether the node is assigned: an unassigned one is not
// rescued by a later step that is.
TEST_F(ValueNode, LocalisedColourFollowsTheLanguageEntryThenTheReferenceThenItsOwnColour) {
    struct Row {
        const char* name;
        const char* language;
        bool referenceUsed;
        bool ownUsed;
        bool assigned;
        Engine::Colour colour;
    };
    const Row rows[] = {
        {"EnglishEntry", "en", true, true, true, Red},
        {"FrenchEntryUsesItsReference", "fr", true, true, true, Green},
        // Two entries for "de"/"DE": the later, unassigned one wins and decides Assigned alone
        // (the value then read past it is the reference's, meaningless to readers).
        {"GermanEntryUnassignedDecidesAlone", "de", true, true, false, Blue},
        {"NoEntryTakesTheReference", "it", true, true, true, Blue},
        {"NoEntryAndUnassignedReferenceIsUnassigned", "it", false, true, false, Grey},
        // Entries are filed in lower case; the language asked for is compared as it stands.
        {"LanguageIsCaseSensitive", "EN", true, true, true, Blue},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Each row gets a fresh asset because initialisation fixes the language for its nodes.
        const Engine::Ref<TestAsset> rowAsset = Engine::DataObject::CreateInstance<TestAsset>();
        const Engine::Ref<UiDataStorageNodeColourValue> french = rowAsset->Author<UiDataStorageNodeColourValue>("french");
        french->value = Green;
        const Engine::Ref<UiDataStorageNodeColourValue> shared = rowAsset->Author<UiDataStorageNodeColourValue>("shared");
        shared->value = Blue;
        shared->used = row.referenceUsed;
        const Engine::Ref<UiDataStorageNodeLocalisedColourValue> node = rowAsset->Author<UiDataStorageNodeLocalisedColourValue>("accent");
        node->value = Grey;
        node->used = row.ownUsed;
        node->reference = shared;
        // An entry holds a language, a colour, whether it is assigned, and an optional reference.
        // The French entry's White must never show, as its reference gives Green instead.
        node->entryList = {
            {"En", Red, true, {}},
            {"fr", White, true, french},
            {"de", Red, true, {}},
            {"DE", White, false, {}},
        };
        // The entries were set in code and not read from a file, so the step that files them by
        // language is called by hand. It turns "En" into "en" and lets "DE" replace "de".
        node->OnAfterDeserialise();
        rowAsset->Initialise(ManagerSpeaking(row.language));
        EXPECT_EQ(node->Language(), row.language);
        EXPECT_EQ(node->Assigned(), row.assigned);
        // The colour is compared for unassigned rows too. With an unused reference and no entry,
        // the node goes past the reference to its own Grey while still answering that it is
        // unassigned.
        EXPECT_EQ(Name(node->Value()), Name(row.colour));
        // Readers ask the same rules.
        UiDataStorageNode::ColourValue reader;
        reader.constantValue = White;
        reader.constantValueSet = true;
        reader.referenceValue = node;
        // For an unassigned row the reader must show its own White and not the colour the node
        // returned above.
        EXPECT_EQ(Name(reader.Value()), Name(row.assigned ? row.colour : White));
        rowAsset->Shutdown();
    }
}

TEST_F(ValueNode, LocalisedColourWithoutEntryOrReferenceUsesItsOwnOverrideThenColour) {
    const Engine::Ref<UiDataStorageNodeLocalisedColourValue> node = asset->Author<UiDataStorageNodeLocalisedColourValue>("accent");
    node->value = Grey;
    // The one entry is for French and the manager speaks German, so with no reference set the node
    // is left with its own colour and override.
    node->entryList = {{"fr", Red, true, {}}};
    node->OnAfterDeserialise();
    asset->Initialise(ManagerSpeaking("de"));
    EXPECT_TRUE(node->Assigned());
    EXPECT_EQ(Name(node->AssignedValue()), "grey");
    node->Override(Blue);
    EXPECT_EQ(Name(node->AssignedValue()), "blue");
    EXPECT_EQ(Name(node->Value()), "blue");
    // While the override stands it assigns the node, so used is cleared and the override cancelled
    // before the node can answer that it is unassigned.
    node->used = false;
    node->CancelOverride();
    EXPECT_FALSE(node->Assigned());
}

TEST_F(ValueNode, TextValueNodesAnswerPlaceholdersWithTheirAssignedText) {
    const Engine::Ref<UiDataStorageNodeStringValue> currency = asset->Author<UiDataStorageNodeStringValue>("currency");
    currency->value = "$";
    const Engine::Ref<UiDataStorageNodeLocalisationValue> title = asset->Author<UiDataStorageNodeLocalisationValue>("title");
    title->value = std::make_shared<Kestrune::LocalisationString>("loc_title");
    Engine::Ref<TestConverter> converter;
    // Initialisation also hands out the converter of the manager, which a later override needs to
    // be given explicitly.
    asset->Initialise(ManagerSpeaking("fr", &converter));

    // The node is used through the interface from here on, as the code that fills placeholders
    // sees it. Its Format hands the text back as it is, without looking for placeholders in it.
    Kestrune::Ui::IUiDataStorageTextSubstitution& string = *currency;
    EXPECT_EQ(string.SubstitutionIdentifier(), "currency");
    EXPECT_EQ(string.AssignedText(), "$");
    EXPECT_EQ(string.Format("{x} as is"), "{x} as is");
    currency->Override("EUR");
    EXPECT_EQ(string.AssignedText(), "EUR");

    // The authored string translates through the manager's converter from initialisation on.
    EXPECT_EQ(title->AssignedText(), "fr:loc_title");
    // An override made from a bare key has no converter: the key is marked as untranslated.
    title->Override(std::make_shared<Kestrune::LocalisationString>("loc_other"));
    EXPECT_EQ(title->AssignedText(), "*loc_other");
    // The same key as before, now built with the manager's converter, is translated. The node does
    // not pass its converter on to an override by itself.
    title->Override(std::make_shared<Kestrune::LocalisationString>(Engine::Ref<Kestrune::ILocalisationConverter>(converter.TryGet()), "loc_other"));
    EXPECT_EQ(title->AssignedText(), "fr:loc_other");
    title->used = false;
    title->CancelOverride();
    EXPECT_FALSE(static_cast<Kestrune::Ui::IUiDataStorageTextSubstitution&>(*title).Assigned());
}

// Resets the platform values and the remembered application info before and after each test, in
// the constructor and destructor, so that neither an earlier test nor this one influences the next
// through static state.
class ConstantString : public ValueNode {
protected:
    ConstantString() {
        Engine::AndroidBridge::ResetToDefaults();
        Kestrune::ApplicationInfo::ResetForTesting();
    }
    ~ConstantString() override {
        Engine::AndroidBridge::ResetToDefaults();
        Kestrune::ApplicationInfo::ResetForTesting();
    }
};

TEST_F(ConstantString, ShowsTheProductNameOrTheVersionWithItsBuildNumber) {
    using Constant = UiDataStorageNodeConstantStringValue::ConstantValue;
    const Engine::Ref<UiDataStorageNodeConstantStringValue> node = asset->Author<UiDataStorageNodeConstantStringValue>("version");
    Engine::AndroidBridge::SetApplicationVersion("1.4.2");
    node->value = Constant::ApplicationName;
    EXPECT_EQ(node->AssignedText(), Engine::AndroidBridge::ApplicationProductName());

    node->value = Constant::Version;
    // The authored value decides, not an override.
    node->Override(Constant::ApplicationName);
    // The text joins the version and the build number with a dot. The override to the application
    // name set just above must not turn it back into the product name.
    Engine::AndroidBridge::SetVersionCode(57);
    EXPECT_EQ(node->AssignedText(), "1.4.2.57");

    // The build number 57 has already been read, so it has to be forgotten before the failing call
    // can have an effect.
    Kestrune::ApplicationInfo::ResetForTesting();
    Engine::AndroidBridge::SetFailing(Engine::AndroidBridge::Call::VersionCode);
    // When the build number cannot be had, the version stands alone, without a trailing dot and
    // without an error.
    EXPECT_EQ(node->AssignedText(), "1.4.2");
}

TEST_F(ConstantString, AnUnknownConstantIsNotImplemented) {
    const Engine::Ref<UiDataStorageNodeConstantStringValue> node = asset->Author<UiDataStorageNodeConstantStringValue>("odd");
    // The cast makes a value that the node has no text for. It must throw rather than return an
    // empty text, and the message has to carry the number, 7, so that the faulty value can be
    // found.
    node->value = static_cast<UiDataStorageNodeConstantStringValue::ConstantValue>(7);
    TestSupport::ExpectThrows<Engine::NotImplementedException>([&] { node->AssignedText(); }, "7 is not yet supported");
}

} // namespace
