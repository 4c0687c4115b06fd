/*
 * Keeps a list of view reports and lets one node steer its wanted geometry by another's reports.
 * RegisterInstance stores a report and then raises registerInstanceEvent; a follower's
 * UpdateFollowOtherElement, subscribed by FollowOtherElement, reads the stored entry back from the
 * followed node and writes its own screenPosition or screenRectangle. Storing must therefore come
 * before raising, and unsubscribing before followTransform changes. CameraScale stands apart from
 * this and uses just the scale fields.
 */
#include "ui/data/UiDataStorageNodeTransform.h"

#include <algorithm>
#include <cmath>

#include "engine/lang/Delegate.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/world/camera/Camera.h"
#include "framework/services/geometry/RectExtensions.h"

namespace Kestrune::Ui {

void UiDataStorageNodeTransform::RegisterInstance(const std::string& identifier, bool enabled, const Engine::Vector3& position,
                                                  const Engine::Rect& rectangle, float screenRotation) {
    if (identifier.empty()) return;
    // A repeated report updates its entry in place and keeps its rank: reports a, b, a leave the
    // order a, b. Unregistering a and reporting it again gives b, a, which makes b the first
    // instance.
    auto found = std::find_if(instanceMap.begin(), instanceMap.end(), [&identifier](const auto& entry) { return entry.first == identifier; });
    if (found == instanceMap.end()) {
        instanceMap.emplace_back(identifier, Instance());
        // Growing the vector invalidates the old iterator, so it is taken afresh from the end.
        found = instanceMap.end() - 1;
    }
    Instance& instance = found->second;
    instance.enabled = enabled;
    instance.position = position;
    instance.rectangle = rectangle;
    instance.rotation = screenRotation;
    if (registerInstanceEvent) registerInstanceEvent.Raise(identifier, Engine::Ref<UiDataStorageNodeTransform>(this));
}

void UiDataStorageNodeTransform::UnregisterInstance(const std::string& identifier) {
    if (identifier.empty()) return;
    const auto found = std::find_if(instanceMap.begin(), instanceMap.end(), [&identifier](const auto& entry) { return entry.first == identifier; });
    // Erasing keeps the order of the rest. No event is raised, so a follower keeps the last
    // geometry it copied.
    if (found != instanceMap.end()) instanceMap.erase(found);
}

// The reference points into the vector, so registering a new identifier or unregistering one can
// invalidate it; copy what must last.
const UiDataStorageNodeTransform::Instance& UiDataStorageNodeTransform::FirstInstance() const {
    if (instanceMap.empty()) throw Engine::InvalidOperationException("Sequence contains no elements");
    return instanceMap.front().second;
}

const UiDataStorageNodeTransform::Instance& UiDataStorageNodeTransform::Get(const std::string& identifier) const {
    for (const auto& [name, instance] : instanceMap)
        if (name == identifier) return instance;
    throw Engine::KeyNotFoundException("The given key '" + identifier + "' was not present in the dictionary.");
}

bool UiDataStorageNodeTransform::HasEnabledInstance() const {
    std::string identifier;
    return TryGetEnabledInstance(identifier);
}

bool UiDataStorageNodeTransform::TryGetEnabledInstance(std::string& identifier) const {
    for (const auto& [name, instance] : instanceMap)
        if (instance.enabled) {
            identifier = name;
            return true;
        }
    identifier.clear();
    return false;
}

void UiDataStorageNodeTransform::FollowOtherElement(const Engine::Ref<UiDataStorageNodeTransform>& follow, FollowMode mode,
                                                    const Engine::Vector3& screenOffset, const std::string& identifier) {
    if (!follow) throw Engine::ArgumentNullException("follow");
    // Must run while followTransform still names the old node. Otherwise that node would stay
    // subscribed, and its next report would fail the identity test in UpdateFollowOtherElement.
    UnfollowOtherElement();
    followTransform = follow;
    followMode = mode;
    followScreenOffset = screenOffset;
    followId = identifier;
    // Nothing is copied at this point; the wanted value first changes with the next matching
    // report.
    follow->registerInstanceEvent += Engine::Action<const std::string&, const Engine::Ref<UiDataStorageNodeTransform>&>::Bind<
        &UiDataStorageNodeTransform::UpdateFollowOtherElement>(this);
    isInFollowMode = true;
}

void UiDataStorageNodeTransform::UnfollowOtherElement() {
    isInFollowMode = false;
    // The event is tested as well because the followed node's shutdown may already have cleared
    // its subscribers.
    if (followTransform && followTransform->registerInstanceEvent)
        followTransform->registerInstanceEvent -= Engine::Action<const std::string&, const Engine::Ref<UiDataStorageNodeTransform>&>::Bind<
            &UiDataStorageNodeTransform::UpdateFollowOtherElement>(this);
    followTransform = Engine::Ref<UiDataStorageNodeTransform>();
    followId.clear();
}

void UiDataStorageNodeTransform::UpdateFollowOtherElement(const std::string& identifier, const Engine::Ref<UiDataStorageNodeTransform>& transform) {
    if (!transform || transform != followTransform) throw Engine::InvalidOperationException("Got and event from a transform that isn't being followed");
    // Checked before the identifier filter, so an unsupported mode throws even for a report that
    // would be ignored. A value without an enum name, such as 7, appears in the message as its
    // number.
    if (followMode != FollowMode::Position && followMode != FollowMode::Rectangle) {
        const std::string* name = Engine::TypeOf<FollowMode>().EnumName(static_cast<std::int64_t>(followMode));
        throw Engine::ArgumentException("Cannot update transform in this mode: " +
                                        (name != nullptr ? *name : Engine::Text::ToString(static_cast<std::int32_t>(followMode))));
    }
    // An empty followId takes the followed node's first report; otherwise only its own reports count.
    if (!followId.empty() && identifier != followId) return;
    // With an empty followId every report triggers a copy, but the values come from the first
    // entry: after a and b have registered, a report of b copies a's geometry again.
    const Instance& instance = followId.empty() ? transform->FirstInstance() : transform->Get(followId);
    if (followMode == FollowMode::Position)
        screenPosition.SetValue(instance.position + followScreenOffset);
    else
        screenRectangle.SetValue(RectExtensions::Offset(instance.rectangle, Engine::Vector2(followScreenOffset.x, followScreenOffset.y)));
}

float UiDataStorageNodeTransform::CameraScale(const Engine::Vector3& viewScreenPosition) const {
    if (!scaleCamera) return 1.0f;
    const Engine::Vector3 from = scaleCamera->ScreenToWorldPoint(viewScreenPosition);
    const Engine::Vector3 to = scaleCamera->ScreenToWorldPoint(viewScreenPosition + scaleOffset);
    // With scaleMultiplier 2 and an offset spanning 0.5 world units the scale is 4. A zero
    // distance gives infinity, or NaN when the multiplier is 0 too, and both fall back to 1.
    const float scale = scaleMultiplier / Engine::Vector3::Distance(from, to);
    return std::isfinite(scale) ? scale : 1.0f;
}

void UiDataStorageNodeTransform::OnShutdown() {
    UnfollowOtherElement();
    registerInstanceEvent.Clear();
    UiDataStorageNode::OnShutdown();
}

void UiDataStorageNodeTransform::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNode::RemapReferences(map);
    screenRectangle.RemapReference(map);
    screenPosition.RemapReference(map);
    rotation.RemapReference(map);
}

void UiDataStorageNodeTransform::Reflect(Engine::TypeBuilder<UiDataStorageNodeTransform>& builder) {
    builder.Field("screenRectangle", &UiDataStorageNodeTransform::screenRectangle);
    builder.Field("screenPosition", &UiDataStorageNodeTransform::screenPosition);
    builder.Field("rotation", &UiDataStorageNodeTransform::rotation);
    builder.Field("screenPositionWeight", &UiDataStorageNodeTransform::screenPositionWeight);
    builder.Field("scaleCamera", &UiDataStorageNodeTransform::scaleCamera);
    builder.Field("scaleOffset", &UiDataStorageNodeTransform::scaleOffset);
    builder.Field("scaleMultiplier", &UiDataStorageNodeTransform::scaleMultiplier);
}

} // namespace Kestrune::Ui
