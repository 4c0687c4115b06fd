/*
 * Plays an animator controller: each layer holds one current state, whose time advances every
 * frame and which is left when a transition's exit time and conditions are met. Nearly every query
 * and change goes through Run first, which compiles the controller on first use and sets up the
 * parameter values and layers to match. Parameters are found by hash and shared by all layers.
 * Update moves the layers and collects the events passed, and only then does Deliver call the
 * behaviours, because their methods may change this very animator.
 */
#include "engine/animation/animator/Animator.h"

#include <cmath>
#include <span>
#include <utility>

#include <zlib.h>

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/EngineError.h"
#include "engine/runtime/Time.h"

namespace Engine {

namespace {

using Compiled = AnimatorController::Compiled;
using ParameterType = AnimatorControllerParameterType;

const char* KindName(ParameterType type) {
    switch (type) {
    case ParameterType::Float: return "Float";
    case ParameterType::Int: return "Int";
    case ParameterType::Bool: return "Bool";
    case ParameterType::Trigger: return "Trigger";
    }
    // Reached only by a value outside the enumeration; leaving out a default case lets the
    // compiler warn when a new kind is not handled.
    return "?";
}

std::string Quoted(std::string_view text) {
    std::string quoted;
    quoted.reserve(text.size() + 2);
    quoted += '"';
    quoted.append(text);
    quoted += '"';
    return quoted;
}

// Whether a normalised time `mark` lies in (from, to] (in [from, to] when `inclusive`); for a looping
// state, `mark` of any loop.
bool Passes(double from, double to, double mark, bool loop, bool inclusive) {
    if (!loop) return (inclusive ? from <= mark : from < mark) && mark <= to;
    // k is the first loop whose mark lies after from, or at it when inclusive. For a mark of 0.25,
    // from 1.9 and to 2.3, floor(1.65) + 1 is 2, and 2.25 <= 2.3 passes. Going from 2.3 to 2.9
    // gives k = 3, and 3.25 is not reached.
    const double k = inclusive ? std::ceil(from - mark) : std::floor(from - mark) + 1.0;
    // No loop before the first exists, so k is not allowed below 0.
    return mark + std::max(k, 0.0) <= to;
}

bool ExitReached(double from, double to, double exitTime, bool loop, bool inclusive) {
    if (!loop || exitTime >= 1.0) return to >= exitTime;
    return Passes(from, to, exitTime, true, inclusive);
}

} // namespace

void AnimatorControllerParameter::Reflect(TypeBuilder<AnimatorControllerParameter>& builder) {
    builder.Field("name", &AnimatorControllerParameter::name);
    builder.Field("type", &AnimatorControllerParameter::type);
    builder.Field("defaultFloat", &AnimatorControllerParameter::defaultFloat);
    builder.Field("defaultInt", &AnimatorControllerParameter::defaultInt);
    builder.Field("defaultBool", &AnimatorControllerParameter::defaultBool);
}

// The same hash that the lookups compare, so the result can be passed to the overloads taking an
// id.
std::int32_t AnimatorControllerParameter::nameHash() const { return Animator::StringToHash(name); }

void AnimatorCondition::Reflect(TypeBuilder<AnimatorCondition>& builder) {
    builder.Field("parameter", &AnimatorCondition::parameter);
    builder.Field("mode", &AnimatorCondition::mode);
    builder.Field("threshold", &AnimatorCondition::threshold);
}

void AnimatorStateTransition::Reflect(TypeBuilder<AnimatorStateTransition>& builder) {
    builder.Field("destination", &AnimatorStateTransition::destination);
    builder.Field("conditions", &AnimatorStateTransition::conditions);
    builder.Field("hasExitTime", &AnimatorStateTransition::hasExitTime);
    builder.Field("exitTime", &AnimatorStateTransition::exitTime);
    builder.Field("offset", &AnimatorStateTransition::offset);
    builder.Field("canTransitionToSelf", &AnimatorStateTransition::canTransitionToSelf);
}

void AnimationEvent::Reflect(TypeBuilder<AnimationEvent>& builder) {
    builder.Field("time", &AnimationEvent::time);
    builder.Field("functionName", &AnimationEvent::functionName);
    builder.Field("stringParameter", &AnimationEvent::stringParameter);
    builder.Field("floatParameter", &AnimationEvent::floatParameter);
    builder.Field("intParameter", &AnimationEvent::intParameter);
}

void AnimatorState::Reflect(TypeBuilder<AnimatorState>& builder) {
    builder.Field("name", &AnimatorState::name);
    builder.Field("clip", &AnimatorState::clip);
    builder.Field("length", &AnimatorState::length);
    builder.Field("speed", &AnimatorState::speed);
    builder.Field("loop", &AnimatorState::loop);
    builder.Field("transitions", &AnimatorState::transitions);
    builder.Field("events", &AnimatorState::events);
}

void AnimatorControllerLayer::Reflect(TypeBuilder<AnimatorControllerLayer>& builder) {
    builder.Field("name", &AnimatorControllerLayer::name);
    builder.Field("defaultState", &AnimatorControllerLayer::defaultState);
    builder.Field("states", &AnimatorControllerLayer::states);
    builder.Field("anyStateTransitions", &AnimatorControllerLayer::anyStateTransitions);
}

bool AnimatorStateInfo::IsName(std::string_view name) const {
    // An info that describes no state matches no name, whatever its hashes hold.
    if (!valid) return false;
    const std::int32_t hash = Animator::StringToHash(name);
    return hash == shortNameHash || hash == fullPathHash;
}

void Animator::Reflect(TypeBuilder<Animator>& builder) {
    // Writing the property goes through the setter, so a controller assigned by reflection is
    // compiled and the running state dropped just as in code.
    builder.Property("runtimeAnimatorController", &Animator::runtimeAnimatorController, &Animator::SetRuntimeAnimatorController)
        .Stored();
    builder.Property("speed", &Animator::speed, &Animator::SetSpeed);
}

// The CRC-32 of the name's bytes, reinterpreted as signed, so many hashes are negative:
// "123456789" gives 0xCBF43926, which is -873187034. It is case-sensitive.
std::int32_t Animator::StringToHash(std::string_view name) {
    uLong crc = crc32(0L, Z_NULL, 0);
    crc = crc32(crc, reinterpret_cast<const Bytef*>(name.data()), static_cast<uInt>(name.size()));
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(crc));
}

