#pragma once
// The base of the two-way transform views: each frame (and, with lateRefresh, again after every
// frame) the element moves from its rest placement towards the node's wanted screen position and
// rotation by the node's weight (limited to 0..1), and reports where it actually is under `id`.
// Rotations take the short way round. With a scale camera on the node the element is scaled by
// the node's multiplier times the camera distance factor (through scaleCurve when it has keys);
// a factor that is not finite (an offset spanning no length) gives scale 1.
// While an animator plays on the node the rest placement follows the element. Disabling reports
// the element as not enabled, at its last placement; shutdown removes the report.

#include <memory>
#include <string>

#include "engine/animation/clips/AnimationCurve.h"
#include "engine/lang/Reflected.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeTransform.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// The two-way transform views' base (see the top of this header).
class UiBaseTransformPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiBaseTransformPopulator, UiPopulator)

public:
    Engine::Ref<UiDataStorageNodeTransform> transformData;
    /// Never move (and never scale) the element.
    bool ignoreMovement = false;
    /// Never rotate it.
    bool ignoreRotation = false;
    /// The identifier the element is reported under; empty: not reported.
    std::string id;
    /// Maps the camera distance factor to a scale factor when it has keys.
    Engine::AnimationCurve scaleCurve;
    /// Also refresh after every frame.
    bool lateRefresh = true;

    Engine::Ref<UiDataStorageNode> Node() const override { return transformData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { transformData = node.As<UiDataStorageNodeTransform>(); }
    bool Setup() override;
    void Shutdown() override;
    void Refresh() override { RefreshTransform(); }
    void OnAnimate() override;
    void RegisterForUpdate() override;
    void UnregisterForUpdate() override;
    Execution::UpdateState OnLateUpdate() override;

    virtual Engine::Vector3 DefaultScreenPosition() const;
    virtual float DefaultRotation() const;
    virtual bool UsesPosition() const { return !id.empty(); }
    virtual Engine::Vector3 CurrentScreenPosition() const;
    virtual void SetCurrentScreenPosition(const Engine::Vector3& value);
    virtual Engine::Rect CurrentScreenRectangle() const { return {}; }
    virtual void SetCurrentScreenRectangle(const Engine::Rect& value) { static_cast<void>(value); }
    virtual float CurrentRotation() const;
    virtual void SetCurrentRotation(float value);
    virtual float Weight() const { return transformData ? transformData->screenPositionWeight : 0.0f; }
    virtual void RefreshTransform() { RefreshTransform(true); }

    /// The angle `weight` of the way from `from` to `to`, the short way round (degrees).
    static float LerpAngle(float from, float to, float weight);
    /// The element's scale factor at `screenPosition`: 1 without a scale camera or when not finite.
    float ScaleAt(const Engine::Vector3& screenPosition) const;

protected:
    UiBaseTransformPopulator() = default;

    /// Moves and rotates the element (when `allowChanges`), then reports it.
    void RefreshTransform(bool allowChanges);
    /// Captures the rest placement from the element; members add what they keep.
    virtual void CaptureDefaults();
    void DisableStep() override;

    std::unique_ptr<Vector3Value> screenPosition;
    std::unique_ptr<FloatValue> rotation;

private:
    static void Reflect(Engine::TypeBuilder<UiBaseTransformPopulator>& builder);

    Engine::Vector3 defaultScreenPosition;
    float defaultRotation = 0.0f;
};

} // namespace Kestrune::Ui
