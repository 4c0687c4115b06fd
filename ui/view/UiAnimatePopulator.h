#pragma once
// Views of an animate node, the UI's playback clock: they turn its normalised time into a visual and
// tell the node how long their animation is, so that it plays through in that time.
//
//   set-up   the node (and what the member needs); Initialise() subscribes to the node's state
//            changes; the data update; RefreshAnimate().
//   frame    the populator's frame step (Refresh), the data update, RefreshAnimate().
//   data     the node's length = TotalAnimationTime, its speed = 1 / length. A length of 0 (a
//            one-key curve, a clip of no length) is an instant run: the node jumps to its end.
//   active   with permission, the scene object is active exactly while the node's state differs
//            from disableSceneObjectState; applied on the first refresh, when the permission
//            changes and on every state change that is not inconsequential. A view that switched
//            its own object off keeps listening and switches it on again on the next change.
//
// UiAnimatePopulatorCurve reads a curve at NormalizedPlaybackTime x the curve's last key time.

#include <memory>

#include "engine/animation/clips/AnimationCurve.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeAnimate.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// The base of the animate views (see the top of this header).
class UiAnimatePopulator : public UiPopulator {
    ENGINE_COMPONENT(UiAnimatePopulator, UiPopulator)

public:
    using State = UiDataStorageNodeAnimate::State;

    Engine::Ref<UiDataStorageNodeAnimate> animationData;
    /// The current permission to switch the scene object off.
    bool allowDisableSceneObjectOnState = false;
    /// The state in which the scene object is inactive.
    State disableSceneObjectState = State::Start;

    Engine::Ref<UiDataStorageNode> Node() const override { return animationData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { animationData = node.As<UiDataStorageNodeAnimate>(); }
    /// Needs the node; then Initialise, the data update and RefreshAnimate.
    bool Setup() override;
    /// Follows a change of the permission (from the node's value, else the authored flag).
    void Refresh() override;
    void Shutdown() override;
    /// The frame step of the base, then the data update and RefreshAnimate.
    Execution::UpdateState OnUpdate() override;

    // Operations after those of UiPopulator, in slot order.
    /// Writes the visual for the node's time.
    virtual void RefreshAnimate() = 0;
    /// Seconds the animation lasts.
    virtual float TotalAnimationTime() const = 0;
    /// Makes the permission's element value and subscribes to the node's state changes.
    virtual void Initialise();
    /// A state change of the node; one that is not inconsequential updates the active state.
    virtual void StateHasChangedListener(bool inconsequential);

    /// 0 in Start, 1 in End, otherwise the node's time; 0 without a node.
    float NormalizedPlaybackTime() const;
    /// Hands the animation's length to the node.
    void DataUpdate();

protected:
    UiAnimatePopulator() = default;

    /// Sets the scene object's active state from the node's state, when allowed.
    void UpdateActiveState();
    /// The base enable, then (after set-up) the data update.
    void EnableStep() override;

private:
    static void Reflect(Engine::TypeBuilder<UiAnimatePopulator>& builder);
    Engine::Action<bool> StateCallback() { return Engine::Action<bool>::Bind<&UiAnimatePopulator::StateHasChangedListener>(*this); }

    std::unique_ptr<BooleanValue> allowDisableSceneObjectState;
    /// The node the state listener was added to.
    Engine::Ref<UiDataStorageNodeAnimate> listenedNode;
    bool activeStateApplied = false;
};

/// An animate view driven by a curve (see the top of this header).
class UiAnimatePopulatorCurve : public UiAnimatePopulator {
    ENGINE_COMPONENT(UiAnimatePopulatorCurve, UiAnimatePopulator)

public:
    Engine::AnimationCurve curve;

    /// Needs a curve with keys, then the base set-up.
    bool Setup() override;
    /// The time of the curve's last key (0 without keys).
    float TotalAnimationTime() const override;
    /// The curve at NormalizedPlaybackTime x TotalAnimationTime; a curve without length is read at
    /// its first key at the start and at its last key once the time has moved.
    float CurrentCurveValue() const;

protected:
    UiAnimatePopulatorCurve() = default;

private:
    static void Reflect(Engine::TypeBuilder<UiAnimatePopulatorCurve>& builder);
};

} // namespace Kestrune::Ui
