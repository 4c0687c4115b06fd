/*
 * Holds curves addressed by text and applies them to an object tree. Bind turns each curve's class
 * and property names into a registry type and an AnimatedProperty, kept in a second vector that
 * runs parallel to the curves by index. Sampling walks both vectors together, finds each target
 * afresh from its path and writes the evaluated value. The two vectors must therefore stay the
 * same size and order, which the methods that edit or use them see to by rebinding when the counts
 * differ.
 */
#include "engine/animation/clips/AnimationClip.h"

#include <algorithm>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace Engine {

namespace {

/// The registry record and resolved property of one curve; throws ArgumentException naming `where`.
std::pair<const Type*, AnimatedProperty> ResolveCurve(const std::string& typeName, const std::string& property, const std::string& where) {
    const Type* type = Registry::Current().FindByName(typeName);
    if (type == nullptr) throw ArgumentException(where + ": the class '" + typeName + "' is not registered", "type");
    // Sampling can reach just these two sorts of target: the object found at the path, or a
    // component looked up on it by type.
    if (type != &TypeOf<SceneObject>() && !TypeOf<Component>().IsAssignableFrom(*type))
        throw ArgumentException(where + ": " + typeName + " is neither a component class nor Engine.SceneObject", "type");
    std::string whyNot;
    std::optional<AnimatedProperty> resolved = AnimatedProperty::Resolve(*type, property, whyNot);
    if (!resolved) throw ArgumentException(where + ": " + whyNot, "propertyName");
    return {type, *resolved};
}

/// The object at a path of child names below `root` ("" is the root itself), or null.
SceneObject* FindPath(SceneObject& root, std::string_view path) {
    Ref<Transform> at = root.transform();
    // Takes one name per round: "Body/Lid" finds "Body", then "Lid" below it. A name that is not
    // found leaves `at` null, which ends the walk and gives null.
    while (!path.empty() && at) {
        const std::size_t slash = path.find('/');
        at = at->Find(path.substr(0, slash));
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at ? at->sceneObject().TryGet() : nullptr;
}

} // namespace

Ref<AnimationClip> AnimationClip::Create(std::string name) {
    Ref<AnimationClip> clip = DataObject::CreateInstance<AnimationClip>();
    clip->SetName(std::move(name));
    return clip;
}

void AnimationClip::EnableStep() {
    DataObject::EnableStep();
    // Bind goes through the whole list before anything is thrown, so the curves that resolved are
    // already bound and can be sampled despite the error.
    const std::string error = Bind();
    if (!error.empty()) throw InvalidOperationException("Clip '" + name() + "': " + error);
}

std::string AnimationClip::Bind() const {
    std::string firstError;
    std::vector<Bound> bound;
    bound.reserve(curves_.size());
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        try {
            auto [type, property] = ResolveCurve(curves_[i].type, curves_[i].property, "curves[" + Text::ToString(i) + "]");
            bound.push_back({type, property});
        } catch (const ArgumentException& error) {
            if (firstError.empty()) firstError = error.what();
            // An empty placeholder keeps the later bindings at the index of their curves; its null
            // type tells SampleAnimation to pass over it.
            bound.push_back({});
        }
    }
    bound_ = std::move(bound);
    return firstError;
}

float AnimationClip::length() const {
    // Starting from 0 makes a clip without curves 0 seconds long.
    float length = 0.0f;
    for (const ClipCurve& curve : curves_) length = std::max(length, curve.curve.EndTime());
    return length;
}

void AnimationClip::SetCurve(const std::string& relativePath, const std::string& type, const std::string& propertyName,
                             AnimationCurve curve, CurveInterpolation interpolation) {
    const auto same = std::find_if(curves_.begin(), curves_.end(), [&](const ClipCurve& c) {
        return c.path == relativePath && c.type == type && c.property == propertyName;
    });
    const auto index = static_cast<std::size_t>(same - curves_.begin());
    // The index found among the curves is used on the bindings below, so both vectors must match
    // before either is edited. They differ when the curves were filled in without a Bind since.
    if (bound_.size() != curves_.size()) Bind();
    // Handled before the names are resolved, so a curve whose class or property does not resolve
    // can still be removed. Removing one that is not there does nothing.
    if (curve.length() == 0) {
        if (same != curves_.end()) {
            curves_.erase(same);
            bound_.erase(bound_.begin() + static_cast<std::ptrdiff_t>(index));
                }
        return;
    }
    // Resolving may throw, and comes before the edits so that a refused curve leaves the list of
    // curves as it was.
    auto [resolvedType, property] = ResolveCurve(type, propertyName, "'" + relativePath + "' " + type + "." + propertyName);
    ClipCurve entry{relativePath, type, propertyName, interpolation, std::move(curve)};
    if (same != curves_.end()) {
        *same = std::move(entry);
        bound_[index] = {resolvedType, property};
    } else {
        curves_.push_back(std::move(entry));
        bound_.push_back({resolvedType, property});
    }
}

void AnimationClip::ClearCurves() {
    curves_.clear();
    bound_.clear();
}

void AnimationClip::SampleAnimation(const Ref<SceneObject>& root, float time) const {
    SceneObject* rootObject = root.TryGet();
    if (rootObject == nullptr) throw ArgumentNullException("root");
    // Covers a clip sampled before its bindings were made. The error text is dropped here; curves
    // that fail are simply skipped below.
    if (bound_.size() != curves_.size()) Bind();
    for (std::size_t i = 0; i < curves_.size(); ++i) {
        if (bound_[i].type == nullptr) continue;
        // Path and component are looked up at each sample, not cached, so one clip can serve
        // several roots and follows children that were renamed or moved. Curves are written in
        // list order, so a later write sees the effects of earlier ones.
        SceneObject* at = FindPath(*rootObject, curves_[i].path);
        if (at == nullptr) continue;
        Object* target = at;
        if (bound_[i].type != &TypeOf<SceneObject>()) target = at->GetComponent(*bound_[i].type).TryGet();
        if (target == nullptr) continue;
        bound_[i].property.Write(*target, curves_[i].curve.Evaluate(time, curves_[i].interpolation));
    }
}

} // namespace Engine
