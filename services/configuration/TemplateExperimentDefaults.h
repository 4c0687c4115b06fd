#pragma once
// The defaults of the experiment variables, authored in the runtime configuration.

#include <memory>
#include <string>

#include "engine/lang/Reflected.h"
#include "services/configuration/GameExperimentDefaults.h"
#include "services/experiments/IdleTemplateExperimentManager.h"
#include "services/experiments/TemplateExperimentManager.h"

namespace Template {

/// The defaults of the experiment variables (see the top of this header).
class TemplateExperimentDefaults : public Engine::Reflected {
    ENGINE_REFLECTED(TemplateExperimentDefaults, Engine::Reflected)
    static void Reflect(Engine::TypeBuilder<TemplateExperimentDefaults>& builder);

public:
    /// Wildcard texts of the player segments excluded from advert kinds; empty matches no segment.
    class SegmentDefaults : public Engine::Reflected {
        ENGINE_REFLECTED(SegmentDefaults, Engine::Reflected)
        static void Reflect(Engine::TypeBuilder<SegmentDefaults>& builder);

    public:
        std::string interstitialsDisabledSegment;
        std::string bannersDisabledSegment;
        std::string rewardedVideosDisabledSegment;
        std::string rewardedVideosBypassedSegment;
    };

    bool advertsDisabled = false;
    bool bannersEnabled = true;
    bool interstitialsEnabled = true;
    bool rewardedVideosEnabled = true;
    bool bypassRewardedVideos = false;
    /// Seconds between interstitials.
    double advertInterval = 120;
    /// Seconds after the start of play before the first interstitial.
    double advertBlockTime = 60;
    /// The same in the first session.
    double firstSessionAdvertBlockTime = 120;
    std::shared_ptr<TemplateExperimentManager::Defaults> templateDefaults = std::make_shared<TemplateExperimentManager::Defaults>();
    std::shared_ptr<IdleTemplateExperimentManager::Defaults> idleTemplateDefaults =
        std::make_shared<IdleTemplateExperimentManager::Defaults>();
    std::shared_ptr<SegmentDefaults> segmentDefaults = std::make_shared<SegmentDefaults>();
    std::shared_ptr<GameExperimentDefaults> gameDefaults = std::make_shared<GameExperimentDefaults>();
};

} // namespace Template
