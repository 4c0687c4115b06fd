// The idle main menu's data record through the real panel: the sprite lookups with their errors,
// and the idle version text.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "framework/services/application/ApplicationInfo.h"
#include "engine/platform/AndroidBridge.h"
#include "support/ExpectThrow.h"
#include "support/RecordingLogHandler.h"
#include "template/idle/menus/UiDataStorageNodeIdleVersionText.h"
#include "template/menus/MainMenuFixture.h"

namespace {

using namespace MainMenuTesting;
using Template::IdleUpgrade;

// Reads the sprites and the version text from the main menu that the fixture has started, through
// Data() and panel, so the lookups answer from what the panel really holds. Two ways of missing
// are kept apart: the Get calls by kind or index throw, while the matching Find calls return an
// empty reference and log an error. GetOrnamentSprite differs from both, since its misses come
// back empty without an exception. The version text is checked once as the panel's own node and
// once as an object created outside a panel, which has no manager to ask.
class UiDataPanelIdleMainMenuTest : public MainMenuFixture {};

TEST_F(UiDataPanelIdleMainMenuTest, EachUpgradeKindUpToDeliveryCapacity2HasItsSprite) {
    const std::vector<std::string> names = {"inputRateSprite",         "inputCapacity1Sprite",      "inputCapacity2Sprite",
                                            "productSprite",           "processingRateSprite",      "processingCapacity1Sprite",
                                            "processingCapacity2Sprite", "outputRateSprite",        "outputCapacity1Sprite",
                                            "outputCapacity2Sprite",   "deliveryRateSprite",        "deliveryCapacity1Sprite",
                                            "deliveryCapacity2Sprite"};
    // The position in the list is cast to the enum, so the names must stand in the order of
    // IdleUpgrade's values from 0; for example kind 3 has to give productSprite. A value inserted
    // among them shifts every later pair.
    for (int kind = 0; kind < static_cast<int>(names.size()); ++kind) {
        SCOPED_TRACE(names[static_cast<std::size_t>(kind)]);
        const auto& sprite = Data().GetUpgradeSprite(static_cast<IdleUpgrade>(kind));
        // Fatal, because the next line dereferences the sprite.
        ASSERT_TRUE(sprite);
        EXPECT_EQ(sprite->identifier, names[static_cast<std::size_t>(kind)]);
    }
}

TEST_F(UiDataPanelIdleMainMenuTest, KindsWithoutASpriteAreNotImplemented) {
    const std::vector<std::pair<IdleUpgrade, std::string>> rows = {{IdleUpgrade::Delivery2Rate, "Delivery2Rate"},
                                                                   {IdleUpgrade::ProductBus, "ProductBus"},
                                                                   {IdleUpgrade::Delivery2Capacity1, "Delivery2Capacity1"},
                                                                   {IdleUpgrade::Deliver2Chance, "Deliver2Chance"}};
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    for (const auto& [kind, name] : rows) {
        SCOPED_TRACE(name);
        TestSupport::ExpectThrows<Engine::NotImplementedException>([&] { Data().GetUpgradeSprite(kind); },
                                                                   "Upgrade type: " + name + ": is not yet implemented");
        EXPECT_FALSE(Data().FindUpgradeSprite(kind));
    }
    // GetUpgradeSprite and FindUpgradeSprite both run for each of the four rows, yet four texts in
    // total are allowed. A second text from either call would break the count.
    EXPECT_EQ(log.Texts().size(), rows.size());
}

TEST_F(UiDataPanelIdleMainMenuTest, OrnamentSpritesMatchTheirIdExactly) {
    const auto fountain = Data().GetOrnamentSprite("fountain");
    ASSERT_TRUE(fountain);
    EXPECT_EQ(fountain->spriteName, "fountain");
    // The match is case-sensitive, and an unknown or empty id gives an empty reference.
    EXPECT_FALSE(Data().GetOrnamentSprite("Fountain"));
    EXPECT_FALSE(Data().GetOrnamentSprite("pond"));
    EXPECT_FALSE(Data().GetOrnamentSprite(""));
}

TEST_F(UiDataPanelIdleMainMenuTest, WorldAndZoneSpritesByIndex) {
    // With five entries, 4 is the last valid index and 5 the first invalid one, which the calls
    // below rely on.
    ASSERT_EQ(Data().worldSpriteList.size(), 5u);
    EXPECT_EQ(Data().GetWorldSprite(4)->identifier, "world4");
    EXPECT_EQ(Data().GetZoneSprite(0)->identifier, "zone0");
    const std::string outOfRange = "Index was out of range. Must be non-negative and less than the size of the collection.";
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { Data().GetWorldSprite(5); }, outOfRange, "index");
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([&] { Data().GetZoneSprite(-1); }, outOfRange, "index");

    // Installed only after the throwing calls, so the texts compared below come from the Find
    // calls alone. The successful lookup of world 1 must add none, which leaves exactly two.
    TestSupport::RecordingLogHandler log;
    const auto installed = log.Install();
    EXPECT_FALSE(Data().FindWorldSprite(5));
    EXPECT_FALSE(Data().FindZoneSprite(4));
    EXPECT_EQ(Data().FindWorldSprite(1), Data().worldSpriteList[1]);
    EXPECT_EQ(log.Texts(), (std::vector<std::string>{"Error: The main menu's worldSpriteList has 5 entries: no sprite for world 5",
                                                     "Error: The main menu's zoneSpriteList has 4 entries: no sprite for zone 4"}));
}

TEST_F(UiDataPanelIdleMainMenuTest, VersionTextIsTheVersionWithoutAHashForAControlExperiment) {
    const auto version = panel->FindDataStorageNode<Template::UiDataStorageNodeIdleVersionText>("versionText");
    ASSERT_TRUE(version);
    EXPECT_EQ(version->GameManager().TryGet(), economy.TryGet());
    // The expected text below has nothing after the build number, which holds only while the
    // experiment hash is empty.
    ASSERT_EQ(economy->ExperimentModeHash(), "");
    EXPECT_EQ(version->AssignedText(), Engine::AndroidBridge::ApplicationVersion() + Kestrune::ApplicationInfo::BuildNumberSuffix());
}

TEST_F(UiDataPanelIdleMainMenuTest, VersionTextWithoutAManagerHasNoSuffix) {
    // Created on its own, the node has no initialiser and finds no manager, so Suffix() must
    // manage without one and return an empty string.
    const auto loose = Engine::DataObject::CreateInstance<Template::UiDataStorageNodeIdleVersionText>();
    EXPECT_FALSE(loose->Initialiser());
    EXPECT_FALSE(loose->GameManager());
    EXPECT_EQ(loose->Suffix(), "");
}

} // namespace
