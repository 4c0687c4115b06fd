/*
 * Answers questions about the build and the installed application. The platform, branch and commit
 * getters go through configuration(), which loads the asset on first need and then hands out the
 * cached reference, so each of them can throw when the asset cannot be loaded. The bundle
 * identifier and version come from the Android bridge instead and do not touch the asset.
 */
#include "framework/services/application/ApplicationHelper.h"

#include "engine/lang/Exception.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/resources/Resources.h"

namespace Kestrune {

Engine::Ref<Helper::ApplicationConfiguration> ApplicationHelper::configuration() {
    if (!cachedConfiguration) {
        // Load takes a resource name, not an asset path, so the path is reduced to that form
        // first.
        const std::string resourceName = ResourcesPath::Manipulator::GetAsString(assetResourcesPath);
        Engine::Ref<Helper::ApplicationConfiguration> loaded =
            Engine::Resources::Load<Helper::ApplicationConfiguration>(resourceName);
        // Thrown before the cache is written, so that a failure leaves the cache empty.
        if (!loaded)
            throw Engine::MissingComponentException("Failed to load application-configuration '" + resourceName +
                                                    "'.");
        cachedConfiguration = loaded;
    }
    return cachedConfiguration;
}

Helper::ApplicationConfiguration::Platform ApplicationHelper::CurrentPlatform() { return configuration()->CurrentPlatform; }

int ApplicationHelper::CurrentPlatformIndex() { return configuration()->CurrentPlatformIndex; }

std::string ApplicationHelper::CurrentPlatformName() { return configuration()->CurrentPlatformName; }

std::string ApplicationHelper::CurrentBranch() { return configuration()->branch; }

std::string ApplicationHelper::CurrentCommitHash() { return configuration()->commitHash; }

std::string ApplicationHelper::BundleIdentifier() { return Engine::AndroidBridge::ApplicationIdentifier(); }

std::string ApplicationHelper::BundleVersion() { return Engine::AndroidBridge::ApplicationVersion(); }

std::int64_t ApplicationHelper::BuildNumber() {
    throw Engine::NotImplementedException(
        "This needs to be recovered correctly from the runtime. The version entered in Engine cannot be trusted as "
        "it's possible to change it in Xcode");
}

void ApplicationHelper::ResetForTesting() { cachedConfiguration = {}; }

} // namespace Kestrune
