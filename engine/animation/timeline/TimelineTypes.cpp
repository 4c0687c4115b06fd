/*
 * Describes the timeline types to the registry: the Reflect methods bind members to text names,
 * and RegisterTimelineTypes enters the enums, interface, structs and classes. Asset files use
 * these names for their fields, such as start and displayName in a clip, so a changed string here
 * no longer matches existing files even if the C++ member keeps its name.
 */
#include "engine/animation/timeline/TimelineTypes.h"

#include "engine/animation/timeline/DirectorWrapMode.h"
#include "engine/animation/timeline/ExposedReference.h"
#include "engine/animation/timeline/IExposedPropertyTable.h"
#include "engine/animation/timeline/PlayableAsset.h"
#include "engine/animation/timeline/PlayableDirector.h"
#include "engine/animation/timeline/TimelineAsset.h"
#include "engine/animation/timeline/TimelineClip.h"
#include "engine/lang/Registry.h"

namespace Engine {

void ExposedReference::Reflect(TypeBuilder<ExposedReference>& builder) {
    builder.Field("exposedName", &ExposedReference::exposedName);
    builder.Field("defaultValue", &ExposedReference::defaultValue);
}

void TimelineClip::Reflect(TypeBuilder<TimelineClip>& builder) {
    builder.Field("start", &TimelineClip::start);
    builder.Field("duration", &TimelineClip::duration);
    builder.Field("displayName", &TimelineClip::displayName);
    builder.Field("asset", &TimelineClip::asset);
}

void TimelineAsset::Reflect(TypeBuilder<TimelineAsset>& builder) {
    builder.Field("clips", &TimelineAsset::clips_).Private().Stored();
}

void PlayableDirector::Reflect(TypeBuilder<PlayableDirector>& builder) {
    // Bound to the field rather than to SetPlayableAsset, so writing it does not run the Stop in
    // that setter.
    builder.Field("playableAsset", &PlayableDirector::playableAsset_).Private().Stored();
    builder.Property("playOnAwake", &PlayableDirector::playOnAwake, &PlayableDirector::SetPlayOnAwake).Stored();
    builder.Property("extrapolationMode", &PlayableDirector::extrapolationMode, &PlayableDirector::SetExtrapolationMode).Stored();
    builder.Property("timeUpdateMode", &PlayableDirector::timeUpdateMode, &PlayableDirector::SetTimeUpdateMode).Stored();
    builder.Field("references", &PlayableDirector::references_).Private().Stored();
    // No setter is given, because the state follows from the director's own methods such as Play
    // and Pause. Like time below, it is not marked Stored, unlike the settings above.
    builder.Property("state", &PlayableDirector::state);
    // Writes go through SetTime, which turns a negative value into 0.
    builder.Property("time", &PlayableDirector::time, &PlayableDirector::SetTime);
}

void RegisterTimelineTypes(Registry& registry) {
    registry.Enum<DirectorWrapMode>(ENGINE_ENUM_NAMES(Hold, Loop, None));
    registry.Enum<DirectorUpdateMode>(ENGINE_ENUM_NAMES(GameTime, UnscaledGameTime, Manual));
    registry.Enum<PlayState>(ENGINE_ENUM_NAMES(Paused, Playing));
    registry.Interface<IExposedPropertyTable>();
    registry.Struct<ExposedReference>();
    registry.Class<PlayableAsset>();
    registry.Struct<TimelineClip>();
    registry.Class<TimelineAsset>();
    registry.Class<PlayableDirector>();
}

} // namespace Engine
