/*
 * Checks where the runtime configuration gets its values: the defaults of a newly created record,
 * the authored asset, and environment variables that replace secrets when it is loaded.
 * CreateInstance gives the bare defaults, while GetInstance loads the asset through the resources
 * and applies the variables. The deep link scheme is worked out from two fields and is tested on
 * records filled in by hand. A test engine is alive in each test, since records and resources are
 * used through it.
 */
#include "services/configuration/RuntimeConfiguration.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/resources/Resources.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"

namespace {

using Template::RuntimeConfiguration;

struct SchemeRow {
    const char* name;
    const char* prefix;
    const char* identifier;
    const char* scheme;
    bool valid;
};

// GoogleTest finds this overload by the row's namespace and prints the name in failure messages
// instead of the raw bytes of the struct.
void PrintTo(const SchemeRow& row, std::ostream* out) { *out << row.name; }

class DeepLinkScheme : public ::testing::TestWithParam<SchemeRow> {
protected:
    Engine::TestEngine engine;
};

// Joining and validity are separate questions. "Game" with an empty identifier still gives the
// scheme "game", but it is not valid, because both halves have to be filled in.
TEST_P(DeepLinkScheme, JoinsPrefixAndIdentifierInLowerCase) {
    const SchemeRow& row = GetParam();
    const Engine::Ref<RuntimeConfiguration> configuration = Engine::DataObject::CreateInstance<RuntimeConfiguration>();
    configuration->deepLinkSchemePrefix = row.prefix;
    configuration->deepLinkIdentifier = row.identifier;
    EXPECT_EQ(configuration->DeepLinkScheme(), row.scheme);
    EXPECT_EQ(configuration->DeepLinkSchemeValid(), row.valid);
}

// The last argument names each test after its row. GoogleTest requires these names to be unique
// and made of letters, digits and underscores, so a new row's name has to keep to that.
INSTANTIATE_TEST_SUITE_P(RuntimeConfiguration, DeepLinkScheme,
                         ::testing::Values(SchemeRow{"PrefixAndIdentifier", "Game", "AirportX", "gameairportx", true},
                                           SchemeRow{"EmptyIdentifier", "Game", "", "game", false},
                                           SchemeRow{"EmptyPrefix", "", "AirportX", "airportx", false},
                                           SchemeRow{"BothEmpty", "", "", "", false}),
                         [](const ::testing::TestParamInfo<SchemeRow>& info) { return std::string(info.param.name); });

/// Sets an environment variable for one test and removes it afterwards.
class ScopedEnvironment {
public:
    // The variable is set from the member, because the parameter has already been moved from by
    // then. The final 1 makes setenv replace an existing value.
    ScopedEnvironment(std::string name, const std::string& value) : name_(std::move(name)) { setenv(name_.c_str(), value.c_str(), 1); }
    ~ScopedEnvironment() { unsetenv(name_.c_str()); }
    // Copying is ruled out because the copy's destructor would remove the variable while the first
    // object still counts on it.
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    std::string name_;
};

// The record is created directly and no asset is read, so these are the values a field has until
// an asset sets it.
TEST(RuntimeConfiguration, NewRecordsHoldTheirDocumentedValues) {
    Engine::TestEngine engine;
    const Engine::Ref<RuntimeConfiguration> configuration = Engine::DataObject::CreateInstance<RuntimeConfiguration>();
    EXPECT_EQ(configuration->mixpanelToken, "");
    // Searching backwards from position 0 can match only at the very start, so this tests the
    // prefix and leaves the rest of the path open.
    EXPECT_EQ(configuration->logoSplashArchetype.rfind("LogoSplash/", 0), 0u);
    const auto& defaults = *configuration->experimentDefaults;
    EXPECT_FALSE(defaults.advertsDisabled);
    EXPECT_TRUE(defaults.bannersEnabled);
    EXPECT_EQ(defaults.advertInterval, 120);
    EXPECT_EQ(defaults.advertBlockTime, 60);
    EXPECT_EQ(defaults.firstSessionAdvertBlockTime, 120);
    EXPECT_EQ(defaults.idleTemplateDefaults->unlocksBlockTime, 60);
    EXPECT_EQ(defaults.templateDefaults->appReviewMinimumGamePlays, 20);
    // Only the length and the two ends of the list are fixed here; a change of order in the middle
    // would go unnoticed.
    EXPECT_EQ(configuration->AdvertConfiguration()->noInterstitialSegmentList.size(), 12u);
    EXPECT_EQ(configuration->AdvertConfiguration()->noInterstitialSegmentList.front(), "uspaying");
    EXPECT_EQ(configuration->AdvertConfiguration()->noInterstitialSegmentList.back(), "rowengaging");
}

/// The repository's assets, as the test engine points the resources at them.
class RuntimeConfigurationAsset : public ::testing::Test {
protected:
    Engine::TestEngine engine;
};

TEST_F(RuntimeConfigurationAsset, AuthoredAssetLoadsWithEmptySecrets) {
    const Engine::Ref<RuntimeConfiguration> configuration = RuntimeConfiguration::GetInstance();
    ASSERT_TRUE(configuration);
    EXPECT_TRUE(configuration->DeepLinkSchemeValid());
    EXPECT_EQ(configuration->DeepLinkScheme(), "kestruneairport");
    EXPECT_EQ(configuration->supportEmail, "support@example.com");
    EXPECT_EQ(configuration->menuBannerSetting, RuntimeConfiguration::BannerSetting::Disabled);
    EXPECT_EQ(configuration->experimentDefaults->templateDefaults->continueLayout,
              Template::TemplateGameManager::ContinueLayout::Layout01);
    EXPECT_TRUE(configuration->experimentDefaults->bypassRewardedVideos);
    EXPECT_TRUE(configuration->gameSettings->showSettings);
    // The loop goes over pointers, so the fields are read in place and not copied. It expects the
    // secret variables to be unset in the process; a value set outside the test, such as a real
    // key, would make it fail.
    for (const std::string* secret :
         {&configuration->facebookReferrerKey, &configuration->surveyKey, &configuration->tevsApiKey, &configuration->mixpanelToken,
          &configuration->tenjinApiKey, &configuration->singular->apiKey, &configuration->singular->apiSecret,
          &configuration->advertConfiguration->advertisingSecretAndroid, &configuration->advertConfiguration->advertisingSecretIos})
        EXPECT_EQ(*secret, "");
}

TEST_F(RuntimeConfigurationAsset, SecretsComeFromTheEnvironmentWhenSet) {
    // The variables have to be in place before GetInstance, which applies them to the record it
    // returns. The guards live until the end of the test and then remove them, so the other tests
    // see the authored values.
    const ScopedEnvironment referrer("AIRPORT_SECRET_FACEBOOK_REFERRER_KEY", "00ff");
    const ScopedEnvironment secret("AIRPORT_SECRET_SINGULAR_API_SECRET", "s3cret");
    const ScopedEnvironment advert("AIRPORT_SECRET_ADVERTISING_SECRET_ANDROID", "token");
    const ScopedEnvironment empty("AIRPORT_SECRET_SINGULAR_API_KEY", "");
    const Engine::Ref<RuntimeConfiguration> configuration = RuntimeConfiguration::GetInstance();
    ASSERT_TRUE(configuration);
    EXPECT_EQ(configuration->facebookReferrerKey, "00ff");
    EXPECT_EQ(configuration->singular->apiSecret, "s3cret");
    EXPECT_EQ(configuration->advertConfiguration->advertisingSecretAndroid, "token");
    EXPECT_EQ(configuration->singular->apiKey, "") << "an empty variable leaves the field";
}

TEST_F(RuntimeConfigurationAsset, MissingAssetGivesNone) {
    TestSupport::TemporaryFolder empty;
    // Pointing the resources at an empty folder makes the asset impossible to find. GetInstance
    // then returns an empty reference and does not throw, so callers have to check it before use.
    Engine::Resources::Initialise(empty.Path());
    EXPECT_FALSE(RuntimeConfiguration::GetInstance());
}

} // namespace