void Animator::SetRuntimeAnimatorController(Ref<AnimatorController> controller) {
    // Checked now, so that a controller that does not fit fails where it is assigned.
    if (AnimatorController* given = controller.TryGet()) given->Compile();
    // If Compile throws above, nothing from here on has run and the animator keeps its previous
    // controller and state.
    controller_ = std::move(controller);
    // Dropping the compiled form makes the next Run start over with default parameter values and
    // default states, even when the same controller is assigned again.
    compiled_.reset();
    values_.clear();
    layers_.clear();
}

void Animator::SetSpeed(float speed) {
    // Zero is accepted and freezes the time of the states, while Update still tests transitions,
    // so those without an exit time can be taken.
    if (!std::isfinite(speed) || speed < 0.0f) {
        Warn("The animator of " + Quoted(name()) + " cannot play at the speed " + std::to_string(speed) + "; the speed stays.");
        return;
    }
    speed_ = speed;
}

// Returns the compiled controller, or null when there is none. The pointer belongs to compiled_
// and is good only until that is reset. After a non-null result, values_ runs parallel to the
// compiled parameters and layers_ to the compiled layers, which the other methods rely on when
// they index.
const AnimatorController::Compiled* Animator::Run() {
    AnimatorController* controller = controller_.TryGet();
    if (controller == nullptr) {
        // Also covers a controller that has gone since it was assigned. The old values and layers
        // may linger, but a later compile clears them before use.
        compiled_.reset();
        return nullptr;
    }
    if (!compiled_) {
        compiled_ = controller->Compile();
        values_.clear();
        for (const AnimatorControllerParameter& parameter : compiled_->parameters)
            values_.push_back(ParameterValue{parameter.defaultFloat, parameter.defaultInt, parameter.defaultBool});
        layers_.clear();
        // The final true marks the state as just entered, so that an event at time 0 fires in the
        // first update.
        for (const Compiled::Layer& layer : compiled_->layers) layers_.push_back(LayerRun{layer.defaultState, 0.0, 0.0, true});
    }
    return compiled_.get();
}

