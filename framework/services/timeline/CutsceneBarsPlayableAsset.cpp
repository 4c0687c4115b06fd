/*
 * Turns the clip's authored values into a CutsceneBarsPlayable: barsRoot is resolved against the
 * director, its first two children become the bar targets, and everything reaches the behaviour
 * through one Setup call.
 */
#include "framework/services/timeline/CutsceneBarsPlayableAsset.h"

#include "engine/animation/timeline/PlayableDirector.h"
#include "engine/lang/Registry.h"

namespace Kestrune::Timeline {

void CutsceneBarsPlayableAsset::Reflect(Engine::TypeBuilder<CutsceneBarsPlayableAsset>& builder) {
    builder.Field("easingType", &CutsceneBarsPlayableAsset::easingType);
    builder.Field("easingDuration", &CutsceneBarsPlayableAsset::easingDuration);
    builder.Field("barsRoot", &CutsceneBarsPlayableAsset::barsRoot);
    builder.Field("slideIn", &CutsceneBarsPlayableAsset::slideIn);
    builder.Field("slideOut", &CutsceneBarsPlayableAsset::slideOut);
}

std::shared_ptr<Engine::PlayableBehaviour> CutsceneBarsPlayableAsset::CreatePlayable(Engine::PlayableDirector& director) {
    auto playable = std::make_shared<CutsceneBarsPlayable>();
    const Engine::Ref<Engine::SceneObject> root = ResolveSceneObject(barsRoot, director);
    // Without a root the behaviour is still returned, but Setup has not run on it.
    if (!root) return playable;
    const Engine::Ref<Engine::Transform> transform = root->transform();
    // Child order decides the role: child 0 is the top bar, child 1 the bottom. The count is
    // checked first, so a root with one child gives a top bar and an empty bottom target.
    topBar = transform->childCount() > 0 ? TargetRef<ITimelineRect>::On(transform->GetChild(0)->sceneObject()) : TargetRef<ITimelineRect>();
    bottomBar = transform->childCount() > 1 ? TargetRef<ITimelineRect>::On(transform->GetChild(1)->sceneObject()) : TargetRef<ITimelineRect>();
    playable->Setup(easingType, topBar, bottomBar, easingDuration, slideIn, slideOut);
    return playable;
}

} // namespace Kestrune::Timeline
