/*
 * Keeps a mixer's parameter values and turns its authored group paths into group objects. Loading
 * checks the paths and parameters; the objects are made only when a caller asks for groups, and
 * made again when the path list has changed. Parameter reads look in the overrides set by code
 * before the authored values, so setting or clearing a parameter leaves the authored map as it
 * was.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>
#include <set>

#include "engine/audio/AudioMixerGroup.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"

namespace Engine {

namespace {

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

// "Master/MasterSfx" gives "Master"; a top group has no slash and gives an empty string, which the
// load check takes as needing no parent.
std::string ParentOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

} // namespace

Ref<AudioMixerGroup> AudioMixer::outputAudioMixerGroup() {
    EnsureGroups();
    return groupObjects_.empty() ? Ref<AudioMixerGroup>() : groupObjects_.front();
}

std::vector<Ref<AudioMixerGroup>> AudioMixer::FindMatchingGroups(std::string_view subPath) {
    EnsureGroups();
    std::vector<Ref<AudioMixerGroup>> found;
    // A plain substring test on the whole path: "Master" finds "Master/MasterSfx" as well as
    // "Master" itself.
    for (const Ref<AudioMixerGroup>& group : groupObjects_)
        if (group && group->path().find(subPath) != std::string::npos) found.push_back(group);
    return found;
}

bool AudioMixer::SetFloat(std::string_view name, float value) {
    if (!std::isfinite(value) || !exposedParameters.contains(std::string(name))) return false;
    overrides_.insert_or_assign(std::string(name), value);
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view name) const {
    const auto authored = exposedParameters.find(std::string(name));
    if (authored == exposedParameters.end()) return std::nullopt;
    // overrides_ compares with std::less<>, so it takes the string_view as it is; the authored map
    // needs a std::string key.
    const auto set = overrides_.find(name);
    return set != overrides_.end() ? set->second : authored->second;
}

bool AudioMixer::ClearFloat(std::string_view name) {
    if (!exposedParameters.contains(std::string(name))) return false;
    if (const auto set = overrides_.find(name); set != overrides_.end()) overrides_.erase(set);
    return true;
}

void AudioMixer::OnAfterDeserialise() {
    // The reader names the file and the class; the messages name the member.
    std::set<std::string, std::less<>> seen;
    for (std::size_t i = 0; i < groups.size(); ++i) {
        const std::string& path = groups[i];
        const std::string where = "groups[" + std::to_string(i) + "]: ";
        if (path.empty() || path.front() == '/' || path.back() == '/' || path.find("//") != std::string::npos)
            throw ArgumentException(where + Quoted(path) + " is not a group path (names joined by '/')");
        if (!seen.insert(path).second) throw ArgumentException(where + Quoted(path) + " is listed twice");
        const std::string parent = ParentOf(path);
        // Only paths already passed are in the set, so listing a child first fails. Checking the
        // direct parent is enough: "A/B/C" needs "A/B", which itself needed "A".
        if (!parent.empty() && !seen.contains(parent))
            throw ArgumentException(where + Quoted(path) + " needs its parent group " + Quoted(parent) + " listed before it");
    }
    for (const auto& [name, value] : exposedParameters) {
        if (name.empty()) throw ArgumentException("exposedParameters: a parameter has an empty name");
        if (!std::isfinite(value))
            throw ArgumentException("exposedParameters[" + name + "]: a value in decibels is a finite number");
    }
}

void AudioMixer::DestructionStep() {
    DestroyGroups();
    DataObject::DestructionStep();
}

void AudioMixer::EnsureGroups() {
    // A changed path list destroys every old group, so a Ref still held to one of them goes dead.
    if (madeFrom_ == groups && groupObjects_.size() == groups.size()) return;
    DestroyGroups();
    for (const std::string& path : groups) {
        Ref<AudioMixerGroup> group = DataObject::CreateInstance<AudioMixerGroup>();
        const std::size_t slash = path.rfind('/');
        group->SetName(slash == std::string::npos ? path : path.substr(slash + 1));
        group->path_ = path;
        group->audioMixer_ = Ref<AudioMixer>(this);
        groupObjects_.push_back(group);
    }
    // Set last: if making a group throws, this stays empty, does not match the paths, and the next
    // call starts afresh.
    madeFrom_ = groups;
}

void AudioMixer::DestroyGroups() {
    for (const Ref<AudioMixerGroup>& group : groupObjects_) Object::DestroyImmediate(group);
    groupObjects_.clear();
    madeFrom_.clear();
}

void AudioMixer::Reflect(TypeBuilder<AudioMixer>& builder) {
    builder.Field("groups", &AudioMixer::groups);
    builder.Field("exposedParameters", &AudioMixer::exposedParameters);
}

} // namespace Engine
