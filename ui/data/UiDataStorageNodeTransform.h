#pragma once
// Where a view element should be on screen and where it actually is. Code sets the wanted rectangle,
// position and rotation; the transform views move from their rest position towards them by
// screenPositionWeight and report, on every refresh, their current state under an identifier
// (RegisterInstance). Game code reads the reports (to point a hint at a button, to place an effect),
// and another transform node can follow a reported element: each report of the followed node then
// sets the follower's wanted position or rectangle, so the follower's views track it frame by frame.
//
// Reports keep their registration order; following lasts from FollowOtherElement to
// UnfollowOtherElement or shutdown.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Engine {
class Camera;
}

namespace Kestrune::Ui {

/// A view element's wanted and reported geometry (see the top of this header).
class UiDataStorageNodeTransform : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeTransform, UiDataStorageNode)

public:
    /// What a follower copies from the followed element.
    enum class FollowMode : std::int32_t { Rectangle = 0, Position = 1 };

    /// One reported view element, in screen space.
    class Instance {
    public:
        bool enabled = false;
        Engine::Vector3 position;
        Engine::Rect rectangle;
        float rotation = 0.0f;

        static void Reflect(Engine::TypeBuilder<Instance>& builder) {
            builder.Field("enabled", &Instance::enabled);
            builder.Field("position", &Instance::position);
            builder.Field("rectangle", &Instance::rectangle);
            builder.Field("rotation", &Instance::rotation);
        }
    };

    /// Where code wants the view's rectangle, position and rotation.
    RectangleValue screenRectangle;
    Vector3Value screenPosition;
    FloatValue rotation;
    /// 0 keeps the view at its rest position, 1 puts it at the wanted one (limited to 0..1 by the view).
    float screenPositionWeight = 1.0f;
    /// Raised on every report with the identifier and this node.
    Engine::Event<const std::string&, const Engine::Ref<UiDataStorageNodeTransform>&> registerInstanceEvent;
    /// When set, the view's scale is scaleMultiplier over the world-space length that scaleOffset
    /// spans at the view's screen position through this camera (CameraScale).
    Engine::Ref<Engine::Camera> scaleCamera;
    Engine::Vector3 scaleOffset;
    float scaleMultiplier = 1.0f;

    /// Records a view's state under the identifier (the last report wins) and raises
    /// registerInstanceEvent; nothing for an empty identifier.
    void RegisterInstance(const std::string& identifier, bool enabled, const Engine::Vector3& position, const Engine::Rect& rectangle, float screenRotation);
    /// Forgets a view; nothing for an empty or unknown identifier.
    void UnregisterInstance(const std::string& identifier);

    /// The first report in registration order; InvalidOperationException when there is none
    /// (test InstanceCount first).
    const Instance& FirstInstance() const;
    bool FirstInstanceEnabled() const { return FirstInstance().enabled; }
    Engine::Vector3 FirstInstancePosition() const { return FirstInstance().position; }
    Engine::Rect FirstInstanceRectangle() const { return FirstInstance().rectangle; }
    float FirstInstanceRotation() const { return FirstInstance().rotation; }
    /// The named report's values; KeyNotFoundException for an identifier never reported.
    bool GetInstanceEnabled(const std::string& identifier) const { return Get(identifier).enabled; }
    Engine::Vector3 GetInstancePosition(const std::string& identifier) const { return Get(identifier).position; }
    Engine::Rect GetInstanceRectangle(const std::string& identifier) const { return Get(identifier).rectangle; }
    /// The number of reports.
    std::int32_t InstanceCount() const { return static_cast<std::int32_t>(instanceMap.size()); }
    /// Whether some report is enabled.
    bool HasEnabledInstance() const;
    /// The identifier of the first enabled report; false with an empty identifier when none is.
    bool TryGetEnabledInstance(std::string& identifier) const;

    bool IsInFollowMode() const { return isInFollowMode; }
    void SetIsInFollowMode(bool value) { isInFollowMode = value; }
    /// Stops any following, then follows `follow`: each of its reports (only those under
    /// `identifier` unless that is empty, which takes its first report) sets screenPosition (mode
    /// Position, plus the offset) or screenRectangle (mode Rectangle, moved by the offset's x and y).
    /// ArgumentNullException for a null node.
    void FollowOtherElement(const Engine::Ref<UiDataStorageNodeTransform>& follow, FollowMode mode, const Engine::Vector3& screenOffset,
                            const std::string& identifier);
    /// Stops following; nothing when not following.
    void UnfollowOtherElement();
    /// The handler of the followed node's reports. InvalidOperationException for a report of a
    /// node that is not followed; ArgumentException for a mode without a rule.
    void UpdateFollowOtherElement(const std::string& identifier, const Engine::Ref<UiDataStorageNodeTransform>& transform);
    const Engine::Ref<UiDataStorageNodeTransform>& FollowTransform() const { return followTransform; }
    FollowMode CurrentFollowMode() const { return followMode; }
    const std::string& FollowId() const { return followId; }

    /// The scale of a view at that screen position through scaleCamera: scaleMultiplier over the
    /// world-space length scaleOffset spans there. 1 without a camera and whenever the result is
    /// not finite (an offset spanning no length, a position the camera cannot project).
    float CameraScale(const Engine::Vector3& viewScreenPosition) const;

    /// Stops following and drops registerInstanceEvent's subscribers, then the base shutdown.
    void OnShutdown() override;
    /// The base remapping, then the shared references of the three values.
    void RemapReferences(const ReferenceMap& map) override;

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeTransform>& builder);

    const Instance& Get(const std::string& identifier) const;

    std::vector<std::pair<std::string, Instance>> instanceMap;
    bool isInFollowMode = false;
    Engine::Ref<UiDataStorageNodeTransform> followTransform;
    FollowMode followMode = FollowMode::Rectangle;
    Engine::Vector3 followScreenOffset;
    std::string followId;
};

} // namespace Kestrune::Ui
