// Element values: the node's value while assigned, the component's authored default otherwise; the
// per-reader change test; following the component's own value; the localised default; and the
// data value's state changes and shared-node versions that observers and readers rely on.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/object/Object.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/view/ViewFixture.h"

namespace {

using Engine::Ref;
using Kestrune::Ui::UiPopulator;
using UiDataTesting::Cell;
using UiDataTesting::SharedFlag;
using Strings = std::vector<std::string>;

// Reads data values through element values, which pair a node's field with a default and remember
// what their reader has already seen. The tests change the shared cell or the default, then check
// the resulting value, the change test and the events raised. No frames are stepped, so every
// effect must show at once. The cell is declared last, so it is created once the scope and engine
// exist and is released before them.
class ElementValueTest : public ::testing::Test {
protected:
    Engine::Registry::Scope scope{ViewTesting::TestRegistry()};
    Engine::TestEngine engine;
    Ref<Cell> cell = Engine::DataObject::CreateInstance<Cell>();
};

TEST_F(ElementValueTest, FallsBackToTheAuthoredDefaultWhileTheNodeValueIsUnassigned) {
    UiPopulator::BooleanValue value(cell, &Cell::flag, true);
    EXPECT_FALSE(value.DataAssigned());
    EXPECT_TRUE(value.Value());
    cell->flag.SetValue(false);
    EXPECT_TRUE(value.DataAssigned());
    EXPECT_FALSE(value.Value());
    cell->flag.Unset();
    EXPECT_TRUE(value.Value()) << "unset returns to the default";

    // The authored constant and a shared value node assign it too.
    const Ref<SharedFlag> shared = Engine::DataObject::CreateInstance<SharedFlag>();
    shared->value = false;
    // The flag was unset just before, so the false can come only from the shared node; the
    // authored default is true.
    cell->flag.referenceValue = shared;
    EXPECT_FALSE(value.Value());
    shared->used = false;
    EXPECT_TRUE(value.Value());

    // Without a data value, and once the node is gone, the default decides.
    UiPopulator::BooleanValue absent(Ref<Cell>(), &Cell::flag, false);
    EXPECT_EQ(absent.DataValue(), nullptr);
    EXPECT_FALSE(absent.Value());
    // The first read reports a change even with no node behind it, so a new reader applies its
    // default once.
    EXPECT_TRUE(absent.AcquireDataChanged());
    EXPECT_FALSE(absent.AcquireDataChanged());
    // The assigned false differs from the default true, so reading true after the destruction
    // proves that the value of the dead node is no longer used.
    cell->flag.SetValue(false);
    Engine::Object::DestroyImmediate(cell);
    EXPECT_EQ(value.DataValue(), nullptr);
    EXPECT_TRUE(value.Value());
}

TEST_F(ElementValueTest, EveryReaderSeesEachChangeOnce) {
    UiPopulator::BooleanValue first(cell, &Cell::flag, true);
    UiPopulator::BooleanValue second(cell, &Cell::flag, true);
    EXPECT_TRUE(first.AcquireDataChanged());
    EXPECT_FALSE(first.AcquireDataChanged());

    // A first set to the value already held, an unset and a shared override are changes too.
    const Ref<SharedFlag> shared = Engine::DataObject::CreateInstance<SharedFlag>();
    // The shared node starts out assigning nothing, which leaves the early steps to the cell's own
    // value until the override takes over.
    shared->used = false;
    cell->flag.referenceValue = shared;
    struct Step {
        const char* what;
        std::function<void()> act;
        bool changed;
    };
    // The steps build on one another and their order matters: the first set counts because it
    // turns unassigned into assigned, and the repeated override counts as nothing because the one
    // before it already holds false.
    const Step steps[] = {
        {"first set to the held false", [&] { cell->flag.SetValue(false); }, true},
        {"same value again", [&] { cell->flag.SetValue(false); }, false},
        {"new value", [&] { cell->flag.SetValue(true); }, true},
        {"unset", [&] { cell->flag.Unset(); }, true},
        {"shared override", [&] { shared->Override(false); }, true},
        {"same override", [&] { shared->Override(false); }, false},
        {"override cancelled", [&] { shared->CancelOverride(); }, true},
    };
    second.AcquireDataChanged();
    for (const Step& step : steps) {
        // Both readers are brought up to date before the step, so their next answer depends on
        // that step alone.
        first.AcquireDataChanged();
        second.AcquireDataChanged();
        step.act();
        EXPECT_EQ(first.AcquireDataChanged(), step.changed) << step.what;
        // The first reader has already taken the change; the second must still see it, since each
        // keeps its own record.
        EXPECT_EQ(second.AcquireDataChanged(), step.changed) << step.what << " (second reader)";
    }
}

TEST_F(ElementValueTest, UpdateDefaultFollowsTheComponentOnlyWhileUnassigned) {
    // With a null member there is no data value to read, so the default always decides for this
    // reader.
    UiPopulator::FloatValue value(cell, nullptr, 1.0f);
    std::vector<std::pair<float, float>> raised;
    value.onDefaultChanged += [&](const float& from, const float& to) { raised.emplace_back(from, to); };
    EXPECT_TRUE(value.AcquireDataChanged());
    value.UpdateDefault(1.0f);
    EXPECT_FALSE(value.AcquireDataChanged());
    value.UpdateDefault(2.0f);
    EXPECT_EQ(raised, (std::vector<std::pair<float, float>>{{1.0f, 2.0f}}));
    EXPECT_TRUE(value.AcquireDataChanged());
    EXPECT_FALSE(value.AcquireDataChanged());

    // NaN equals NaN: a second NaN is no change.
    value.UpdateDefault(std::numeric_limits<float>::quiet_NaN());
    value.UpdateDefault(std::numeric_limits<float>::quiet_NaN());
    // The first NaN raises the change from 2 and the second raises nothing. The count is checked
    // rather than the pairs, because a NaN inside them would never compare equal.
    EXPECT_EQ(raised.size(), 2u);

    // An assigned node value decides: the default stays.
    UiPopulator::BooleanValue flag(cell, &Cell::flag, true);
    cell->flag.SetValue(false);
    // Taking the node's false as the default would lose the authored true that a later unset has
    // to return to.
    flag.UpdateDefault(false);
    EXPECT_TRUE(flag.Default());
}

TEST_F(ElementValueTest, ALocalisedDefaultTranslatesThroughTheNodeValuesConverter) {
    const Ref<UiDataTesting::TestConverter> converter = Engine::DataObject::CreateInstance<UiDataTesting::TestConverter>();
    converter->language = "fr";
    // Handing over the converter doesn't assign the text, so the default key is still the one
    // translated.
    cell->text.Initialise(Engine::Ref<Kestrune::ILocalisationConverter>(converter.TryGet()));
    UiPopulator::LocalisationValue text(cell, &Cell::text, "loc_title");
    EXPECT_FALSE(text.DataAssigned());
    EXPECT_EQ(text.Value()->Value(), "fr:loc_title");
    // The new string is given no converter of its own, so the prefix shows that the data value
    // supplies it.
    cell->text.SetValue(std::make_shared<Kestrune::LocalisationString>("loc_other"));
    EXPECT_EQ(text.Value()->Value(), "fr:loc_other");

    const Ref<Engine::UI::RectTransform> none;
    // With no cell, no member and an empty default, the reader must still return a usable value.
    UiPopulator::RectTransformChildValue child(Ref<Cell>(), nullptr, none);
    EXPECT_TRUE(child.Value().Child.empty());
}

TEST_F(ElementValueTest, TheDataValueReportsStateChangesThatOnChangedDoesNot) {
    Strings heard;
    cell->flag.onChanged += [&](const bool& from, const bool& to) {
        heard.push_back(std::string("changed ") + (from ? "1" : "0") + (to ? "1" : "0"));
        // This equality holds for this sequence only: the change to true comes from a set, and the
        // change back to false comes from the unset.
        EXPECT_EQ(cell->flag.Assigned(), to) << "read inside onChanged";
    };
    cell->flag.onStateChanged += [&] { heard.push_back(std::string("state ") + (cell->flag.Assigned() ? "assigned" : "unassigned")); };
    // Each call raises exactly one event. Setting the held false changes only the state, setting
    // true changes the value, and the unset from true reports the value change alone. The last
    // unset starts from an assigned false, so the value stays the same and only the state event is
    // raised.
    cell->flag.SetValue(false);
    cell->flag.SetValue(true);
    cell->flag.Unset();
    cell->flag.SetValue(false);
    cell->flag.Unset();
    // The unset's onChanged already reads the value as unassigned.
    EXPECT_EQ(heard, (Strings{"state assigned", "changed 01", "changed 10", "state assigned", "state unassigned"}));
}

} // namespace
