#pragma once
// An audio mixer asset: a tree of groups and the float parameters it exposes to code, in decibels
// (-80 silent, 0 regular). Nothing is heard; the mixer only keeps the values, so that code and tests
// can set, read and fade them. A descriptor under assets/resources/:
//
//   {"class": "Engine.AudioMixer", "fields": {
//     "groups": ["Master", "Master/MasterSfx", "Master/MasterMusic"],
//     "exposedParameters": {"MasterVolume": 0, "MasterSfxVolume": 0, "MasterMusicVolume": 0}}}
//
// A group is its path from a top group down, listed after its parent; the first one listed is the
// mixer's own output. Parameter values start at the authored ones; SetFloat overrides one,
// ClearFloat goes back to the authored value. A descriptor whose paths are empty, repeated, or name
// a parent that is not listed before them, or whose parameter names are empty or values not finite,
// fails its load naming the file and the member.

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/object/Ref.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"

namespace Engine {

class AudioMixerGroup;

/// An audio mixer of the silent audio model (see the top of this header).
class AudioMixer : public DataObject, public ISerialisationCallbackReceiver {
    ENGINE_REFLECTED(AudioMixer, DataObject)
    static void Reflect(TypeBuilder<AudioMixer>& builder);

public:
    AudioMixer() = default;

    /// The group paths, parents first (authored).
    std::vector<std::string> groups{"Master"};
    /// The exposed parameters and their authored values in decibels.
    std::map<std::string, float> exposedParameters;

    /// The first group listed: the mixer's own output (empty when no group is listed).
    Ref<AudioMixerGroup> outputAudioMixerGroup();
    /// The groups whose path contains `subPath`, in the order they are listed (every group for an
    /// empty text). Callers that want one name pick the group whose name equals it.
    std::vector<Ref<AudioMixerGroup>> FindMatchingGroups(std::string_view subPath);

    /// Sets an exposed parameter in decibels; false, changing nothing, when the mixer exposes no
    /// parameter of that name or the value is not finite.
    bool SetFloat(std::string_view name, float value);
    /// An exposed parameter's current value in decibels; nothing when the mixer exposes none of that name.
    std::optional<float> GetFloat(std::string_view name) const;
    /// Takes an exposed parameter back to its authored value; false for an unknown name.
    bool ClearFloat(std::string_view name);

    void OnBeforeSerialise() override {}
    void OnAfterDeserialise() override;

protected:
    void DestructionStep() override;

private:
    /// Makes the group objects when the authored paths differ from those they were made from.
    void EnsureGroups();
    void DestroyGroups();

    /// Values set by code, over the authored ones.
    std::map<std::string, float, std::less<>> overrides_;
    std::vector<Ref<AudioMixerGroup>> groupObjects_;
    std::vector<std::string> madeFrom_;
};

} // namespace Engine
