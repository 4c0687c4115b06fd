#pragma once
// One group of an audio mixer: where a source's output goes. Groups are made by their mixer from its
// authored paths ("Master/MasterSfx") and live as long as it does; a source keeps a Ref to one.

#include <string>

#include "engine/object/DataObject.h"
#include "engine/object/Ref.h"

namespace Engine {

class AudioMixer;

/// A group of an audio mixer (see the top of this header).
class AudioMixerGroup : public DataObject {
    ENGINE_REFLECTED(AudioMixerGroup, DataObject)
    static void Reflect(TypeBuilder<AudioMixerGroup>& builder);

public:
    AudioMixerGroup() = default;

    /// The mixer the group belongs to (empty for a group made outside a mixer, or once it is gone).
    Ref<AudioMixer> audioMixer() const { return audioMixer_; }
    /// The group's path inside its mixer, from the top group down ("Master/MasterSfx"); its name is
    /// the last part.
    const std::string& path() const { return path_; }

private:
    friend class AudioMixer;
    Ref<AudioMixer> audioMixer_;
    std::string path_;
};

} // namespace Engine
