/*
 * Enters the timeline clips' interfaces, enums, structs and asset classes in the engine's registry
 * with one call. The function keeps no state; everything goes into the registry passed in. The
 * target interfaces come first, and each nested enum or struct comes just before the asset class
 * it accompanies.
 */
#include "engine/lang/Registry.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/timeline/AnimatorEnablePlayableAsset.h"
#include "framework/services/timeline/CutsceneBarsPlayableAsset.h"
#include "framework/services/timeline/DestroyObjectsPlayableAsset.h"
#include "framework/services/timeline/FadeToBlackPlayableAsset.h"
#include "framework/services/timeline/FadeTypewritePlayableAsset.h"
#include "framework/services/timeline/ITimelineGraphic.h"
#include "framework/services/timeline/LegacyAnimationPlayableAsset.h"
#include "framework/services/timeline/NotificationTriggerPlayableAsset.h"
#include "framework/services/timeline/SetAnimatorStatePlayableAsset.h"

namespace Kestrune {

void RegisterTimelineClipTypes(Engine::Registry& registry) {
    using namespace Timeline;
    registry.Interface<ITimelineGraphic>();
    registry.Interface<ITimelineText>();
    registry.Interface<ITimelineRect>();
    registry.Interface<ITimelineAnimator>();
    // The names are spelled out by hand, so an enumerator added to FadeType does not appear here
    // by itself.
    registry.Enum<FadeToBlackPlayableAsset::FadeType>(ENGINE_ENUM_NAMES(FadeToBlack, FadeFromBlack, FadeToFrom, FadeFromTo, Custom));
    registry.Class<FadeToBlackPlayableAsset>();
    // EaseType is nested in the playable, while the class entered next is the asset, so the two
    // qualifiers differ.
    registry.Enum<CutsceneBarsPlayable::EaseType>(ENGINE_ENUM_NAMES(Linear, EaseIn, EaseOut, EaseInOut));
    registry.Class<CutsceneBarsPlayableAsset>();
    registry.Struct<FadeTypewritePlayable::AnimationParameters>();
    registry.Class<FadeTypewritePlayableAsset>();
    registry.Class<AnimatorEnablePlayableAsset>();
    registry.Struct<SetAnimatorStatePlayableAsset::AnimatorStateReference>();
    registry.Class<SetAnimatorStatePlayableAsset>();
    registry.Class<LegacyAnimationPlayableAsset>();
    registry.Struct<DestroyObjectsPlayableAsset::ObjectRef>();
    registry.Class<DestroyObjectsPlayableAsset>();
    registry.Enum<NotificationTriggerPlayableAsset::NotificationType>(ENGINE_ENUM_NAMES(TimelineStart, TimelineEnd));
    registry.Class<NotificationTriggerPlayableAsset>();
}

} // namespace Kestrune
