/*
 * Turns an authored controller into the index-based form that animators run, checking it on the
 * way. The first misfit throws InvalidOperationException with the path of the member, such as
 * layers[0].states[1].length. Parameters go first, because conditions look their names up in the
 * map that this pass fills. Within a layer the state names are indexed before any transition is
 * resolved, so a transition may lead to a state listed later. The result is cached in the
 * controller and shared as const; deserialising drops the cache and checks again.
 */
#include "engine/animation/animator/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "engine/animation/animator/Animator.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"

namespace Engine {

namespace {

using Compiled = AnimatorController::Compiled;

// Builds paths step by step: "layers[0]", "states" and 2 give "layers[0].states[2]". An empty
// `where` leaves out the leading dot.
std::string Indexed(const std::string& where, const char* member, std::size_t index) {
    return (where.empty() ? std::string() : where + ".") + member + "[" + std::to_string(index) + "]";
}

// Never returns, so callers use a looked-up iterator right after the check without an else branch.
[[noreturn]] void Fail(const std::string& where, const std::string& reason) { throw InvalidOperationException(where + ": " + reason); }

const char* TypeName(AnimatorControllerParameterType type) {
    switch (type) {
    case AnimatorControllerParameterType::Float: return "Float";
    case AnimatorControllerParameterType::Int: return "Int";
    case AnimatorControllerParameterType::Bool: return "Bool";
    case AnimatorControllerParameterType::Trigger: return "Trigger";
    }
    return "?";
}

bool ModeFits(AnimatorConditionMode mode, AnimatorControllerParameterType type) {
    using P = AnimatorControllerParameterType;
    switch (mode) {
    case AnimatorConditionMode::If:
    case AnimatorConditionMode::IfNot: return type == P::Bool || type == P::Trigger;
    case AnimatorConditionMode::Greater:
    case AnimatorConditionMode::Less: return type == P::Float || type == P::Int;
    case AnimatorConditionMode::Equals:
    case AnimatorConditionMode::NotEqual: return type == P::Int;
    }
    // Reached only by a value outside the enum, which is then refused like a mode that does not
    // fit.
    return false;
}

// Serves one Run: parameterIndex_ is filled there and not cleared, so running again would report
// the first parameter as a duplicate.
class Checker {
public:
    explicit Checker(const AnimatorController& controller) : controller_(controller) {}

