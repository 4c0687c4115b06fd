#pragma once

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/pattern/IProxy.h"

namespace Engine {
class AnimatorController;
}

namespace Kestrune::CameraManagement {

/// A camera driven by an animator; `id` is the engine's hash of a parameter's name.
class IAnimatableCameraProxy : public Pattern::IProxy {
    ENGINE_INTERFACES(Pattern::IProxy);

public:
    /// The animation state machine the animator runs.
    virtual void SetRuntimeAnimatorController(const Engine::Ref<Engine::AnimatorController>& runtimeAnimatorController) = 0;
    virtual void SetAnimationTrigger(std::int32_t id) = 0;
    virtual void SetAnimationValue(std::int32_t id, bool value) = 0;
    virtual void SetAnimationValue(std::int32_t id, float value) = 0;
    virtual void SetAnimationValue(std::int32_t id, std::int32_t value) = 0;
};

} // namespace Kestrune::CameraManagement
