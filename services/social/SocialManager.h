#pragma once
// The social platforms' manager, acquired by the template's start-up in its fixed place. It owns the
// social platforms it is given and hands the player's privacy choices to each of them; the platforms
// themselves (login, sharing) come with the social services.

#include <memory>
#include <vector>

#include "engine/lang/Reflected.h"
#include "framework/core/managers/Manager.h"

namespace Template {

/// The social platforms' manager (see the top of this header).
class SocialManager : public Kestrune::Manager {
    ENGINE_COMPONENT(SocialManager, Kestrune::Manager)

public:
    /// What the manager asks of a social platform.
    class Platform {
    public:
        virtual ~Platform() = default;
        /// Whether the player allows tracking (the GDPR choice).
        virtual void UpdateGdpr(bool allowTracking) = 0;
        /// Whether the player asks that their data is not sold (the CCPA choice).
        virtual void UpdateCcpa(bool doNotSell) = 0;
    };

    /// Takes over a platform; it receives every later choice. A null platform is ignored.
    void AddPlatform(std::unique_ptr<Platform> platform);
    /// The platforms in the order they were added.
    const std::vector<std::unique_ptr<Platform>>& Platforms() const { return platforms; }

    /// Pass the flag to every platform. One platform failing does not keep the flag from the others:
    /// each is asked, then the first failure is passed on.
    void UpdateGdpr(bool allowTracking);
    void UpdateCcpa(bool doNotSell);

private:
    std::vector<std::unique_ptr<Platform>> platforms;
};

} // namespace Template