void Animator::Warn(const std::string& message) const { Logger::Default().Log(LogType::Warning, message, this); }

// Returns the parameter's index in values_, or -1. With anyKind set, the lookup is a silent
// question: the kind is not compared and nothing is logged. Otherwise a missing controller, an
// unknown parameter and a wrong kind each give a warning, in which shown describes the parameter
// as the caller named it.
std::ptrdiff_t Animator::Find(std::int32_t hash, std::string_view shown, ParameterType wanted, bool anyKind) {
    const Compiled* run = Run();
    if (run == nullptr) {
        if (!anyKind) Warn("The animator of " + Quoted(name()) + " has no controller, so it has no parameter " + std::string(shown) + ".");
        return -1;
    }
    for (std::size_t i = 0; i < run->parameterHashes.size(); ++i) {
        if (run->parameterHashes[i] != hash) continue;
        const ParameterType type = run->parameters[i].type;
        if (anyKind || type == wanted) return static_cast<std::ptrdiff_t>(i);
        Warn("The parameter " + Quoted(run->parameters[i].name) + " of the animator of " + Quoted(name()) + " is a " + KindName(type) +
             ", not a " + KindName(wanted) + ".");
        // Ends the search at the first matching hash, even when its kind is wrong.
        return -1;
    }
    if (!anyKind) Warn("The animator of " + Quoted(name()) + " has no parameter " + std::string(shown) + ".");
    return -1;
}

std::ptrdiff_t Animator::FindByName(std::string_view parameter, ParameterType wanted) {
    return Find(StringToHash(parameter), Quoted(parameter), wanted);
}

// With only the hash at hand, the warning can show no name, just the number.
std::ptrdiff_t Animator::FindByHash(std::int32_t id, ParameterType wanted) {
    return Find(id, "of the hash " + std::to_string(id), wanted);
}

// A failed lookup has already warned, so the setters just leave the values as they are, and the
// getters return false or zero.
void Animator::SetBool(std::string_view parameter, bool value) {
    if (auto i = FindByName(parameter, ParameterType::Bool); i >= 0) values_[static_cast<std::size_t>(i)].boolValue = value;
}
void Animator::SetBool(std::int32_t id, bool value) {
    if (auto i = FindByHash(id, ParameterType::Bool); i >= 0) values_[static_cast<std::size_t>(i)].boolValue = value;
}
bool Animator::GetBool(std::string_view parameter) {
    auto i = FindByName(parameter, ParameterType::Bool);
    return i >= 0 && values_[static_cast<std::size_t>(i)].boolValue;
}
bool Animator::GetBool(std::int32_t id) {
    auto i = FindByHash(id, ParameterType::Bool);
    return i >= 0 && values_[static_cast<std::size_t>(i)].boolValue;
}
void Animator::SetInteger(std::string_view parameter, std::int32_t value) {
    if (auto i = FindByName(parameter, ParameterType::Int); i >= 0) values_[static_cast<std::size_t>(i)].intValue = value;
}
void Animator::SetInteger(std::int32_t id, std::int32_t value) {
    if (auto i = FindByHash(id, ParameterType::Int); i >= 0) values_[static_cast<std::size_t>(i)].intValue = value;
}
std::int32_t Animator::GetInteger(std::string_view parameter) {
    auto i = FindByName(parameter, ParameterType::Int);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].intValue : 0;
}
std::int32_t Animator::GetInteger(std::int32_t id) {
    auto i = FindByHash(id, ParameterType::Int);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].intValue : 0;
}
void Animator::SetFloat(std::string_view parameter, float value) {
    if (auto i = FindByName(parameter, ParameterType::Float); i >= 0) values_[static_cast<std::size_t>(i)].floatValue = value;
}
void Animator::SetFloat(std::int32_t id, float value) {
    if (auto i = FindByHash(id, ParameterType::Float); i >= 0) values_[static_cast<std::size_t>(i)].floatValue = value;
}
float Animator::GetFloat(std::string_view parameter) {
    auto i = FindByName(parameter, ParameterType::Float);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].floatValue : 0.0f;
}
float Animator::GetFloat(std::int32_t id) {
    auto i = FindByHash(id, ParameterType::Float);
    return i >= 0 ? values_[static_cast<std::size_t>(i)].floatValue : 0.0f;
}
// Triggers share boolValue with the Bool parameters. A trigger stays set over any number of frames
// until a taken transition that names it clears it in Enter, or until ResetTrigger.
void Animator::SetTrigger(std::string_view parameter) {
    if (auto i = FindByName(parameter, ParameterType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)].boolValue = true;
}
void Animator::SetTrigger(std::int32_t id) {
    if (auto i = FindByHash(id, ParameterType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)].boolValue = true;
}
void Animator::ResetTrigger(std::string_view parameter) {
    if (auto i = FindByName(parameter, ParameterType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)].boolValue = false;
}
void Animator::ResetTrigger(std::int32_t id) {
    if (auto i = FindByHash(id, ParameterType::Trigger); i >= 0) values_[static_cast<std::size_t>(i)].boolValue = false;
}
// The kind passed here has no effect, because anyKind is true.
bool Animator::HasParameter(std::string_view parameter) { return Find(StringToHash(parameter), {}, ParameterType::Float, true) >= 0; }
bool Animator::HasParameter(std::int32_t id) { return Find(id, {}, ParameterType::Float, true) >= 0; }

