#pragma once
// The animator component: runs an AnimatorController on its scene object.
//
// Parameters start at the controller's defaults and every layer in its default state at normalised
// time 0 when the controller is first used (set again: everything starts over). Parameters are set
// and read by name or by StringToHash(name); an unknown parameter or one of another kind is written
// to the engine log as a warning and changes nothing (reads give the default of the kind).
//
// Update(delta), called by the frame step with the frame's scaled time while the animator is active
// and enabled (a disabled animator keeps its state), does, for every layer in order:
//   1. the current state's normalised time advances by delta x speed x state speed / state length;
//   2. the animation events of the state whose times were passed are due, in time order (an event
//      passes at most once per update; a looping state passes its events once per loop; a state
//      just entered passes those at its start time too);
//   3. the first transition that can be taken, any-state transitions first and then the state's own
//      in order, is taken (see AnimatorStateTransition.h): at most one per layer and update.
// Then the due events are delivered, in order: on every behaviour of the scene object, in component
// order, the nearest registered method of the event's name taking an AnimationEvent, else one string
// (the event's string parameter), else none. An event nobody receives is logged as an error; an
// exception of a receiver is reported like one of a step. Delivery stops when a receiver destroys
// the animator.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/animator/AnimatorController.h"
#include "engine/animation/animator/AnimatorStateInfo.h"
#include "engine/object/Behaviour.h"

namespace Engine {

/// The animator component (see the top of this header).
class Animator : public Behaviour {
    ENGINE_COMPONENT(Animator, Behaviour)
    static void Reflect(TypeBuilder<Animator>& builder);

public:
    /// The hash parameters and states go by: the CRC-32 of the name's bytes, as a signed 32-bit integer.
    static std::int32_t StringToHash(std::string_view name);

    Ref<AnimatorController> runtimeAnimatorController() const { return controller_; }
    /// Sets the controller; parameters and layers start over at its next use. InvalidOperationException
    /// for a controller that does not fit (AnimatorController::Compile).
    void SetRuntimeAnimatorController(Ref<AnimatorController> controller);

    /// Playback speed of every layer (1 by default; 0 holds the states).
    float speed() const { return speed_; }
    void SetSpeed(float speed);

    void SetBool(std::string_view name, bool value);
    void SetBool(std::int32_t id, bool value);
    bool GetBool(std::string_view name);
    bool GetBool(std::int32_t id);
    void SetInteger(std::string_view name, std::int32_t value);
    void SetInteger(std::int32_t id, std::int32_t value);
    std::int32_t GetInteger(std::string_view name);
    std::int32_t GetInteger(std::int32_t id);
    void SetFloat(std::string_view name, float value);
    void SetFloat(std::int32_t id, float value);
    float GetFloat(std::string_view name);
    float GetFloat(std::int32_t id);
    /// Sets a trigger: it stays set until a transition that tests it is taken, or ResetTrigger.
    void SetTrigger(std::string_view name);
    void SetTrigger(std::int32_t id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(std::int32_t id);
    /// Whether the controller has a parameter of that name or hash.
    bool HasParameter(std::string_view name);
    bool HasParameter(std::int32_t id);

    /// The controller's parameters in order (their defaults, not the current values); empty without one.
    std::vector<AnimatorControllerParameter> parameters();
    std::int32_t parameterCount();
    std::int32_t layerCount();
    /// The layer's name; empty for a layer that does not exist.
    std::string GetLayerName(std::int32_t layer);
    /// The current state of the layer; the empty info without a controller or for a layer that does
    /// not exist (that one also logged as a warning).
    AnimatorStateInfo GetCurrentAnimatorStateInfo(std::int32_t layer);
    /// The current state's name on the layer; empty like GetCurrentAnimatorStateInfo.
    std::string GetCurrentStateName(std::int32_t layer);

    /// Makes `stateName` ("State" or "Layer.State") current on the layer (-1: the first layer that
    /// has it) at the normalised time. A state that cannot be found is logged as a warning.
    void Play(std::string_view stateName, std::int32_t layer = -1, float normalizedTime = 0.0f);
    /// Advances the state machines by `deltaSeconds` of time (times the animator's speed), as the
    /// frame step does (see the top of this header). Works while disabled too.
    void Update(float deltaSeconds);

protected:
    void FrameStep() override;

private:
    struct ParameterValue {
        float floatValue = 0.0f;
        std::int32_t intValue = 0;
        bool boolValue = false;
    };
    struct LayerRun {
        std::size_t state = 0;
        /// Normalised time at which the state was entered.
        double start = 0.0;
        /// Seconds of the state played since (times its speed), so that whole frames add up exactly.
        double played = 0.0;
        /// Entered since the last update: events at the start time are due.
        bool entered = true;
    };
    struct DueEvent {
        AnimationEvent event;
        std::string stateName;
    };

    /// The controller's checked form, starting the run on first use; null without a controller.
    const AnimatorController::Compiled* Run();
    /// The parameter index of a name or hash of the wanted kind, or -1 (logged).
    std::ptrdiff_t Find(std::int32_t hash, std::string_view shown, AnimatorControllerParameterType wanted, bool anyKind = false);
    std::ptrdiff_t FindByName(std::string_view name, AnimatorControllerParameterType wanted);
    std::ptrdiff_t FindByHash(std::int32_t id, AnimatorControllerParameterType wanted);
    void Warn(const std::string& message) const;
    bool Holds(const AnimatorController::Compiled::Transition& transition, bool exitReached) const;
    void Enter(LayerRun& run, const AnimatorController::Compiled::Transition& transition);
    void Deliver(const std::vector<DueEvent>& due);

    Ref<AnimatorController> controller_;
    std::shared_ptr<const AnimatorController::Compiled> compiled_;
    std::vector<ParameterValue> values_;
    std::vector<LayerRun> layers_;
    float speed_ = 1.0f;
};

} // namespace Engine
