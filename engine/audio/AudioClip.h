#pragma once
// A sound as the silent audio model knows it: a name and a length in seconds, no samples. Clips are
// data assets, so a descriptor under assets/resources/ is all a clip needs:
//
//   {"class": "Engine.AudioClip", "fields": {"length": 1.25}}
//
// The asset's name is the file's stem unless the descriptor gives "name". A length that is negative
// or not finite fails the load, naming the file and the member.

#include <string>

#include "engine/object/DataObject.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"

namespace Engine {

/// A clip of the silent audio model (see the top of this header).
class AudioClip : public DataObject, public ISerialisationCallbackReceiver {
    ENGINE_REFLECTED(AudioClip, DataObject)
    static void Reflect(TypeBuilder<AudioClip>& builder);

public:
    AudioClip() = default;

    /// A new clip made at run time. ArgumentOutOfRangeException for a negative or non-finite length.
    static Ref<AudioClip> Create(std::string name, float lengthSeconds);

    /// The clip's length in seconds.
    float length() const { return length_; }
    /// ArgumentOutOfRangeException for a negative or non-finite length.
    void SetLength(float lengthSeconds);

    void OnBeforeSerialise() override {}
    void OnAfterDeserialise() override;

private:
    float length_ = 0.0f;
};

} // namespace Engine
