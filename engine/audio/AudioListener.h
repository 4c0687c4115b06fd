#pragma once
// Where sources are heard. The scene holds one; the master volume belongs to the class (0 silent,
// 1 regular, above 1 louder) and goes back to 1 when the engine is reset.

#include "engine/object/Behaviour.h"

namespace Engine {

/// The audio listener (see the top of this header).
class AudioListener : public Behaviour {
    ENGINE_COMPONENT(AudioListener, Behaviour)
    static void Reflect(TypeBuilder<AudioListener>& builder);

public:
    AudioListener() = default;

    /// The master volume of everything heard.
    static float volume() { return volume_; }
    /// ArgumentOutOfRangeException for a negative or non-finite volume.
    static void SetVolume(float volume);

private:
    friend class Application;
    static void Reset() { volume_ = 1.0f; }
    static inline float volume_ = 1.0f;
};

} // namespace Engine
