/*
 * Steers the button each frame towards pointList[targetPoint], carrying heading, speed and
 * waitTimer from one Refresh to the next. Trigger seeds a wander, and Hide swaps the list for a
 * single corner so that the same steering takes the button out. waitTimer is both the rest at a
 * point and the sign of arrival that HideRoutine polls for. Trigger has to set scale first,
 * because StartCorner and GeneratePoints both measure with it.
 */
#include "services/adverts/UiIdleRandomRewardAdvertPopulator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/input/Input.h"
#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Random.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/core/helper/TimeHelper.h"
#include "ui/data/UiManager.h"
#include "ui/widgets/RectTransformExtensions.h"

namespace Template {

using Kestrune::Ui::RectTransformExtensions;

namespace {

Engine::Vector2 Flat(const Engine::Vector3& point) { return {point.x, point.y}; }

/// The unit vector along `v`; zero for a zero (or unusable) vector, never NaN.
Engine::Vector2 Normalised(Engine::Vector2 v) {
    const float length = v.magnitude();
    // Written as a negated comparison so that a NaN length is caught too; an infinite one fails
    // the second test.
    if (!(length > 0.0f) || !std::isfinite(length)) return Engine::Vector2::zero();
    return v.normalized();
}

} // namespace

bool UiIdleRandomRewardAdvertPopulator::Setup() {
    if (!randomRewardAdvertData) return MissingReference("randomRewardAdvertData");
    return true;
}

void UiIdleRandomRewardAdvertPopulator::CreationStep() {
    UiPopulator::CreationStep();
    canvas = GetComponentInParent<Engine::UI::Canvas>(true);
}

void UiIdleRandomRewardAdvertPopulator::EnableStep() {
    Trigger();
    UiPopulator::EnableStep();
}

float UiIdleRandomRewardAdvertPopulator::DeltaTime() const {
    const Engine::Ref<Kestrune::Ui::UiManager> manager = randomRewardAdvertData ? randomRewardAdvertData->Manager() : Engine::Ref<Kestrune::Ui::UiManager>();
    return manager ? manager->DeltaTime() : Kestrune::Helper::TimeHelper::CappedUnscaledDeltaTime();
}

Engine::Ref<Engine::UI::RectTransform> UiIdleRandomRewardAdvertPopulator::Area() const {
    const Engine::Ref<Engine::Transform> own = transform();
    const Engine::Ref<Engine::Transform> parent = own ? own->parent() : Engine::Ref<Engine::Transform>();
    return parent.As<Engine::UI::RectTransform>();
}

Engine::Vector2 UiIdleRandomRewardAdvertPopulator::Position() const {
    const Engine::Ref<Engine::UI::RectTransform> rect = transform().As<Engine::UI::RectTransform>();
    if (!rect) return Engine::Vector2::zero();
    return RectTransformExtensions::GetScreenPosition(*rect, canvas.TryGet(), Engine::Vector2(0.5f, 0.5f));
}

void UiIdleRandomRewardAdvertPopulator::MoveTo(Engine::Vector2 position) {
    if (const Engine::Ref<Engine::UI::RectTransform> rect = transform().As<Engine::UI::RectTransform>())
        RectTransformExtensions::SetScreenPosition(*rect, canvas.TryGet(), position, RectTransformExtensions::Alignment::Centre);
}

Engine::Vector2 UiIdleRandomRewardAdvertPopulator::StartCorner() const {
    const Engine::Ref<Engine::UI::RectTransform> area = Area();
    // Without a parent rectangle the button's own position stands in, so callers still get a
    // usable point.
    if (!area) return Position();
    const std::array<Engine::Vector3, 4> corners = RectTransformExtensions::GetScreenCorners(*area, canvas.TryGet());
    Engine::Vector2 centre = Engine::Vector2::zero();
    for (const Engine::Vector3& corner : corners) centre = centre + Flat(corner) / 4.0f;
    const Engine::Vector2 pointer = Flat(Engine::Input::mousePosition());
    std::size_t farthest = 0;
    // Below any real distance, so the first corner is taken at once; on a tie the earlier corner
    // stays.
    float farthestDistance = -1.0f;
    for (std::size_t index = 0; index < corners.size(); ++index) {
        const float distance = Engine::Vector2::Distance(Flat(corners[index]), pointer);
        if (distance > farthestDistance) {
            farthest = index;
            farthestDistance = distance;
        }
    }
    const Engine::Vector2 corner = Flat(corners[farthest]);
    // Pushes the corner outward along the line from the centre. For an area from (0,0) to
    // (200,100) with scale 100, inset 0.1 and the pointer at (20,10), the corner is (200,100), the
    // centre (100,50), and the result about (208.9,104.5).
    return corner + Normalised(corner - centre) * (inset * scale);
}

void UiIdleRandomRewardAdvertPopulator::Trigger() {
    const Engine::Ref<Engine::UI::RectTransform> area = Area();
    if (!area) {
        // A zero scale and an empty list each make CanMove false, so Refresh leaves the button
        // where it is.
        scale = 0.0f;
        pointList.clear();
        return;
    }
    const Engine::Rect rectangle = RectTransformExtensions::GetScreenRectangle(*area, canvas.TryGet());
    // Has to come before StartCorner and GeneratePoints, which turn inset into pixels with it.
    scale = std::min(rectangle.width(), rectangle.height());
    if (!std::isfinite(scale)) scale = 0.0f;
    const Engine::Vector2 start = StartCorner();
    MoveTo(start);
    GeneratePoints(start);
    targetPoint = 0;
    // Points inward from the corner, so the button enters the area instead of following the
    // heading of an earlier wander.
    heading = Normalised(rectangle.center() - start);
    waitTimer = 0.0f;
}

void UiIdleRandomRewardAdvertPopulator::GeneratePoints(Engine::Vector2 from) {
    pointList.clear();
    const Engine::Ref<Engine::UI::RectTransform> area = Area();
    if (!area) return;
    const Engine::Rect rectangle = RectTransformExtensions::GetScreenRectangle(*area, canvas.TryGet());
    // In a 200 by 100 area with inset 0.1 the margin is 10 pixels, so x is drawn from 10 to 190
    // and y from 10 to 90. An inset below 0.5 keeps both ranges in order, since scale is the
    // smaller side.
    const float margin = inset * scale;
    const float spacing = 0.5f * scale;
    Engine::Vector2 previous = from;
    for (int point = 0; point < PointCount; ++point) {
        Engine::Vector2 drawn;
        for (int draw = 0; draw < MaximumDraws; ++draw) {
            drawn.x = Engine::Random::Range(rectangle.xMin() + margin, rectangle.xMax() - margin);
            drawn.y = Engine::Random::Range(rectangle.yMin() + margin, rectangle.yMax() - margin);
            // Redraws a point that lies within half the scale of the one before it, or of the
            // start position for the first. The draws are limited because an unlucky or tiny area
            // might never satisfy this; the last draw is then kept.
            if (Engine::Vector2::Distance(drawn, previous) > spacing) break;
        }
        pointList.push_back(drawn);
        previous = drawn;
    }
}

bool UiIdleRandomRewardAdvertPopulator::CanMove() const {
    // An area of no size would divide by zero and place the button at NaN.
    return WasSetup() && isActiveAndEnabled() && scale > 0.0f && !pointList.empty() && transform().As<Engine::UI::RectTransform>();
}

void UiIdleRandomRewardAdvertPopulator::Refresh() {
    if (!CanMove()) return;
    const float deltaTime = DeltaTime();
    const Engine::Vector2 position = Position();
    // Keeps the index valid for whichever list is in place; CanMove has already ruled out an empty
    // one, so the upper bound is at least 0.
    targetPoint = std::clamp(targetPoint, 0, static_cast<int>(pointList.size()) - 1);
    const float relativeDistance = Engine::Vector2::Distance(pointList[static_cast<std::size_t>(targetPoint)], position) / scale;
    // Within one hundredth of the scale counts as arrived. The next target is chosen at once and
    // the rest is spent with it already set. For the single corner of a hide, (0 + 1) % 1 stays at
    // 0.
    if (relativeDistance < 0.01f) {
        waitTimer = Engine::Random::Range(waitTimeMinimum, waitTimeMaximum);
        targetPoint = (targetPoint + 1) % static_cast<int>(pointList.size());
    }
    if (waitTimer > 0.0f) {
        waitTimer -= deltaTime;
        return;
    }
    // Compares the time needed to brake to zero with the time needed to arrive at the present
    // speed. At speed 0.6 and deceleration 0.3 braking takes 2 s: a target 0.9 scales away is 1.5
    // s off, so the button slows; one 1.5 scales away is 2.5 s off, so it speeds up. From a speed
    // of 0 the arrival time is infinite and it speeds up.
    if (speed / deceleration > relativeDistance / speed)
        speed -= deceleration * deltaTime;
    else
        speed += acceleration * deltaTime;
    // The lower limit keeps a braking button creeping on, so it still reaches its point.
    speed = std::clamp(speed, minimumSpeed, maximumSpeed);

    // Uses the heading left by the previous frame; the turn below takes effect on the next one. At
    // scale 100, speed 0.5 and a step of 0.02 s the button moves 1 pixel.
    const Engine::Vector2 moved = position + heading * (scale * speed * deltaTime);
    const Engine::Vector2 target = pointList[static_cast<std::size_t>(targetPoint)];
    const Engine::Vector2 toTarget = Normalised(target - position);
    // A point inside the circle the button can turn on would be circled for ever (the turn lags
    // by as much as the point moves round): head straight for it instead.
    const float turnRate = headingSmoothing > 0.0f && headingSmoothing < 1.0f ? -std::log(headingSmoothing) : 0.0f;
    // With headingSmoothing 0.2 the turn rate is about 1.61 per second, so at speed 0.5 a target
    // within about 0.31 scales is headed for directly. A smoothing outside the open range 0 to 1
    // gives rate 0 and skips this.
    if (turnRate > 0.0f && relativeDistance * turnRate <= speed) {
        heading = toTarget;
    } else {
        // The power makes the turn independent of the frame rate: at 0.2, a half-second step
        // leaves about 0.447 of the error, and two of them leave 0.2, the same as one full second.
        const float t = Engine::Mathf::Clamp01(1.0f - Engine::Mathf::Pow(headingSmoothing, deltaTime));
        heading = Normalised(heading + (toTarget - heading) * t);
    }
    MoveTo(moved);
}

void UiIdleRandomRewardAdvertPopulator::Show() {
    // While the button is leaving its object is still active, so activating it would not run
    // EnableStep; Trigger restarts the wander here instead.
    if (waitRoutine.IsRunning()) {
        StopRoutine(waitRoutine);
        waitRoutine = Engine::RoutineHandle();
        Trigger();
        return;
    }
    waitRoutine = Engine::RoutineHandle();
    if (const Engine::Ref<Engine::SceneObject> object = sceneObject()) object->SetActive(true);
}

void UiIdleRandomRewardAdvertPopulator::Hide() {
    // The corner is worked out afresh from the present pointer, so the button may leave by a
    // different corner than it came in by.
    pointList = {StartCorner()};
    targetPoint = 0;
    // A repeated Hide replaces the waiting routine, so only one is left to deactivate the object.
    if (waitRoutine.IsRunning()) StopRoutine(waitRoutine);
    waitRoutine = Engine::RoutineHandle();
    // Hidden already: stays hidden (a routine cannot run on an inactive object).
    const Engine::Ref<Engine::SceneObject> object = sceneObject();
    if (!object || !object->activeInHierarchy()) return;
    waitRoutine = StartRoutine(HideRoutine());
}

Engine::Routine UiIdleRandomRewardAdvertPopulator::HideRoutine() {
    // Ends a rest in progress so the button sets off at once; from here a positive value means
    // that Refresh saw it arrive.
    waitTimer = 0.0f;
    // The button rests once it reached the corner; one that cannot move never would.
    while (waitTimer <= std::numeric_limits<float>::denorm_min() && CanMove()) co_yield nullptr;
    // Cleared before deactivating, so that a later Show finds no routine running and activates the
    // object.
    waitRoutine = Engine::RoutineHandle();
    if (const Engine::Ref<Engine::SceneObject> object = sceneObject()) object->SetActive(false);
}

void UiIdleRandomRewardAdvertPopulator::Reflect(Engine::TypeBuilder<UiIdleRandomRewardAdvertPopulator>& builder) {
    builder.Field("waitTimeMinimum", &UiIdleRandomRewardAdvertPopulator::waitTimeMinimum);
    builder.Field("waitTimeMaximum", &UiIdleRandomRewardAdvertPopulator::waitTimeMaximum);
    builder.Field("minimumSpeed", &UiIdleRandomRewardAdvertPopulator::minimumSpeed);
    builder.Field("maximumSpeed", &UiIdleRandomRewardAdvertPopulator::maximumSpeed);
    builder.Field("acceleration", &UiIdleRandomRewardAdvertPopulator::acceleration);
    builder.Field("deceleration", &UiIdleRandomRewardAdvertPopulator::deceleration);
    builder.Field("inset", &UiIdleRandomRewardAdvertPopulator::inset);
    builder.Field("headingSmoothing", &UiIdleRandomRewardAdvertPopulator::headingSmoothing);
    builder.Field("randomRewardAdvertData", &UiIdleRandomRewardAdvertPopulator::randomRewardAdvertData);
}

} // namespace Template
