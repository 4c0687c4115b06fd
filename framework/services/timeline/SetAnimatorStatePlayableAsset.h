#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/timeline/ExposedReference.h"
#include "engine/animation/timeline/PlayableAsset.h"
#include "engine/lang/Reflected.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"

namespace Kestrune::Timeline {

/// The animator-states clip's authored list. `animator` names a behaviour implementing ITimelineAnimator.
class SetAnimatorStatePlayableAsset : public Engine::PlayableAsset, public Engine::ISerialisationCallbackReceiver {
    ENGINE_REFLECTED(SetAnimatorStatePlayableAsset, Engine::PlayableAsset)
    static void Reflect(Engine::TypeBuilder<SetAnimatorStatePlayableAsset>& builder);

public:
    struct AnimatorStateReference {
        static void Reflect(Engine::TypeBuilder<AnimatorStateReference>& builder);
        /// For the editor.
        bool error = false;
        Engine::ExposedReference animator;
        int layer = 0;
        std::string stateName;
        bool setAndDisable = false;
    };

    SetAnimatorStatePlayableAsset() = default;
    std::shared_ptr<Engine::PlayableBehaviour> CreatePlayable(Engine::PlayableDirector& director) override;

    void OnBeforeSerialise() override {}
    /// On the first read, records the list's size and sets `initialised`.
    void OnAfterDeserialise() override;
    /// The edit check: entries added since the last check that copy the reference name of the entry
    /// before them get an empty one, so that copies do not share one scene reference.
    void OnValidate();

    std::vector<AnimatorStateReference> animatorStates;
    bool initialised = false;
    int arraySize = 0;
};

} // namespace Kestrune::Timeline
