#pragma once
// The social platforms' manager, acquired by the template's start-up in its fixed place. When it
// initialises it creates every concrete social platform once, in the fixed order of its factory list,
// and sets each up (constructed, then initialised); the list never changes after that. It hands the
// player's privacy choices to every platform, loads the friends of every signed-in local user and
// finds platforms by predicate or exact type. Nothing here signs a player in. Main thread only.

#include <cstddef>
#include <memory>
#include <typeindex>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Reflected.h"
#include "framework/core/managers/Manager.h"
#include "services/social/KestruneUserProfile.h"

namespace Kestrune::Social {
class SocialPlatform;
}

namespace Template {

/// The social platforms' manager (see the top of this header).
class SocialManager : public Kestrune::Manager {
    ENGINE_COMPONENT(SocialManager, Kestrune::Manager)

public:
    using SocialPlatform = Kestrune::Social::SocialPlatform;
    using PlatformFactory = std::shared_ptr<SocialPlatform> (*)();

    SocialManager();
    ~SocialManager() override;

    /// The factories of the concrete platforms, in creation order.
    static const std::vector<PlatformFactory>& SocialPlatformFactories();

    /// Creates and sets up every platform of CreateSocialPlatforms, once; later calls do nothing. A
    /// platform whose set-up fails is logged and left out, and the others still come.
    void InstantiateAvailableSocialPlatforms();

    /// Pass the flag to every platform in order. One platform failing does not keep the flag from the
    /// others: each is asked, then the first failure is passed on.
    void UpdateGdpr(bool allowTracking);
    void UpdateCcpa(bool doNotSell);

    /// Loads the friends of every platform whose local user is signed in (any other counts as loaded).
    /// `callback` runs exactly once, with whether every load succeeded, after the last answer; at
    /// once when there is no platform. A load that throws counts as failed; the first such failure is
    /// passed on after every platform was asked.
    void LoadAllFriends(Engine::Action<bool> callback);
    /// Whether a LoadAllFriends has heard back from every platform; never false again after that.
    bool AllFriendsLoaded() const { return allFriendsLoaded; }
    /// The friends of every platform's local user, platform by platform. InvalidOperationException
    /// "You must LoadAllFriends before calling this" before AllFriendsLoaded.
    Kestrune::Social::KestruneUserProfiles GetAllFriends() const;

    /// The platforms in creation order.
    const std::vector<std::shared_ptr<SocialPlatform>>& SocialPlatforms() const { return socialPlatforms; }
    std::vector<std::shared_ptr<SocialPlatform>> GetMatchingSocialPlatforms(const Engine::Predicate<const SocialPlatform&>& predicate) const;
    /// The first match, or null.
    std::shared_ptr<SocialPlatform> GetFirstMatchingSocialPlatform(const Engine::Predicate<const SocialPlatform&>& predicate) const;
    /// The first platform of exactly that type (a base type matches nothing), or null.
    std::shared_ptr<SocialPlatform> GetMatchingSocialPlatform(std::type_index type) const;
    template <typename T>
    std::shared_ptr<T> GetMatchingSocialPlatform() const {
        return std::static_pointer_cast<T>(GetMatchingSocialPlatform(std::type_index(typeid(T))));
    }

protected:
    /// The base step, then InstantiateAvailableSocialPlatforms.
    void OnInitialise() override;
    /// One new, not yet set up, instance of every concrete platform, in order (SocialPlatformFactories).
    virtual std::vector<std::shared_ptr<SocialPlatform>> CreateSocialPlatforms();

private:
    std::vector<std::shared_ptr<SocialPlatform>> socialPlatforms;
    bool instantiated = false;
    bool allFriendsLoaded = false;
};

} // namespace Template
