// Selector text views: the matching entry's formatted text and colour (and font on rich text), the
// label as authored otherwise, a display mode applied after formatting, an unknown mode shown as is
// and reported once, and a rebinding to the selector's referenced text nodes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/math/Colour.h"
#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/text/RichText.h"
#include "engine/ui/text/Text.h"
#include "support/RecordingLogHandler.h"
#include "ui/data/UiDataStorageNodeRawText.h"
#include "ui/data/UiDataStorageNodeSelectorGeneric.h"
#include "ui/view/UiSelectorPopulatorText.h"
#include "ui/view/ViewFixture.h"

namespace {

using Engine::Colour;
using Engine::Ref;
using Kestrune::Ui::UiDataStorageNodeRawText;
using Kestrune::Ui::UiDataStorageNodeSelectorGeneric;
using Kestrune::Ui::UiSelectorPopulatorRawRichText;
using Kestrune::Ui::UiSelectorPopulatorRawText;

// Runs selector text views through whole application frames and reads the result from the label.
// Make ties a label and a view to the fixture's selector on an inactive object, and Raw builds the
// text nodes that state entries point to. A test finishes the view's set-up, activates the object
// and steps a frame before it checks anything, because the label is filled in during activation
// and frames.
class UiSelectorTextTest : public ::testing::Test {
protected:
    template <typename TView, typename TLabel>
    Ref<TView> Make(const std::string& authored) {
        const Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Label");
        // Kept inactive so that no view runs before its label, selector, mode and state list are
        // in place; the tests activate it.
        object->SetActive(false);
        object->AddComponent<Engine::UI::RectTransform>();
        const Ref<TLabel> label = object->AddComponent<TLabel>();
        label->SetText(authored);
        label->SetColor(grey);
        const Ref<TView> view = object->AddComponent<TView>();
        view->text = label;
        view->selectorData = selector;
        return view;
    }
    static Ref<UiDataStorageNodeRawText> Raw(const std::string& identifier, const std::string& text) {
        const Ref<UiDataStorageNodeRawText> node = Engine::DataObject::CreateInstance<UiDataStorageNodeRawText>();
        node->identifier = identifier;
        node->text.SetValue(text);
        return node;
    }
    static void Frame() { Engine::Application::Step(0.02); }

    // Member order matters: the registry scope is built first and destroyed last, and the
    // selector's initialiser creates an object, so it has to follow both the scope and the engine.
    Engine::Registry::Scope scope{ViewTesting::TestRegistry()};
    Engine::TestEngine engine;
    Ref<UiDataStorageNodeSelectorGeneric> selector = Engine::DataObject::CreateInstance<UiDataStorageNodeSelectorGeneric>();
    const Colour grey{0.5f, 0.5f, 0.5f, 1.0f};
    const Colour gold{1.0f, 0.8f, 0.0f, 1.0f};
};

TEST_F(UiSelectorTextTest, RichTextShowsTheFormattedEntryInItsModeOrTheAuthoredLabel) {
    const auto price = Raw("price", "gold");
    // The prefix gives "x gold" and the mode then gives "X GOLD"; applying the mode first would
    // leave "x GOLD".
    price->prefix.SetValue("x ");
    price->colour.SetValue(gold);
    const auto view = Make<UiSelectorPopulatorRawRichText, Engine::UI::RichText>("Sold out");
    view->mode = UiSelectorPopulatorRawRichText::DisplayMode::UpperCase;
    // The "empty" entry matches by name but holds a null text node.
    view->stateList = {{"buy", price}, {"empty", {}}};
    const Ref<Engine::UI::RichText> label = view->text;
    selector->SetCurrentStateString("buy");
    view->sceneObject()->SetActive(true);
    Frame();
    EXPECT_EQ(label->text(), "X GOLD") << "the mode applies after the prefix";
    EXPECT_EQ(label->color(), gold);

    // Only the node changes here, not the selector's state, so the view must notice edits to the
    // entry it already shows.
    price->text.SetValue("gems");
    Frame();
    EXPECT_EQ(label->text(), "X GEMS");

    // An entry with a null node and a state missing from the list both fall back to the label as
    // authored. The mode still applies, so "Sold out" reads "SOLD OUT", and the colour must return
    // from gold to grey.
    for (const std::string state : {"empty", "none", ""}) {
        selector->SetCurrentStateString(state);
        Frame();
        EXPECT_EQ(label->text(), "SOLD OUT") << state;
        EXPECT_EQ(label->color(), grey) << state;
    }
    Engine::Object::DestroyImmediate(view->sceneObject());
}

TEST_F(UiSelectorTextTest, AnUnknownModeShowsTheTextAsItIsAndIsReportedOnce) {
    TestSupport::RecordingLogHandler log;
    // Declared after the log, so it is destroyed first, while the recorder still exists.
    const auto installed = log.Install();
    const auto view = Make<UiSelectorPopulatorRawRichText, Engine::UI::RichText>("Authored");
    view->mode = static_cast<UiSelectorPopulatorRawRichText::DisplayMode>(7);
    view->sceneObject()->SetActive(true);
    Frame();
    // The second frame would add a second message if the mode were reported on each refresh; the
    // exact list comparison below would then fail.
    Frame();
    EXPECT_EQ(view->text->text(), "Authored");
    EXPECT_EQ(log.Texts(), std::vector<std::string>{"Error: Unsupported display mode: 7"});
    Engine::Object::DestroyImmediate(view->sceneObject());
}

TEST_F(UiSelectorTextTest, RegisterDrivesTheLastReferencedTextOfTheSameIdentifier) {
    const auto authoredPrice = Raw("price", "template");
    const auto view = Make<UiSelectorPopulatorRawText, Engine::UI::Text>("Authored");
    view->stateList = {{"buy", authoredPrice}};
    const Ref<UiDataStorageNodeSelectorGeneric> clone = Engine::DataObject::CreateInstance<UiDataStorageNodeSelectorGeneric>();
    // Two nodes share the identifier "price", at indexes 0 and 2, and the later one wins. The node
    // between them has another identifier and must not be picked.
    clone->referenceList = {Raw("price", "first"), Raw("other", "other"), Raw("price", "second")};
    view->Register(clone);
    // The state is set on the clone alone, so the label can only show "second" if the view has
    // stopped reading the fixture's selector.
    clone->SetCurrentStateString("buy");
    view->sceneObject()->SetActive(true);
    Frame();
    EXPECT_EQ(view->text->text(), "second");
    // Compares references, not texts: the entry itself now points to the clone's node in place of
    // the authored one.
    EXPECT_EQ(view->stateList[0].textData, clone->referenceList[2]);
    Engine::Object::DestroyImmediate(view->sceneObject());
}

} // namespace
