#pragma once
// Moves the random reward advert button of the idle main menu. The button enters from just outside
// the corner of its parent's area farthest from the last touch, wanders between five random points
// inside the area (resting a few seconds at each, speeding up and slowing down on the way, turning
// smoothly), and when hidden flies back out to that corner and deactivates its object.
//
// Positions are screen positions of the button's centre against the canvas above it; the area is
// its parent's screen rectangle and `scale` (pixels) is the smaller side of that area, so speeds and
// distances are fractions of the area. The frame step is the UI manager's (the capped unscaled frame
// time times its time scale).
//
//   hidden (object inactive) --Show--> wandering --Hide--> leaving --reached the corner--> hidden
//   leaving --Show--> wandering again from the corner; enabling always starts a fresh wander.
//
// A point closer than the button's turning radius (speed over the turn rate of the heading
// smoothing) is headed for straight, so the button never circles a point for ever instead of
// resting there (or, when hiding, instead of leaving). An area of no size moves nothing (and a hide
// then ends at once), and a zero heading stays zero.

#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "services/adverts/UiDataStorageNodeIdleRandomRewardAdvert.h"
#include "ui/view/UiPopulator.h"

namespace Engine::UI {
class Canvas;
class RectTransform;
} // namespace Engine::UI

namespace Template {

/// The random reward advert button's movement (see the top of this header).
class UiIdleRandomRewardAdvertPopulator : public Kestrune::Ui::UiPopulator {
    ENGINE_COMPONENT(UiIdleRandomRewardAdvertPopulator, Kestrune::Ui::UiPopulator)
    static void Reflect(Engine::TypeBuilder<UiIdleRandomRewardAdvertPopulator>& builder);

public:
    /// The number of random points of one wander.
    static constexpr int PointCount = 5;
    /// Draws of one random point before the last one stands.
    static constexpr int MaximumDraws = 100;

    /// Seconds of rest at each point, drawn between the two.
    float waitTimeMinimum = 2.5f;
    float waitTimeMaximum = 5.0f;
    /// Scales per second.
    float minimumSpeed = 0.05f;
    float maximumSpeed = 1.0f;
    /// Scales per second squared.
    float acceleration = 0.15f;
    float deceleration = 0.3f;
    /// Fraction of the scale: the margin of the random points inside the area and the start
    /// corner's offset outside it.
    float inset = 0.1f;
    /// The fraction of the heading error left after one second.
    float headingSmoothing = 0.2f;

    Engine::Ref<UiDataStorageNodeIdleRandomRewardAdvert> randomRewardAdvertData;

    Engine::Ref<Kestrune::Ui::UiDataStorageNode> Node() const override { return randomRewardAdvertData; }
    void Register(const Engine::Ref<Kestrune::Ui::UiDataStorageNode>& node) override {
        randomRewardAdvertData = node.As<UiDataStorageNodeIdleRandomRewardAdvert>();
    }
    /// True when a node is bound.
    bool Setup() override;
    /// One frame of movement.
    void Refresh() override;
    /// Brings the button in (or back from leaving); nothing while it wanders.
    void Show();
    /// Sends the button out to the start corner; it deactivates there.
    void Hide();
    /// The frame step: the node's UI manager's step, else the capped unscaled frame time.
    float DeltaTime() const;
    /// The corner of the area farthest from the pointer, moved outward by inset x scale.
    Engine::Vector2 StartCorner() const;

    // Run-time state, read by tests and tools.
    const std::vector<Engine::Vector2>& PointList() const { return pointList; }
    int TargetPoint() const { return targetPoint; }
    float WaitTimer() const { return waitTimer; }
    Engine::Vector2 Heading() const { return heading; }
    float Speed() const { return speed; }
    float Scale() const { return scale; }
    /// Whether the button is on its way out.
    bool Leaving() const { return waitRoutine.IsRunning(); }
    /// The button's centre in screen pixels; zero without a rect transform.
    Engine::Vector2 Position() const;

protected:
    /// Finds the canvas above the button.
    void CreationStep() override;
    /// Starts a fresh wander, then the base (which refreshes once set up).
    void EnableStep() override;

private:
    /// Reads the area, places the button at the start corner and draws the points.
    void Trigger();
    void GeneratePoints(Engine::Vector2 from);
    Engine::Routine HideRoutine();
    /// Whether frames move the button (set up, enabled, placed in an area of some size).
    bool CanMove() const;
    Engine::Ref<Engine::UI::RectTransform> Area() const;
    void MoveTo(Engine::Vector2 position);

    Engine::Ref<Engine::UI::Canvas> canvas;
    std::vector<Engine::Vector2> pointList;
    int targetPoint = 0;
    float waitTimer = 0.0f;
    Engine::Vector2 heading;
    float speed = 0.0f;
    float scale = 0.0f;
    Engine::RoutineHandle waitRoutine;
};

} // namespace Template
