/*
 * Blends an element between a captured rest placement and the node's target, then tells the node
 * where the element ended up. Normal and late updates both end in RefreshTransform, which works
 * through the virtual Default, Current and SetCurrent methods, so a derived view can measure and
 * place its element differently while the blending stays here. The rest placement has to be
 * captured before the element values are built, and OnAnimate captures it anew.
 */
#include "ui/view/UiBaseTransformPopulator.h"

#include <algorithm>
#include <cmath>

#include "engine/lang/Registry.h"
#include "engine/object/Transform.h"
#include "engine/world/camera/Camera.h"
#include "framework/core/execution/UpdateType.h"

namespace Kestrune::Ui {

bool UiBaseTransformPopulator::Setup() {
    if (!transformData) return MissingReference("transformData");
    // Comes first because the Default methods return the captured fields; built earlier, the
    // element values would take a zero placement as their default.
    CaptureDefaults();
    screenPosition = std::make_unique<Vector3Value>(transformData, &UiDataStorageNodeTransform::screenPosition, DefaultScreenPosition());
    rotation = std::make_unique<FloatValue>(transformData, &UiDataStorageNodeTransform::rotation, DefaultRotation());
    return true;
}

void UiBaseTransformPopulator::CaptureDefaults() {
    defaultScreenPosition = CurrentScreenPosition();
    defaultRotation = CurrentRotation();
}

void UiBaseTransformPopulator::Shutdown() {
    if (transformData) transformData->UnregisterInstance(id);
}

void UiBaseTransformPopulator::OnAnimate() {
    CaptureDefaults();
    // The element values were given their defaults at set-up, so a newly captured rest placement
    // has to be handed to them as well. The null tests cover a call before set-up.
    if (screenPosition) screenPosition->SetDefault(DefaultScreenPosition());
    if (rotation) rotation->SetDefault(DefaultRotation());
}

void UiBaseTransformPopulator::RegisterForUpdate() {
    UiPopulator::RegisterForUpdate();
    if (lateRefresh) UiPopulator::RegisterForUpdate(Execution::UpdateType::LateUpdate);
}

void UiBaseTransformPopulator::UnregisterForUpdate() {
    UiPopulator::UnregisterForUpdate();
    // Asks for the actual registration instead of lateRefresh, so changing that flag in between
    // cannot leave a late update registered.
    if (IsRegisteredForUpdate(Execution::UpdateType::LateUpdate)) UiPopulator::UnregisterForUpdate(Execution::UpdateType::LateUpdate);
}

Execution::UpdateState UiBaseTransformPopulator::OnLateUpdate() {
    RefreshTransform();
    return Execution::UpdateState::Updating;
}

void UiBaseTransformPopulator::DisableStep() {
    UiPopulator::DisableStep();
    // A view that was never set up reports nothing when it is disabled.
    if (WasSetup() && transformData)
        transformData->RegisterInstance(id, false, CurrentScreenPosition(), CurrentScreenRectangle(), CurrentRotation());
}

Engine::Vector3 UiBaseTransformPopulator::DefaultScreenPosition() const { return defaultScreenPosition; }

float UiBaseTransformPopulator::DefaultRotation() const { return defaultRotation; }

Engine::Vector3 UiBaseTransformPopulator::CurrentScreenPosition() const {
    const Engine::Ref<Engine::Transform> own = transform();
    return own ? own->position() : Engine::Vector3();
}

void UiBaseTransformPopulator::SetCurrentScreenPosition(const Engine::Vector3& value) {
    if (const Engine::Ref<Engine::Transform> own = transform()) own->SetPosition(value);
}

float UiBaseTransformPopulator::CurrentRotation() const {
    const Engine::Ref<Engine::Transform> own = transform();
    return own ? own->eulerAngles().z : 0.0f;
}

void UiBaseTransformPopulator::SetCurrentRotation(float value) {
    const Engine::Ref<Engine::Transform> own = transform();
    if (!own) return;
    // The x and y angles are read back and written unchanged, so just the turn about z is
    // replaced.
    const Engine::Vector3 angles = own->eulerAngles();
    own->SetEulerAngles(Engine::Vector3(angles.x, angles.y, value));
}

// From 350 to 10 the difference is -340, which becomes +20, so half way gives 360, not 180. The
// result is not wrapped into 0..360. A difference of exactly 180 keeps its sign.
float UiBaseTransformPopulator::LerpAngle(float from, float to, float weight) {
    float delta = std::fmod(to - from, 360.0f);
    if (delta > 180.0f) delta -= 360.0f;
    if (delta < -180.0f) delta += 360.0f;
    return from + delta * weight;
}

// Measures how much world distance scaleOffset spans at this position and takes the inverse: a
// span of 0.5 gives factor 2, and a multiplier of 1.5 then gives scale 3 when the curve has no
// keys. A wider span makes the element smaller.
float UiBaseTransformPopulator::ScaleAt(const Engine::Vector3& position) const {
    if (!transformData || !transformData->scaleCamera) return 1.0f;
    const Engine::Camera& camera = *transformData->scaleCamera;
    const Engine::Vector3 from = camera.ScreenToWorldPoint(position);
    const Engine::Vector3 to = camera.ScreenToWorldPoint(position + transformData->scaleOffset);
    float factor = 1.0f / Engine::Vector3::Distance(from, to);
    // A zero span divides to infinity; leaving here keeps that out of the curve. The last line
    // repeats the test for what the curve and the multiplier produce.
    if (!std::isfinite(factor)) return 1.0f;
    if (scaleCurve.length() > 0) factor = scaleCurve.Evaluate(factor);
    const float scale = transformData->scaleMultiplier * factor;
    return std::isfinite(scale) ? scale : 1.0f;
}

void UiBaseTransformPopulator::RefreshTransform(bool allowChanges) {
    if (!transformData) return;
    if (allowChanges) {
        float weight = Weight();
        // NaN needs its own test because std::clamp would return it unchanged and it would spread
        // into the placement. It counts as 0, the rest placement.
        weight = std::isnan(weight) ? 0.0f : std::clamp(weight, 0.0f, 1.0f);
        if (!ignoreRotation) SetCurrentRotation(LerpAngle(DefaultRotation(), rotation->Value(), weight));
        if (!ignoreMovement) {
            const Engine::Vector3 rest = DefaultScreenPosition();
            const Engine::Vector3 target = screenPosition->Value();
            // With rest x 100, target x 300 and weight 0.25 the element goes to 150. Weight 0
            // still writes the rest position, replacing whatever else moved the element.
            SetCurrentScreenPosition(rest + (target - rest) * weight);
            if (transformData->scaleCamera) {
                // The scale is taken at the target, not at the blended position, so the weight
                // does not affect it.
                const float scale = ScaleAt(target);
                if (const Engine::Ref<Engine::Transform> own = transform()) own->SetLocalScale(Engine::Vector3(scale, scale, 1.0f));
            }
        }
    }
    // Read back after the move, so the node receives the placement the element really has; this
    // also runs when changes are not allowed.
    transformData->RegisterInstance(id, true, CurrentScreenPosition(), CurrentScreenRectangle(), CurrentRotation());
}

void UiBaseTransformPopulator::Reflect(Engine::TypeBuilder<UiBaseTransformPopulator>& builder) {
    builder.Field("transformData", &UiBaseTransformPopulator::transformData);
    builder.Field("ignoreMovement", &UiBaseTransformPopulator::ignoreMovement);
    builder.Field("ignoreRotation", &UiBaseTransformPopulator::ignoreRotation);
    builder.Field("id", &UiBaseTransformPopulator::id);
    builder.Field("scaleCurve", &UiBaseTransformPopulator::scaleCurve);
    builder.Field("lateRefresh", &UiBaseTransformPopulator::lateRefresh);
}

} // namespace Kestrune::Ui
