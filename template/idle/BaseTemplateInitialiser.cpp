#include "template/idle/BaseTemplateInitialiser.h"

#include "engine/log/Logger.h"
#include "engine/platform/SecureSettings.h"
#include "framework/core/scenemanagement/SceneManager.h"
#include "template/idle/TemplateSaveGameManager.h"

namespace Template {

Engine::Ref<Kestrune::SaveGameManager> BaseTemplateInitialiser::SaveGameManager() const { return templateSaveGameManager_; }

void BaseTemplateInitialiser::OnInitialise() {
    SceneInitialiser::OnInitialise();
    templateSaveGameManager_ = AcquireManager<Template::TemplateSaveGameManager>();
}

std::string BaseTemplateInitialiser::DeviceId() const { return Engine::SecureSettings::AndroidId(); }

std::string BaseTemplateInitialiser::Segment() const { return {}; }

bool BaseTemplateInitialiser::FirstSession() const {
    return templateSaveGameManager_ && templateSaveGameManager_->GetInt("Analytics_Session_Count", 0) == 1;
}

void BaseTemplateInitialiser::RegisterDeepLink(const std::string& url) {
    DeepLinkUri uri;
    if (!DeepLinkUri::TryParse(url, uri)) {
        // The address is outside input: its length is enough to find the case, the text stays out of the log.
        Engine::Logger::Default().Log(Engine::LogType::Warning, "Template.BaseTemplateInitialiser",
                                      "A deep link that is not an absolute address was dropped (" + std::to_string(url.size()) +
                                          " characters)",
                                      this);
        return;
    }
    if (deepLinkScheme_.empty() || uri.Scheme() != deepLinkScheme_) {
        Engine::Logger::Default().Log(Engine::LogType::Warning, "Template.BaseTemplateInitialiser",
                                      "A deep link of another scheme was dropped", this);
        return;
    }
    deepLinkList_.push_back(uri);
    deepLinkEvent_.Raise(deepLinkList_.back(), FirstSession());
}

void BaseTemplateInitialiser::RegisterDeepLinkAction(const Engine::Action<const DeepLinkUri&, bool>& action) {
    if (!action) return;
    const bool first = FirstSession();
    // A copy: an action may register another link while the earlier ones are replayed.
    const std::vector<DeepLinkUri> received = deepLinkList_;
    for (const DeepLinkUri& uri : received) action(uri, first);
    deepLinkEvent_.Add(action);
}

void BaseTemplateInitialiser::UnregisterDeepLinkAction(const Engine::Action<const DeepLinkUri&, bool>& action) {
    deepLinkEvent_.Remove(action);
}

void BaseTemplateInitialiser::Restart() {
    // The save manager comes over to the restarted scene with its game in memory; storing it here
    // as well keeps the player's progress if the process ends during the restart.
    if (templateSaveGameManager_) templateSaveGameManager_->Save();
    if (const Engine::Ref<Kestrune::SceneManager> sceneManager = SceneManager()) sceneManager->LoadScene("Restart");
}

} // namespace Template
