// Value and text nodes read from a data file: their authored fields by name, and the localised
// colour's entries filed by lower-case language once the file is read (a later entry wins).

#include <gtest/gtest.h>

#include <string>

#include "engine/math/Colour.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/resources/Resources.h"
#include "framework/services/application/ApplicationInfo.h"
#include "support/TestData.h"
#include "ui/data/UiDataFixture.h"
#include "ui/data/UiDataStorageNodeConstantStringValue.h"
#include "ui/data/UiDataStorageNodeLocalisedColourValue.h"
#include "ui/data/UiDataStorageNodeNumberText.h"
#include "ui/data/UiDataStorageNodeTimeSpanText.h"
#include "ui/data/UiDataStorageNodeTimer.h"

namespace {

using namespace UiDataTesting;
using namespace Kestrune::Ui;

// Loads one asset from the test data and checks a node of each kind in it, looked up by type
// rather than by name. The asset is initialised with a French-speaking manager before its nodes
// are read and is shut down at the end. The version check also changes static platform state,
// which is reset before the test finishes.
class ValueDataFile : public UiDataTest {
protected:
    void SetUp() override { Engine::Resources::Initialise(TestSupport::TestData() / "ui" / "values"); }

    template <typename T>
    static Engine::Ref<T> First(const Engine::Ref<UiDataStorageAsset>& asset) {
        // The lookup expects exactly one node of the type. A count other than one is reported
        // without stopping, since a function that returns a value cannot use a fatal assertion; an
        // empty list gives an empty reference, which the callers assert on.
        const auto list = asset->GetSpecificDataStorage<T>();
        EXPECT_EQ(list->size(), 1u) << Engine::TypeOf<T>().Name();
        return list->empty() ? Engine::Ref<T>() : Engine::Ref<T>(dynamic_cast<T*>(list->front().TryGet()));
    }
};

TEST_F(ValueDataFile, NodesLoadWithTheirAuthoredFields) {
    const Engine::Ref<UiDataStorageAsset> asset = Engine::Resources::Load<UiDataStorageAsset>("Values/Palette");
    ASSERT_TRUE(asset);
    asset->Initialise(ManagerSpeaking("fr"));

    const Engine::Ref<UiDataStorageNodeLocalisedColourValue> accent = First<UiDataStorageNodeLocalisedColourValue>(asset);
    ASSERT_TRUE(accent);
    EXPECT_EQ(accent->identifier, "accent");
    EXPECT_EQ(accent->AssignedValue(), Engine::Colour(0.0f, 0.0f, 1.0f, 1.0f));

    const Engine::Ref<UiDataStorageNodeNumberText> coins = First<UiDataStorageNodeNumberText>(asset);
    ASSERT_TRUE(coins);
    EXPECT_EQ(coins->Format(""), "");
    coins->SetNumber(25.0);
    EXPECT_EQ(coins->Format(""), "$20.0");

    const Engine::Ref<UiDataStorageNodeTimer> boost = First<UiDataStorageNodeTimer>(asset);
    ASSERT_TRUE(boost);
    // 90061 seconds are one day, one hour, one minute and one second (86400 + 3600 + 60 + 1). The
    // text shows the day alone, with its trailing space.
    boost->SetTimeRemaining(90061);
    EXPECT_EQ(boost->Format(""), "1d ");

    const Engine::Ref<UiDataStorageNodeTimeSpanText> lap = First<UiDataStorageNodeTimeSpanText>(asset);
    ASSERT_TRUE(lap);
    lap->SetDuration(Engine::TimeSpan::FromSeconds(65.0));
    EXPECT_EQ(lap->Format(""), "01:05");

    const Engine::Ref<UiDataStorageNodeConstantStringValue> version = First<UiDataStorageNodeConstantStringValue>(asset);
    ASSERT_TRUE(version);
    Engine::AndroidBridge::SetApplicationVersion("3.1");
    // Drops what the application info has remembered, so that the version just set is the one
    // read. The build number follows the reset and still appears as the final 9, so it is not
    // fetched before the text is asked for.
    Kestrune::ApplicationInfo::ResetForTesting();
    Engine::AndroidBridge::SetVersionCode(9);
    EXPECT_EQ(version->AssignedText(), "3.1.9");
    // Both are static, so leaving 3.1 and 9 behind would reach the tests that run later.
    Engine::AndroidBridge::ResetToDefaults();
    Kestrune::ApplicationInfo::ResetForTesting();
    asset->Shutdown();
}

} // namespace
