#pragma once
// The build's description of itself, written by the build step as the data asset
// "Resources/Configuration/AppConfig.asset" (assets/resources/Configuration/AppConfig.json here) and
// read through ApplicationHelper.

#include <string>

#include "framework/core/enginewrapper/EngineDataObject.h"

namespace Kestrune::Helper {

/// The build's platform, branch and commit (see the top of this header).
class ApplicationConfiguration : public EngineWrapper::EngineDataObject {
    ENGINE_REFLECTED(ApplicationConfiguration, EngineWrapper::EngineDataObject)
    static void Reflect(::Engine::TypeBuilder<ApplicationConfiguration>& builder);

public:
    /// The platforms a build can be made for (the values are fixed; there are no members 0 and 1).
    enum class Platform { Android = 2, iOS = 3, OSX = 4, Windows = 5, Amazon = 6 };

    /// The platform the build was made for (0, no member, until the asset sets it).
    Platform CurrentPlatform{};
    /// The platform's number as the build step wrote it.
    int CurrentPlatformIndex = 0;
    /// The platform's name as the build step wrote it.
    std::string CurrentPlatformName;
    /// The source branch the build was made from.
    std::string branch;
    /// The commit the build was made from.
    std::string commitHash;

    /// The object's debug string.
    std::string ToString() const override;
};

} // namespace Kestrune::Helper
