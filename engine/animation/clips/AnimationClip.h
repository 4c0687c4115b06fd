#pragma once
// A legacy animation clip: curves that write properties of an object and its descendants (see
// ClipCurve.h and AnimatedProperty.h), played by an Animation component. Clips are data assets:
//
//   {"class": "Engine.AnimationClip", "fields": {"wrapMode": "Loop", "curves": [
//     {"path": "Lid", "type": "Engine.Transform", "property": "localPosition.y",
//      "interpolation": "Linear", "curve": {"keys": [[0, 0, 0, 0], [0.5, 1, 0, 0]]}}]}}
//
// Keys are [time, value, inTangent, outTangent]. A curve whose class is not registered, is neither
// a component class nor Engine.SceneObject, or has no such property is an authoring error: when the
// clip loads (its enable step) the engine reports it (Application::Errors() and the log) naming the
// clip and the curve ("Clip 'door_open': curves[1]: ..."), and that curve is left out; SetCurve
// refuses such a curve with an ArgumentException. The clip's length is the time of its last key. Sampling writes every curve whose object and
// component exist; a curve whose target is missing on the sampled object is skipped (one clip may
// serve models that lack a part).

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/clips/AnimatedProperty.h"
#include "engine/animation/clips/ClipCurve.h"
#include "engine/animation/clips/WrapMode.h"
#include "engine/object/DataObject.h"

namespace Engine {

class SceneObject;

/// Curves over time for the legacy Animation component (see the top of this header).
class AnimationClip : public DataObject {
    ENGINE_REFLECTED(AnimationClip, DataObject)
    static void Reflect(::Engine::TypeBuilder<AnimationClip>& builder);

public:
    AnimationClip() = default;

    /// A new empty clip made at run time.
    static Ref<AnimationClip> Create(std::string name = "New Animation");

    /// The time of the last key of any curve, in seconds.
    float length() const;
    float frameRate() const { return frameRate_; }
    void SetFrameRate(float value) { frameRate_ = value; }
    WrapMode wrapMode() const { return wrapMode_; }
    void SetWrapMode(WrapMode value) { wrapMode_ = value; }
    /// Always true: these clips play on the legacy Animation component.
    bool legacy() const { return true; }
    const std::vector<ClipCurve>& curves() const { return curves_; }

    /// Adds (or replaces) the curve of one property. The type is a registry full name. An empty
    /// curve removes the binding. ArgumentException when the property cannot be animated.
    void SetCurve(const std::string& relativePath, const std::string& type, const std::string& propertyName, AnimationCurve curve,
                  CurveInterpolation interpolation = CurveInterpolation::Hermite);
    /// Removes every curve.
    void ClearCurves();

    /// Writes every curve's value at `time` (clamped to the keys) on `root` and its descendants.
    void SampleAnimation(const Ref<SceneObject>& root, float time) const;

protected:
    /// Resolves the curves (see the top of this header).
    void EnableStep() override;

private:
    /// Resolves every curve; those that do not fit stay unbound. Returns the first error, or "".
    std::string Bind() const;

    struct Bound {
        const Type* type = nullptr;
        AnimatedProperty property;
    };

    std::vector<ClipCurve> curves_;
    WrapMode wrapMode_ = WrapMode::Default;
    float frameRate_ = 60.0f;
    /// The resolved binding of each curve, in order (type null: left out); rebuilt when the curves
    /// were changed through the registry.
    mutable std::vector<Bound> bound_;
};

} // namespace Engine