// Gives a copy of the definitions with their default values, not the current ones.
std::vector<AnimatorControllerParameter> Animator::parameters() {
    const Compiled* run = Run();
    return run != nullptr ? run->parameters : std::vector<AnimatorControllerParameter>{};
}

std::int32_t Animator::parameterCount() {
    const Compiled* run = Run();
    return run != nullptr ? static_cast<std::int32_t>(run->parameters.size()) : 0;
}

std::int32_t Animator::layerCount() {
    const Compiled* run = Run();
    return run != nullptr ? static_cast<std::int32_t>(run->layers.size()) : 0;
}

// An index out of range yields an empty name without a warning, unlike
// GetCurrentAnimatorStateInfo.
std::string Animator::GetLayerName(std::int32_t layer) {
    const Compiled* run = Run();
    if (run == nullptr || layer < 0 || static_cast<std::size_t>(layer) >= run->layers.size()) return {};
    return run->layers[static_cast<std::size_t>(layer)].name;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(std::int32_t layer) {
    const Compiled* run = Run();
    if (run == nullptr) return {};
    if (layer < 0 || static_cast<std::size_t>(layer) >= run->layers.size()) {
        Warn("The animator of " + Quoted(name()) + " has no layer " + std::to_string(layer) + ".");
        return {};
    }
    const LayerRun& current = layers_[static_cast<std::size_t>(layer)];
    const Compiled::State& state = run->layers[static_cast<std::size_t>(layer)].states[current.state];
    AnimatorStateInfo info;
    info.fullPathHash = state.fullPathHash;
    info.shortNameHash = state.shortNameHash;
    // Not wrapped to one loop: a state of 2 s entered at 0 reads 2.5 after 5 s have been played.
    info.normalizedTime = static_cast<float>(current.start + current.played / state.length);
    info.length = state.length;
    // The state's own speed, without the animator's speed multiplied in.
    info.speed = state.speed;
    info.loop = state.loop;
    info.valid = true;
    return info;
}

std::string Animator::GetCurrentStateName(std::int32_t layer) {
    const Compiled* run = Run();
    if (run == nullptr || layer < 0 || static_cast<std::size_t>(layer) >= run->layers.size()) return {};
    return run->layers[static_cast<std::size_t>(layer)].states[layers_[static_cast<std::size_t>(layer)].state].name;
}

// Jumps to a state at once, without looking at transitions or clearing triggers. A layer of -1
// searches all layers and takes the first match only. The state may be given by its bare name or
// as layer name, dot, state name. If none is found, every layer goes on as before.
void Animator::Play(std::string_view stateName, std::int32_t layer, float normalizedTime) {
    const Compiled* run = Run();
    if (run == nullptr) {
        Warn("The animator of " + Quoted(name()) + " has no controller, so it cannot play " + Quoted(stateName) + ".");
        return;
    }
    if (layer < -1 || layer >= static_cast<std::int32_t>(run->layers.size())) {
        Warn("The animator of " + Quoted(name()) + " has no layer " + std::to_string(layer) + ".");
        return;
    }
    // A start that is negative, infinite or NaN becomes 0.
    const float start = std::isfinite(normalizedTime) ? std::max(normalizedTime, 0.0f) : 0.0f;
    for (std::size_t l = 0; l < run->layers.size(); ++l) {
        if (layer >= 0 && static_cast<std::size_t>(layer) != l) continue;
        const Compiled::Layer& candidate = run->layers[l];
        for (std::size_t s = 0; s < candidate.states.size(); ++s) {
            const std::string& own = candidate.states[s].name;
            if (stateName != own && stateName != candidate.name + "." + own) continue;
            layers_[l] = LayerRun{s, start, 0.0, true};
            return;
        }
    }
    Warn("The animator of " + Quoted(name()) + " has no state " + Quoted(stateName) + ".");
}

// All conditions must hold. A transition with neither conditions nor an exit time holds at once,
// and exitReached is ignored for one without an exit time.
bool Animator::Holds(const Compiled::Transition& transition, bool exitReached) const {
    if (transition.hasExitTime && !exitReached) return false;
    for (const Compiled::Condition& condition : transition.conditions) {
        const ParameterValue& value = values_[condition.parameter];
        const bool isFloat = compiled_->parameters[condition.parameter].type == ParameterType::Float;
        // Both kinds are compared as double, which holds every 32-bit integer exactly: an Int of 3
        // is Greater than a threshold of 2.5. Equals on a Float is an exact comparison without
        // tolerance.
        const double number = isFloat ? static_cast<double>(value.floatValue) : static_cast<double>(value.intValue);
        const double threshold = condition.threshold;
        bool holds = false;
        switch (condition.mode) {
        case AnimatorConditionMode::If: holds = value.boolValue; break;
        case AnimatorConditionMode::IfNot: holds = !value.boolValue; break;
        case AnimatorConditionMode::Greater: holds = number > threshold; break;
        case AnimatorConditionMode::Less: holds = number < threshold; break;
        case AnimatorConditionMode::Equals: holds = number == threshold; break;
        case AnimatorConditionMode::NotEqual: holds = number != threshold; break;
        }
        if (!holds) return false;
    }
    return true;
}

// Takes a transition that Holds has accepted. Only the triggers named by its own conditions are
// cleared; others stay set for later transitions. Since the values are shared, a layer updated
// later in the same frame no longer sees a trigger used here.
void Animator::Enter(LayerRun& run, const Compiled::Transition& transition) {
    for (const Compiled::Condition& condition : transition.conditions)
        if (compiled_->parameters[condition.parameter].type == ParameterType::Trigger) values_[condition.parameter].boolValue = false;
    // The new state begins at the transition's offset with nothing played; time by which the old
    // state overshot its exit is not carried over.
    run = LayerRun{transition.destination, transition.offset, 0.0, true};
}

void Animator::Update(float deltaSeconds) {
    const Compiled* run = Run();
    if (run == nullptr) return;
    // A negative or non-finite step counts as no time at all.
    const double delta = std::isfinite(deltaSeconds) ? std::max(0.0, static_cast<double>(deltaSeconds)) * speed_ : 0.0;
    std::vector<DueEvent> due;
    for (std::size_t l = 0; l < run->layers.size(); ++l) {
        const Compiled::Layer& layer = run->layers[l];
        LayerRun& current = layers_[l];
        const Compiled::State& state = layer.states[current.state];
        // played is in seconds and start is normalised. With start 0, a length of 2 s, 1.0 s
        // played, a step of 0.1 s and an animator speed of 2, the time goes from 0.5 to 0.6.
        const double from = current.start + current.played / state.length;
        current.played += delta * state.speed;
        const double to = current.start + current.played / state.length;
        // On the first update after entering, the starting point itself counts, so an event
        // exactly there fires. Later updates leave it out, since the previous one already covered
        // it and the event would fire twice.
        const bool inclusive = current.entered;
        current.entered = false;
        // Collected before the transitions are tested, so events passed on the way out of a state
        // still fire. An event is added at most once per update, even if the step spans several
        // loops. It is copied together with the state's name, so it outlives a change of
        // controller during delivery.
        for (const AnimationEvent& event : state.events)
            if (Passes(from, to, event.time, state.loop, inclusive)) due.push_back(DueEvent{event, state.name});
        bool taken = false;
        // Transitions from any state take precedence over the state's own. In both lists the first
        // that holds wins, and a layer takes at most one transition per update.
        for (const Compiled::Transition& transition : layer.anyStateTransitions) {
            if (transition.destination == current.state && !transition.canTransitionToSelf) continue;
            if (Holds(transition, ExitReached(from, to, transition.exitTime, state.loop, inclusive))) {
                Enter(current, transition);
                taken = true;
                break;
            }
        }
        for (std::size_t t = 0; !taken && t < state.transitions.size(); ++t) {
            const Compiled::Transition& transition = state.transitions[t];
            if (Holds(transition, ExitReached(from, to, transition.exitTime, state.loop, inclusive))) {
                Enter(current, transition);
                taken = true;
            }
        }
    }
    // Left until all layers are done: a receiver may call Play or assign another controller, which
    // would pull run and layers_ from under the loop above.
    if (!due.empty()) Deliver(due);
}

// Every behaviour on the object with a fitting method is called, not just the first, and the
// events go out in the order they were collected.
void Animator::Deliver(const std::vector<DueEvent>& due) {
    const Ref<Animator> self(this);
    const Ref<SceneObject> owner = sceneObject();
    const Type* const eventParameter[1] = {&TypeOf<AnimationEvent>()};
    for (const DueEvent& pending : due) {
        SceneObject* object = owner.TryGet();
        // Tested again before each event, because a receiver of an earlier one may have destroyed
        // the animator or its object.
        if (!self || object == nullptr) return;
        bool received = false;
        for (const Ref<Behaviour>& behaviour : object->GetComponents<Behaviour>()) {
            Behaviour* receiver = behaviour.TryGet();
            if (receiver == nullptr) continue;
            // Looks up the behaviour's actual class, not Behaviour; a class without a registered
            // type cannot receive events.
            const Type* type = FindTypeOf(typeid(*receiver));
            if (type == nullptr) continue;
            const std::string& method = pending.event.functionName;
            std::vector<Value> arguments;
            // The method taking the whole event is preferred, then one taking a string, then one
            // without arguments. The float and integer parameters reach only the first kind.
            const Method* found = type->FindMethod(method, std::span<const Type* const>(eventParameter));
            if (found != nullptr) {
                arguments.push_back(Value::From(pending.event));
            } else if ((found = type->FindMethod(method, CallArgument::String)) != nullptr) {
                arguments.push_back(Value(pending.event.stringParameter));
            } else {
                found = type->FindMethod(method, CallArgument::None);
            }
            if (found == nullptr) continue;
            received = true;
            Detail::Guarded(receiver, "AnimationEvent", [&] { found->Invoke(static_cast<Reflected*>(receiver), arguments); });
        }
        if (!received)
            Logger::Default().Log(LogType::Error,
                                  "The animation event " + Quoted(pending.event.functionName) + " of the state " + Quoted(pending.stateName) +
                                      " on " + Quoted(object->name()) +
                                      " has no receiver: no behaviour has a method of that name taking an animation event, one string or nothing.",
                                  this);
    }
}

void Animator::FrameStep() { Update(Time::deltaTime()); }

} // namespace Engine
