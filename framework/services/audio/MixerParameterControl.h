#pragma once
// The control of one audio mixer's exposed parameters: set at once, or moved linearly toward a
// value over scaled time by Update (called once per frame by the audio manager). A transition lives
// until it lands, is replaced by another of the same parameter, is removed by SetParameterValue or
// dropped by StopOverridingAll; only landing runs its completion action.

#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/lang/Delegate.h"
#include "engine/object/Ref.h"
#include "framework/core/collections/DeferredDictionary.h"
#include "framework/services/audio/ParameterTransition.h"

namespace Kestrune::AudioManagement {

/// Exposed parameters of one mixer and their running transitions (see the top of this header).
class MixerParameterControl {
public:
    explicit MixerParameterControl(Engine::Ref<Engine::AudioMixer> setAudioMixer);

    const Engine::Ref<Engine::AudioMixer>& AudioMixer() const { return audioMixer; }

    /// ArgumentException when the mixer does not expose the parameter.
    float GetParameterValue(const std::string& parameter) const;
    /// Ends a running transition of the parameter (without its completion action), then sets it.
    /// ArgumentException when the mixer does not expose it.
    void SetParameterValue(const std::string& parameter, float value);
    /// Starts a transition from the current value, replacing a running one of the parameter (whose
    /// completion then never runs). The mixer changes from the next Update on. InvalidOperationException
    /// for a negative rate; ArgumentException when the mixer does not expose the parameter.
    void TransitionParameterFloat(const std::string& parameter, float floatValue, float transitionDeltaPerSecond,
                                  Engine::Action<> onComplete = nullptr);
    /// Advances every transition by the frame's scaled time step.
    void Update();
    /// Drops every transition; the mixer keeps its current values.
    void StopOverridingAll();

    /// The message of a refused negative rate.
    static std::string NegativeRateMessage(const std::string& mixerKey, const std::string& parameter);

private:
    std::string MixerName() const;
    [[noreturn]] void ThrowSetError(const std::string& parameter) const;

    Engine::Ref<Engine::AudioMixer> audioMixer;
    Collections::Generic::DeferredDictionary<std::string, std::shared_ptr<ParameterTransition>> parameterTransitions;
};

} // namespace Kestrune::AudioManagement
