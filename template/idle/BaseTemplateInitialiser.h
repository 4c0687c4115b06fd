#pragma once
// The template's scene initialiser: the hub through which template, service and game code find the
// template's managers and its configuration. So far it acquires the template's save game, after the
// framework scene initialiser's own managers, keeps the runtime configuration, answers the device id
// and keeps the deep links of the game's scheme for their subscribers; the start routine
// that loads that configuration, and the other template managers, come with the template's start-up.

#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "template/idle/DeepLinkUri.h"
#include "framework/services/initialisation/SceneInitialiser.h"

namespace Template {

class RuntimeConfiguration;
class TemplateSaveGameManager;

/// The template's scene initialiser (see the top of this header).
class BaseTemplateInitialiser : public Kestrune::SceneInitialiser {
    ENGINE_COMPONENT(BaseTemplateInitialiser, Kestrune::SceneInitialiser)

public:
    /// The template's save game, acquired by OnInitialise.
    Engine::Ref<Template::TemplateSaveGameManager> TemplateSaveGameManager() const { return templateSaveGameManager_; }
    /// The template save game seen as the framework's save game: every template and game key goes through it.
    Engine::Ref<Kestrune::SaveGameManager> SaveGameManager() const override;
    /// The runtime configuration asset; empty until the start-up has loaded it.
    Engine::Ref<Template::RuntimeConfiguration> RuntimeConfiguration() const { return runtimeConfiguration_; }

    /// The device's secure-settings id: the player id and the advert user id.
    virtual std::string DeviceId() const;
    /// The player segment that segment-bound settings are matched against, evaluated on every read;
    /// empty when none matches.
    virtual std::string Segment() const;
    /// This run is the player's first session (the analytics session count is 1).
    bool FirstSession() const;
    /// The scheme (lower case) a deep link must have to be kept; empty refuses every link.
    const std::string& DeepLinkScheme() const { return deepLinkScheme_; }
    /// Main thread only. Parses the address; when it is one and its scheme is DeepLinkScheme(), keeps
    /// it and raises the deep-link event with FirstSession(). Anything else is dropped with a warning
    /// that does not repeat the address.
    void RegisterDeepLink(const std::string& url);
    /// Calls `action` with every deep link kept so far, in order, then subscribes it.
    void RegisterDeepLinkAction(const Engine::Action<const DeepLinkUri&, bool>& action);
    /// Unsubscribes `action` (the last equal subscription).
    void UnregisterDeepLinkAction(const Engine::Action<const DeepLinkUri&, bool>& action);
    /// The deep links kept so far, in order.
    const std::vector<DeepLinkUri>& DeepLinks() const { return deepLinkList_; }
    /// Saves the game (stored and flushed) and loads the scene "Restart", which loads the first scene again.
    void Restart();

protected:
    /// The scene initialiser's steps, then acquires the template's save game.
    void OnInitialise() override;
    /// Keeps the runtime configuration the start-up loaded.
    void SetRuntimeConfiguration(Engine::Ref<Template::RuntimeConfiguration> configuration) {
        runtimeConfiguration_ = configuration;
    }
    /// The start-up sets it from the runtime configuration's DeepLinkScheme when that is valid.
    void SetDeepLinkScheme(std::string scheme) { deepLinkScheme_ = std::move(scheme); }

private:
    Engine::Ref<Template::TemplateSaveGameManager> templateSaveGameManager_;
    Engine::Ref<Template::RuntimeConfiguration> runtimeConfiguration_;
    std::string deepLinkScheme_;
    std::vector<DeepLinkUri> deepLinkList_;
    Engine::Event<const DeepLinkUri&, bool> deepLinkEvent_;
};

} // namespace Template
