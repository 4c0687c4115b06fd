#pragma once
// An animator controller: the parameters and layered state machines that Animator components run.
// A data asset, authored as JSON:
//
//   {"class": "Engine.AnimatorController", "fields": {
//     "parameters": [{"name": "land", "type": "Trigger"}, {"name": "decal", "type": "Int", "defaultInt": 1}],
//     "layers": [{"name": "Base Layer", "defaultState": "Idle", "states": [
//       {"name": "Idle", "clip": "plane_idle", "length": 2, "loop": true,
//        "transitions": [{"destination": "Land", "conditions": [{"parameter": "land", "mode": "If"}]}],
//        "events": [{"time": 0.5, "functionName": "OnIdle", "stringParameter": "half"}]},
//       {"name": "Land", "length": 4, "transitions": [{"destination": "Idle", "hasExitTime": true}]}]}]}}
//
// The whole controller is checked once it is read (or, for one built by code, when an animator first
// uses it): unique parameter, layer and state names, destinations and parameters that exist,
// condition modes that fit their parameter, lengths above 0, speeds of 0 or more, event times in
// [0, 1]. A controller that does not fit fails its load naming the file and the member.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator/AnimatorControllerLayer.h"
#include "engine/animation/animator/AnimatorControllerParameter.h"
#include "engine/object/DataObject.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"

namespace Engine {

/// An animator controller (see the top of this header).
class AnimatorController : public DataObject, public ISerialisationCallbackReceiver {
    ENGINE_REFLECTED(AnimatorController, DataObject)
    static void Reflect(TypeBuilder<AnimatorController>& builder);

public:
    /// The checked form the animators run: names resolved to indices and hashes.
    struct Compiled {
        struct Condition {
            std::size_t parameter;
            AnimatorConditionMode mode;
            float threshold;
        };
        struct Transition {
            std::size_t destination;
            std::vector<Condition> conditions;
            bool hasExitTime;
            float exitTime;
            float offset;
            bool canTransitionToSelf;
        };
        struct State {
            std::string name;
            std::int32_t shortNameHash;
            std::int32_t fullPathHash;
            float length;
            float speed;
            bool loop;
            std::vector<Transition> transitions;
            std::vector<AnimationEvent> events;
        };
        struct Layer {
            std::string name;
            std::size_t defaultState;
            std::vector<State> states;
            std::vector<Transition> anyStateTransitions;
        };
        std::vector<AnimatorControllerParameter> parameters;
        std::vector<std::int32_t> parameterHashes;
        std::vector<Layer> layers;
    };

    AnimatorController() = default;

    std::vector<AnimatorControllerParameter> parameters;
    std::vector<AnimatorControllerLayer> layers;

    /// The checked form; InvalidOperationException naming the member for a controller that does not
    /// fit. Built once: change the members before the first use.
    std::shared_ptr<const Compiled> Compile();

    void OnBeforeSerialise() override {}
    void OnAfterDeserialise() override;

private:
    std::shared_ptr<const Compiled> compiled_;
};

} // namespace Engine
