// The template's configuration asset and the game settings record: defaults of new records and the
// authored asset.

#include <gtest/gtest.h>

#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "support/TestEngine.h"
#include "template/configuration/TemplateConfiguration.h"
#include "template/idle/GameSettingsConfiguration.h"
#include "template/idle/data/UiConfigurationDataStorage.h"
#include "template/idle/data/UiConfigurationDataStorageAsset.h"

namespace {

// Pins the values that configuration records hold before anyone edits them, and the link between a
// storage component and its asset class. Records that are engine data objects are made through
// CreateInstance and need a running engine, while the game settings are a plain value that needs
// none. The authored asset is reached through its static accessor.
TEST(TemplateConfiguration, NewRecordHasVersionOneAndNoTestDevices) {
    Engine::TestEngine engine;
    const auto configuration = Engine::DataObject::CreateInstance<Template::TemplateConfiguration>();
    EXPECT_EQ(configuration->versionNumber, 1);
    EXPECT_TRUE(configuration->adMobTestDevices.empty());
}

TEST(TemplateConfiguration, AuthoredAssetLoadsByItsName) {
    Engine::TestEngine engine;
    const Engine::Ref<Template::TemplateConfiguration> configuration = Template::TemplateConfiguration::GetInstance();
    // The authored values equal the defaults of a new record, so the checks below cannot tell the
    // two apart. This one shows that the accessor returned something.
    ASSERT_TRUE(configuration);
    EXPECT_EQ(Template::TemplateConfiguration::TemplateConfigurationName, "configuration/templateconfiguration");
    EXPECT_EQ(configuration->versionNumber, 1);
    EXPECT_TRUE(configuration->adMobTestDevices.empty());
}

TEST(GameSettingsConfiguration, OnlySettingsAndSoundAreOnByDefault) {
    const Template::GameSettingsConfiguration settings;
    // Gathers the ten flags that must start false. A flag added to the record has to be listed
    // here to be covered.
    const bool off[] = {settings.neverDisplayLogo, settings.firstSessionOnlyLogo, settings.disableLogoAfterPlay,
                        settings.disableScoreDisplay, settings.autoStartGame, settings.autoRestartGame,
                        settings.allowBonus, settings.disableReview, settings.enableMusic, settings.showPlayerName};
    for (const bool flag : off) EXPECT_FALSE(flag);
    EXPECT_TRUE(settings.showSettings);
    EXPECT_TRUE(settings.enableSound);
}

} // namespace

TEST(UiConfigurationDataStorage, ExpectsAUiConfigurationAsset) {
    Engine::TestEngine engine;
    const Engine::Ref<Template::UiConfigurationDataStorage> storage =
        Engine::SceneObject::Create("UI configuration")->AddComponent<Template::UiConfigurationDataStorage>();
    // Compares addresses, so the storage must return the registered type object itself. No asset
    // is needed for this answer, as the next check shows.
    EXPECT_EQ(&storage->AssetType(), &Engine::TypeOf<Template::UiConfigurationDataStorageAsset>());
    EXPECT_FALSE(storage->UiAsset()) << "no asset authored";
    EXPECT_TRUE(Engine::TypeOf<Template::UiConfigurationDataStorageAsset>().IsSubclassOf(Engine::TypeOf<Kestrune::Ui::UiDataStorageAsset>()));
}
