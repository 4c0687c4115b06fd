/*
 * Checks and reflects the one master volume shared by the whole class; a rejected value leaves the
 * previous volume in place.
 */
#include "engine/audio/AudioListener.h"

#include <cmath>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"

namespace Engine {

void AudioListener::SetVolume(float volume) {
    // NaN < 0 is false, so only the isfinite test catches NaN.
    if (!std::isfinite(volume) || volume < 0.0f)
        throw ArgumentOutOfRangeException("volume", "The listener's volume is a finite number, 0 or more.");
    volume_ = volume;
}

void AudioListener::Reflect(TypeBuilder<AudioListener>& builder) {
    builder.StaticProperty("volume", &AudioListener::volume, &AudioListener::SetVolume);
}

} // namespace Engine
