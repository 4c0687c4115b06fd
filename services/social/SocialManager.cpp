/*
 * Builds the platform list once, then serves each request by walking that list in creation order.
 * A failure during set-up drops the platform, while a failure in a later request is held back
 * until the remaining platforms have been asked. Friend loading may finish after the call returns:
 * the answers share one counter, and the last of them opens GetAllFriends and runs the callback.
 */
#include "services/social/SocialManager.h"

#include <cstddef>
#include <exception>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"
#include "engine/object/Ref.h"
#include "services/social/FacebookSocialPlatform.h"
#include "services/social/SocialPlatform.h"

namespace Template {

namespace {

using Platforms = std::vector<std::shared_ptr<Kestrune::Social::SocialPlatform>>;

/// Calls `update` on every platform, then rethrows the first failure.
template <typename Update>
void EachPlatform(const Platforms& platforms, Update update) {
    // Holds the exception beyond its catch block so the loop can go on; later failures are dropped
    // without a log entry.
    std::exception_ptr first;
    for (const auto& platform : platforms) {
        try {
            update(*platform);
        } catch (...) {
            if (!first) first = std::current_exception();
        }
    }
    if (first) std::rethrow_exception(first);
}

/// One LoadAllFriends: the answers still to come and whether all so far succeeded.
struct FriendLoad {
    // Starts at the number of platforms and falls by one with each platform's first answer; the
    // callback runs when it reaches 0.
    std::size_t waiting = 0;
    bool success = true;
    Engine::Action<bool> callback;
    // Looked up again when the last answer comes; if the manager is gone by then, the flag is
    // skipped but the callback still runs.
    Engine::Ref<SocialManager> manager;
};

} // namespace

SocialManager::SocialManager() = default;
SocialManager::~SocialManager() = default;

const std::vector<SocialManager::PlatformFactory>& SocialManager::SocialPlatformFactories() {
    // The position in this list decides the creation order, and with it which platform a
    // first-match search returns.
    static const std::vector<PlatformFactory> factories{
        []() -> std::shared_ptr<SocialPlatform> { return std::make_shared<Kestrune::Social::FacebookSocialPlatform>(); },
    };
    return factories;
}

std::vector<std::shared_ptr<SocialManager::SocialPlatform>> SocialManager::CreateSocialPlatforms() {
    std::vector<std::shared_ptr<SocialPlatform>> platforms;
    for (const PlatformFactory factory : SocialPlatformFactories()) platforms.push_back(factory());
    return platforms;
}

void SocialManager::OnInitialise() {
    Kestrune::Manager::OnInitialise();
    InstantiateAvailableSocialPlatforms();
}

void SocialManager::InstantiateAvailableSocialPlatforms() {
    if (instantiated) return;
    // Set before the loop, so a call made from within a platform's set-up returns at once instead
    // of creating a second set. It also means a failed platform is not tried again.
    instantiated = true;
    for (std::shared_ptr<SocialPlatform>& platform : CreateSocialPlatforms()) {
        if (!platform) continue;
        try {
            platform->InitialiseSocialPlatform();
        } catch (...) {
            Engine::Logger::Default().LogException(std::current_exception(), this);
            continue;
        }
        // Stored only after set-up succeeded, so a platform cannot be found through this manager
        // while it is still being set up.
        socialPlatforms.push_back(std::move(platform));
    }
}

void SocialManager::UpdateGdpr(bool allowTracking) {
    EachPlatform(socialPlatforms, [allowTracking](SocialPlatform& platform) { platform.UpdateGdpr(allowTracking); });
}

void SocialManager::UpdateCcpa(bool doNotSell) {
    EachPlatform(socialPlatforms, [doNotSell](SocialPlatform& platform) { platform.UpdateCcpa(doNotSell); });
}

void SocialManager::LoadAllFriends(Engine::Action<bool> callback) {
    // Walk a copy: a platform's answer may run code that asks this manager again.
    const Platforms platforms = socialPlatforms;
    if (platforms.empty()) {
        // With the flag set, GetAllFriends returns an empty list here instead of throwing.
        allFriendsLoaded = true;
        if (callback) callback(true);
        return;
    }
    auto load = std::make_shared<FriendLoad>();
    // The full count must stand before the first platform is asked, since a platform may answer at
    // once. With two platforms an immediate answer takes it from 2 to 1, and the callback waits
    // for the second.
    load->waiting = platforms.size();
    load->callback = std::move(callback);
    load->manager = Engine::Ref<SocialManager>(this);
    // Each platform's first answer counts; a repeated one is ignored, so the callback runs once.
    const auto answerFor = [load] {
        // The flag is shared because the answer is copied into the Action below. If LoadFriends
        // answers and then throws, the answer(false) in the catch block sees the same flag and
        // does nothing.
        return [load, answered = std::make_shared<bool>(false)](bool success) {
            if (std::exchange(*answered, true)) return;
            if (!success) load->success = false;
            if (--load->waiting != 0) return;
            // Set even when some loads failed, and before the callback, so that the callback can
            // already call GetAllFriends.
            if (SocialManager* manager = load->manager.TryGet()) manager->allFriendsLoaded = true;
            if (load->callback) load->callback(load->success);
        };
    };
    std::exception_ptr first;
    for (const auto& platform : platforms) {
        auto answer = answerFor();
        try {
            const std::shared_ptr<Kestrune::Social::IKestruneLocalUser> user = platform->LocalUser();
            if (user && user->authenticated()) user->LoadFriends(Engine::Action<bool>(answer));
            else answer(true);
        } catch (...) {
            // An exception thrown by the caller's callback inside answer(true) lands here too.
            if (!first) first = std::current_exception();
            answer(false);
        }
    }
    // The callback may already have run by now, so a caller can get both its answer and this
    // exception.
    if (first) std::rethrow_exception(first);
}

Kestrune::Social::KestruneUserProfiles SocialManager::GetAllFriends() const {
    if (!allFriendsLoaded) throw Engine::InvalidOperationException("You must LoadAllFriends before calling this");
    Kestrune::Social::KestruneUserProfiles all;
    for (const auto& platform : socialPlatforms) {
        const std::shared_ptr<Kestrune::Social::IKestruneLocalUser> user = platform->LocalUser();
        if (!user) continue;
        const Kestrune::Social::KestruneUserProfiles friends = user->GetFriends();
        // Duplicates are kept: a person who is a friend on two platforms appears twice.
        all.insert(all.end(), friends.begin(), friends.end());
    }
    return all;
}

std::vector<std::shared_ptr<SocialManager::SocialPlatform>> SocialManager::GetMatchingSocialPlatforms(
    const Engine::Predicate<const SocialPlatform&>& predicate) const {
    std::vector<std::shared_ptr<SocialPlatform>> matching;
    for (const auto& platform : socialPlatforms)
        if (predicate(*platform)) matching.push_back(platform);
    return matching;
}

std::shared_ptr<SocialManager::SocialPlatform> SocialManager::GetFirstMatchingSocialPlatform(
    const Engine::Predicate<const SocialPlatform&>& predicate) const {
    for (const auto& platform : socialPlatforms)
        if (predicate(*platform)) return platform;
    return nullptr;
}

std::shared_ptr<SocialManager::SocialPlatform> SocialManager::GetMatchingSocialPlatform(std::type_index type) const {
    for (const auto& platform : socialPlatforms) {
        // typeid on a reference to a polymorphic class gives the object's dynamic type. The exact
        // match is what lets the template overload use static_pointer_cast.
        const SocialPlatform& exact = *platform;
        if (std::type_index(typeid(exact)) == type) return platform;
    }
    return nullptr;
}

} // namespace Template
