/*
 * Simulates the timing of particles without drawing them. The public calls go through ForEach to
 * the per-system functions, which change the playing and paused flags, the cycle time and the list
 * of remaining lives. Advance moves all of that forward, driven by the after-frame step or
 * directly by Simulate, and adds particles through Emit.
 */
#include "engine/animation/particles/ParticleSystem.h"

#include <algorithm>

#include "engine/runtime/Time.h"

namespace Engine {

template <typename Call>
void ParticleSystem::ForEach(bool withChildren, Call&& call) {
    if (!withChildren) {
        call(*this);
        return;
    }
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(false))
        if (ParticleSystem* live = system.TryGet()) call(*live);
}

void ParticleSystem::Play(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.PlayOne(); });
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior stopBehavior) {
    ForEach(withChildren, [stopBehavior](ParticleSystem& system) { system.StopOne(stopBehavior); });
}

void ParticleSystem::Pause(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) {
        // Only a playing system can be paused, so the two flags are not set together.
        if (!system.playing_) return;
        system.playing_ = false;
        system.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForEach(withChildren, [](ParticleSystem& system) { system.ClearOne(); });
}

bool ParticleSystem::IsAlive(bool withChildren) const {
    if (!withChildren) return AliveOne();
    for (const Ref<ParticleSystem>& system : GetComponentsInChildren<ParticleSystem>(false))
        if (system && system->AliveOne()) return true;
    return false;
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
    ForEach(withChildren, [seconds, restart](ParticleSystem& system) {
        if (restart) {
            system.StopOne(ParticleSystemStopBehavior::StopEmittingAndClear);
            system.PlayOne();
        }
        // Without a restart a paused system stays where it is, since Advance returns at once for
        // it.
        system.Advance(seconds);
    });
}

bool ParticleSystem::isEmitting() const { return playing_ && emissionEnabled && ((loop && duration > 0.0f) || time_ < duration); }

void ParticleSystem::PlayOne() {
    // Counted before the checks, so calls that start nothing count as well.
    ++playCount_;
    if (!isActiveAndEnabled()) return;
    // Resuming keeps the cycle time and the live particles and emits no new burst.
    if (paused_) {
        paused_ = false;
        playing_ = true;
        return;
    }
    if (playing_) return;
    playing_ = true;
    time_ = 0.0f;
    sinceEmission_ = 0.0f;
    if (emissionEnabled)
        for (std::int32_t i = 0; i < burstCount; ++i) Emit(0.0f);
}

void ParticleSystem::StopOne(ParticleSystemStopBehavior stopBehavior) {
    ++stopCount_;
    playing_ = false;
    paused_ = false;
    if (stopBehavior == ParticleSystemStopBehavior::StopEmittingAndClear) particles_.clear();
}

void ParticleSystem::ClearOne() {
    ++clearCount_;
    particles_.clear();
}

void ParticleSystem::Emit(float age) {
    // Counts a particle even when it is then dropped because the system is full or its age has
    // reached the lifetime.
    ++emittedCount_;
    // A negative maximum is raised to 0 first; cast directly to size_t it would become a huge
    // limit.
    if (particles_.size() >= static_cast<std::size_t>(std::max<std::int32_t>(maxParticles, 0))) return;
    if (age < startLifetime) particles_.push_back(startLifetime - age);
}

void ParticleSystem::Advance(float seconds) {
    if (paused_ || seconds <= 0.0f) return;
    // Existing particles age before any are added, because new ones arrive with their age within
    // this advance already taken off.
    for (float& life : particles_) life -= seconds;
    std::erase_if(particles_, [](float life) { return life <= 0.0f; });
    if (!playing_) return;

    // A looping system of no duration counts as not looping; otherwise the loop below would start
    // new cycles without using up any time.
    const bool looping = loop && duration > 0.0f;
    float remaining = seconds;
    while (remaining > 0.0f) {
        const float cycleLeft = duration - time_;
        if (cycleLeft <= 0.0f) {
            if (!looping) break;
            // A new cycle: its burst, aged by what is left of this advance.
            time_ = 0.0f;
            if (emissionEnabled)
                for (std::int32_t i = 0; i < burstCount; ++i) Emit(remaining);
            continue;
        }
        const float step = std::min(remaining, cycleLeft);
        if (emissionEnabled && rateOverTime > 0.0f) {
            const float interval = 1.0f / rateOverTime;
            float since = sinceEmission_ + step;
            while (since >= interval) {
                since -= interval;
                // The age is the time from the emission to the end of the whole advance. At rate
                // 2, an advance of 1.25 from a fresh start within one cycle emits at ages 0.75 and
                // 0.25 and carries 0.25 over.
                Emit(since + (remaining - step));
            }
            sinceEmission_ = since;
        }
        time_ += step;
        remaining -= step;
    }
    // A system that is not looping ends once its duration is over and its last particle died.
    if (!looping && time_ >= duration && particles_.empty()) playing_ = false;
}

void ParticleSystem::EnableStep() {
    Behaviour::EnableStep();
    if (!playOnAwake) return;
    ClearOne();
    // Stopping resets the paused flag too, so PlayOne begins a new run with its burst instead of
    // resuming.
    StopOne(ParticleSystemStopBehavior::StopEmittingAndClear);
    PlayOne();
}

void ParticleSystem::DisableStep() {
    StopOne(ParticleSystemStopBehavior::StopEmittingAndClear);
    Behaviour::DisableStep();
}

void ParticleSystem::AfterFrameStep() {
    Behaviour::AfterFrameStep();
    Advance((useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()) * simulationSpeed);
}

} // namespace Engine