    Compiled Run() {
        Compiled out;
        for (std::size_t i = 0; i < controller_.parameters.size(); ++i) {
            const AnimatorControllerParameter& parameter = controller_.parameters[i];
            const std::string at = Indexed("", "parameters", i);
            if (parameter.name.empty()) Fail(at + ".name", "a parameter needs a name");
            // emplace tests and inserts in one step; its second member is false when the name is
            // already there.
            if (!parameterIndex_.emplace(parameter.name, i).second) Fail(at + ".name", "a second parameter named \"" + parameter.name + "\"");
            if (!std::isfinite(parameter.defaultFloat)) Fail(at + ".defaultFloat", "expected a finite number");
            // Both lists grow together, so one index serves the parameter, its hash and
            // Condition::parameter.
            out.parameters.push_back(parameter);
            out.parameterHashes.push_back(Animator::StringToHash(parameter.name));
        }
        if (controller_.layers.empty()) Fail("layers", "a controller needs at least one layer");
        std::unordered_set<std::string> layerNames;
        for (std::size_t l = 0; l < controller_.layers.size(); ++l) {
            const AnimatorControllerLayer& layer = controller_.layers[l];
            const std::string at = Indexed("", "layers", l);
            if (layer.name.empty()) Fail(at + ".name", "a layer needs a name");
            if (!layerNames.insert(layer.name).second) Fail(at + ".name", "a second layer named \"" + layer.name + "\"");
            out.layers.push_back(CompileLayer(layer, at));
        }
        return out;
    }

private:
    Compiled::Layer CompileLayer(const AnimatorControllerLayer& layer, const std::string& where) {
        if (layer.states.empty()) Fail(where + ".states", "the layer \"" + layer.name + "\" has no state");
        std::unordered_map<std::string, std::size_t> stateIndex;
        // Position s here is also the state's position in out.states, since the later loop pushes
        // in the same order. Destinations and defaultState rely on that.
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            const std::string& name = layer.states[s].name;
            if (name.empty()) Fail(Indexed(where, "states", s) + ".name", "a state needs a name");
            if (!stateIndex.emplace(name, s).second) Fail(Indexed(where, "states", s) + ".name", "a second state named \"" + name + "\"");
        }
        Compiled::Layer out;
        out.name = layer.name;
        out.defaultState = 0;
        // An empty name selects state 0, which exists because a layer without states was refused
        // above.
        if (!layer.defaultState.empty()) {
            auto found = stateIndex.find(layer.defaultState);
            if (found == stateIndex.end()) Fail(where + ".defaultState", "no state \"" + layer.defaultState + "\" in the layer \"" + layer.name + "\"");
            out.defaultState = found->second;
        }
        for (std::size_t s = 0; s < layer.states.size(); ++s) {
            const AnimatorState& state = layer.states[s];
            const std::string at = Indexed(where, "states", s);
            // The negated comparison also catches NaN, for which every ordering test is false;
            // isfinite then refuses infinity. The length must not be 0 because playback divides by
            // it.
            if (!(state.length > 0.0f) || !std::isfinite(state.length)) Fail(at + ".length", "expected a length above 0 seconds");
            // 0 is allowed and holds the state at its time.
            if (!(state.speed >= 0.0f) || !std::isfinite(state.speed)) Fail(at + ".speed", "expected a speed of 0 or more");
            Compiled::State compiled;
            compiled.name = state.name;
            compiled.shortNameHash = Animator::StringToHash(state.name);
            // Layer "Base Layer" and state "Idle" hash as "Base Layer.Idle", so equal state names
            // in two layers still have different paths.
            compiled.fullPathHash = Animator::StringToHash(layer.name + "." + state.name);
            compiled.length = state.length;
            compiled.speed = state.speed;
            compiled.loop = state.loop;
            // The authored order is kept because it is the priority: the first transition that can
            // be taken wins.
            for (std::size_t t = 0; t < state.transitions.size(); ++t)
                compiled.transitions.push_back(CompileTransition(state.transitions[t], layer, stateIndex, Indexed(at, "transitions", t)));
            for (std::size_t e = 0; e < state.events.size(); ++e) {
                const AnimationEvent& event = state.events[e];
                const std::string eventAt = Indexed(at, "events", e);
                // Both ends are allowed, and NaN fails because neither comparison holds for it.
                if (!(event.time >= 0.0f && event.time <= 1.0f)) Fail(eventAt + ".time", "expected a normalised time from 0 to 1");
                if (event.functionName.empty()) Fail(eventAt + ".functionName", "an animation event needs a method name");
                compiled.events.push_back(event);
            }
            // Due events are delivered in time order, those of one time in file order.
            std::stable_sort(compiled.events.begin(), compiled.events.end(),
                             [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
            out.states.push_back(std::move(compiled));
        }
        // Resolved against the same layer's states, so an any-state transition cannot lead into
        // another layer.
        for (std::size_t t = 0; t < layer.anyStateTransitions.size(); ++t)
            out.anyStateTransitions.push_back(
                CompileTransition(layer.anyStateTransitions[t], layer, stateIndex, Indexed(where, "anyStateTransitions", t)));
        return out;
    }

    Compiled::Transition CompileTransition(const AnimatorStateTransition& transition, const AnimatorControllerLayer& layer,
                                           const std::unordered_map<std::string, std::size_t>& stateIndex, const std::string& where) {
        auto destination = stateIndex.find(transition.destination);
        if (destination == stateIndex.end())
            Fail(where + ".destination", "no state \"" + transition.destination + "\" in the layer \"" + layer.name + "\"");
        // With neither, nothing would hold the transition back.
        if (!transition.hasExitTime && transition.conditions.empty())
            Fail(where, "a transition needs a condition or an exit time");
        // There is no upper limit, so 2.5 passes. The value is checked even when hasExitTime is
        // false.
        if (!(transition.exitTime >= 0.0f) || !std::isfinite(transition.exitTime)) Fail(where + ".exitTime", "expected a normalised time of 0 or more");
        if (!(transition.offset >= 0.0f) || !std::isfinite(transition.offset)) Fail(where + ".offset", "expected a normalised time of 0 or more");
        // Filled by position: the values must follow the order in which Compiled::Transition
        // declares its members. The conditions start empty and are added below.
        Compiled::Transition out{destination->second, {}, transition.hasExitTime, transition.exitTime, transition.offset,
                                 transition.canTransitionToSelf};
        for (std::size_t c = 0; c < transition.conditions.size(); ++c) {
            const AnimatorCondition& condition = transition.conditions[c];
            const std::string at = Indexed(where, "conditions", c);
            auto parameter = parameterIndex_.find(condition.parameter);
            if (parameter == parameterIndex_.end()) Fail(at + ".parameter", "no parameter \"" + condition.parameter + "\"");
            // The map holds positions in controller_.parameters, so the index found gives the type
            // directly.
            const AnimatorControllerParameterType type = controller_.parameters[parameter->second].type;
            if (!ModeFits(condition.mode, type))
                Fail(at + ".mode", "the mode does not fit the " + std::string(TypeName(type)) + " parameter \"" + condition.parameter + "\"");
            // Checked for every mode, including If and IfNot, which do not compare with it.
            if (!std::isfinite(condition.threshold)) Fail(at + ".threshold", "expected a finite number");
            out.conditions.push_back(Compiled::Condition{parameter->second, condition.mode, condition.threshold});
        }
        return out;
    }

    // Held by reference, so the controller must outlive the Checker and stay unchanged during Run.
    const AnimatorController& controller_;
    std::unordered_map<std::string, std::size_t> parameterIndex_;
};

} // namespace

void AnimatorController::Reflect(TypeBuilder<AnimatorController>& builder) {
    builder.Field("parameters", &AnimatorController::parameters);
    builder.Field("layers", &AnimatorController::layers);
}

std::shared_ptr<const AnimatorController::Compiled> AnimatorController::Compile() {
    // If the check throws, compiled_ stays null and the next call checks again.
    if (!compiled_) compiled_ = std::make_shared<const Compiled>(Checker(*this).Run());
    return compiled_;
}

void AnimatorController::OnAfterDeserialise() {
    // Must come before Compile, which would otherwise return the form built from the earlier
    // members. Holders of the old pointer keep that form alive.
    compiled_.reset();
    // Compiling at once makes a misfit surface during the load instead of at first use.
    Compile();
}

} // namespace Engine
