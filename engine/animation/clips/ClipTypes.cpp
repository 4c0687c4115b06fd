/*
 * Describes the curve, clip and Animation types to the reflection system. Each Reflect binds names
 * to members or accessors, and RegisterClipTypes enters the types and the names of their enums in
 * a registry.
 */
#include "engine/animation/clips/ClipTypes.h"

#include "engine/animation/clips/Animation.h"
#include "engine/animation/clips/AnimationClip.h"
#include "engine/animation/clips/AnimationCurve.h"
#include "engine/animation/clips/ClipCurve.h"
#include "engine/animation/clips/CurveInterpolation.h"
#include "engine/animation/clips/Keyframe.h"
#include "engine/animation/clips/WrapMode.h"
#include "engine/lang/Registry.h"

namespace Engine {

void Keyframe::Reflect(TypeBuilder<Keyframe>& builder) {
    builder.Field("time", &Keyframe::time);
    builder.Field("value", &Keyframe::value);
    builder.Field("inTangent", &Keyframe::inTangent);
    builder.Field("outTangent", &Keyframe::outTangent);
}

void AnimationCurve::Reflect(TypeBuilder<AnimationCurve>& builder) {
    // Bound to SetKeys instead of the vector itself, so keys written through the property are
    // sorted before Evaluate searches them.
    builder.Property("keys", &AnimationCurve::keys, &AnimationCurve::SetKeys).Stored();
}

void ClipCurve::Reflect(TypeBuilder<ClipCurve>& builder) {
    builder.Field("path", &ClipCurve::path);
    builder.Field("type", &ClipCurve::type);
    builder.Field("property", &ClipCurve::property);
    builder.Field("interpolation", &ClipCurve::interpolation);
    builder.Field("curve", &ClipCurve::curve);
}

void AnimationClip::Reflect(TypeBuilder<AnimationClip>& builder) {
    // Given a getter only, unlike the two settings after it, which have a setter and are marked
    // Stored.
    builder.Property("length", &AnimationClip::length);
    builder.Property("frameRate", &AnimationClip::frameRate, &AnimationClip::SetFrameRate).Stored();
    builder.Property("wrapMode", &AnimationClip::wrapMode, &AnimationClip::SetWrapMode).Stored();
    builder.Field("curves", &AnimationClip::curves_).Private().Stored();
}

void Animation::Reflect(TypeBuilder<Animation>& builder) {
    // Reflect is a static member of the class, which is what lets it take the address of private
    // fields.
    builder.Field("clip", &Animation::clip_).Private().Stored();
    builder.Field("clips", &Animation::clips_).Private().Stored();
    builder.Property("playAutomatically", &Animation::playAutomatically, &Animation::SetPlayAutomatically).Stored();
    builder.Property("wrapMode", &Animation::wrapMode, &Animation::SetWrapMode).Stored();
    builder.Property("isPlaying", &Animation::isPlaying);
}

void RegisterClipTypes(Registry& registry) {
    registry.Enum<CurveInterpolation>(ENGINE_ENUM_NAMES(Hermite, Linear, Constant));
    // The names follow the enum's declaration order, but their positions are not the values:
    // PingPong stands at index 3 and has the value 4.
    registry.Enum<WrapMode>(ENGINE_ENUM_NAMES(Default, Once, Loop, PingPong, ClampForever));
    // Keyframe comes before AnimationCurve, which holds keys, and that before ClipCurve, which
    // holds a curve; keep a new type after those it is built from.
    registry.Struct<Keyframe>();
    registry.Class<AnimationCurve>();
    registry.Struct<ClipCurve>();
    registry.Class<AnimationClip>();
    registry.Class<Animation>();
}

} // namespace Engine
