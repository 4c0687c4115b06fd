/*
 * Loads the configuration asset and lays the secrets from the process environment over its fields
 * on each GetInstance call, so a caller receives them already filled in. It also joins the
 * deep-link scheme from its two parts.
 */
#include "services/configuration/RuntimeConfiguration.h"

#include <cstdlib>

#include "engine/resources/Resources.h"

namespace Template {

namespace {

void FromEnvironment(const char* variable, std::string& field) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset, so the environment can replace an authored value but
    // cannot blank it.
    if (value != nullptr && *value != '\0') field = value;
}

// Changes A to Z only, whatever the locale.
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

} // namespace

Engine::Ref<RuntimeConfiguration> RuntimeConfiguration::GetInstance() {
    Engine::Ref<RuntimeConfiguration> configuration = Engine::Resources::Load<RuntimeConfiguration>(RuntimeConfigurationName);
    if (configuration) configuration->ApplySecretsFromEnvironment();
    return configuration;
}

void RuntimeConfiguration::ApplySecretsFromEnvironment() {
    FromEnvironment("AIRPORT_SECRET_FACEBOOK_REFERRER_KEY", facebookReferrerKey);
    FromEnvironment("AIRPORT_SECRET_SURVEY_KEY", surveyKey);
    FromEnvironment("AIRPORT_SECRET_TEVS_API_KEY", tevsApiKey);
    FromEnvironment("AIRPORT_SECRET_MIXPANEL_TOKEN", mixpanelToken);
    FromEnvironment("AIRPORT_SECRET_TENJIN_API_KEY", tenjinApiKey);
    // The record has to exist first, as the next calls bind references to its members.
    if (!singular) singular = std::make_shared<SingularConfiguration>();
    FromEnvironment("AIRPORT_SECRET_SINGULAR_API_KEY", singular->apiKey);
    FromEnvironment("AIRPORT_SECRET_SINGULAR_API_SECRET", singular->apiSecret);
    // Qualified because the plain name finds the accessor AdvertConfiguration() inside this class.
    if (!advertConfiguration) advertConfiguration = std::make_shared<Template::AdvertConfiguration>();
    FromEnvironment("AIRPORT_SECRET_ADVERTISING_SECRET_ANDROID", advertConfiguration->advertisingSecretAndroid);
    FromEnvironment("AIRPORT_SECRET_ADVERTISING_SECRET_IOS", advertConfiguration->advertisingSecretIos);
    FromEnvironment("AIRPORT_SECRET_MEDIATION_SDK_KEY", advertConfiguration->mediationSdkKey);
}

std::string RuntimeConfiguration::DeepLinkScheme() const { return Lower(deepLinkSchemePrefix + deepLinkIdentifier); }

} // namespace Template
