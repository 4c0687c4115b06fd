/*
 * Sets exposed mixer parameters at once or moves them over several frames, with the running
 * transitions kept in one dictionary keyed by parameter name. TransitionParameterFloat stores a
 * transition there, Update advances it and writes its value to the mixer, and SetParameterValue or
 * StopOverridingAll takes it out again. Reads and writes share one rule: a null mixer is reported
 * in the same way as a parameter the mixer does not expose.
 */
#include "framework/services/audio/MixerParameterControl.h"

#include <optional>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/runtime/Time.h"

namespace Kestrune::AudioManagement {

MixerParameterControl::MixerParameterControl(Engine::Ref<Engine::AudioMixer> setAudioMixer) : audioMixer(std::move(setAudioMixer)) {}

std::string MixerParameterControl::MixerName() const { return audioMixer ? audioMixer->name() : std::string("null"); }

std::string MixerParameterControl::NegativeRateMessage(const std::string& mixerKey, const std::string& parameter) {
    return "Cannot transition audio mixer parameter with a delta speed of less than '0'. The value will not change. Mixer: " + mixerKey +
           ". Parameter: " + parameter;
}

void MixerParameterControl::ThrowSetError(const std::string& parameter) const {
    throw Engine::ArgumentException("Trying to set float on parameter: '" + parameter + "' on mixer: '" + MixerName() +
                                    "' but the parameter doesn't exist / isn't exposed");
}

float MixerParameterControl::GetParameterValue(const std::string& parameter) const {
    std::optional<float> value;
    if (audioMixer) value = audioMixer->GetFloat(parameter);
    if (!value)
        throw Engine::ArgumentException("Trying to get float from parameter: '" + parameter + "' on mixer: '" + MixerName() +
                                        "' but the parameter doesn't exist / isn't exposed");
    return *value;
}

void MixerParameterControl::SetParameterValue(const std::string& parameter, float value) {
    // Removed before the write, so the next Update cannot overwrite the new value; the transition
    // is gone even when the write then throws.
    parameterTransitions.Remove(parameter);
    if (!audioMixer || !audioMixer->SetFloat(parameter, value)) ThrowSetError(parameter);
}

void MixerParameterControl::TransitionParameterFloat(const std::string& parameter, float floatValue, float transitionDeltaPerSecond,
                                                     Engine::Action<> onComplete) {
    // A negative rate would move away from the target for ever.
    if (transitionDeltaPerSecond < 0.0f) throw Engine::InvalidOperationException(NegativeRateMessage(MixerName(), parameter));
    // This read throws for an unexposed parameter before anything is stored, so a refused request
    // leaves a running transition in place. A rate of 0 is accepted: unless the value is already
    // at the target, the transition stays without moving.
    const float current = GetParameterValue(parameter);
    auto transition = std::make_shared<ParameterTransition>(current, floatValue, transitionDeltaPerSecond, std::move(onComplete));
    parameterTransitions.Set(parameter, std::move(transition));
}

void MixerParameterControl::Update() {
    const float step = Engine::Time::deltaTime();
    // Completion actions may add or remove transitions during the loop, so it walks keys taken
    // beforehand and skips those removed since.
    auto keys = parameterTransitions.Keys();
    for (const std::string& parameter : keys) {
        std::shared_ptr<ParameterTransition> transition;
        if (!parameterTransitions.TryGetValue(parameter, transition)) continue;
        const bool finished = transition->Update(step);
        const bool accepted = audioMixer && audioMixer->SetFloat(parameter, transition->CurrentValue());
        // A completion action may have started the parameter's next transition: that one stays.
        std::shared_ptr<ParameterTransition> stored;
        if (finished && parameterTransitions.TryGetValue(parameter, stored) && stored == transition) parameterTransitions.Remove(parameter);
        // Thrown after the removal, so a finished transition is not tried again; an unfinished one
        // stays, and the keys behind it do not advance in this frame.
        if (!accepted) ThrowSetError(parameter);
    }
}

void MixerParameterControl::StopOverridingAll() { parameterTransitions.Clear(); }

} // namespace Kestrune::AudioManagement
