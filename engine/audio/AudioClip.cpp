#include "engine/audio/AudioClip.h"

#include <cmath>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"

namespace Engine {

namespace {

bool ValidLength(float seconds) { return std::isfinite(seconds) && seconds >= 0.0f; }

std::string LengthProblem(float seconds) {
    return "length: a clip lasts a finite number of seconds, 0 or more, not " + Text::ToString(seconds);
}

} // namespace

Ref<AudioClip> AudioClip::Create(std::string name, float lengthSeconds) {
    if (!ValidLength(lengthSeconds)) throw ArgumentOutOfRangeException("lengthSeconds", LengthProblem(lengthSeconds));
    Ref<AudioClip> clip = DataObject::CreateInstance<AudioClip>();
    clip->SetName(std::move(name));
    clip->length_ = lengthSeconds;
    return clip;
}

void AudioClip::SetLength(float lengthSeconds) {
    if (!ValidLength(lengthSeconds)) throw ArgumentOutOfRangeException("lengthSeconds", LengthProblem(lengthSeconds));
    length_ = lengthSeconds;
}

void AudioClip::OnAfterDeserialise() {
    // The reader names the file and the class; the message names the member.
    if (!ValidLength(length_)) throw ArgumentException(LengthProblem(length_));
}

void AudioClip::Reflect(TypeBuilder<AudioClip>& builder) {
    // Written through the field, not the checking setter, so that the load reports the member in
    // the file rather than a parameter name.
    builder.Field("length", &AudioClip::length_).Private().Stored();
}

} // namespace Engine
