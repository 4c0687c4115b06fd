#pragma once
// A particle system stand-in: nothing is drawn, but the system keeps the timing a caller can see.
//
// Model. Played, the system runs for `duration` seconds (again and again when `loop`); while it
// runs and `emissionEnabled` holds, it emits `burstCount` particles at each start of a cycle and
// `rateOverTime` per second in between (at even spacing, the first 1 / rate after the start), up to
// `maxParticles` alive at once. Each particle lives `startLifetime` seconds. So a system that is
// not looping is alive (IsAlive) from Play until `duration` + `startLifetime` later, its last
// particles dying then.
//
// State. `isPlaying`: from Play until Stop, or until a system that is not looping has finished its
// duration and its last particle died. `isEmitting`: playing within its duration (always when
// looping) with emission on. `isPaused`: paused by Pause. `isStopped`: not playing, not paused,
// no particle alive. IsAlive: playing, or particles alive.
//
// Children. Play, Stop, Pause, Clear and IsAlive act on this system and, when `withChildren`
// (the default), on every particle system on active objects below its object; IsAlive with
// children is true when any of them is alive. A system whose object is inactive (or that is
// disabled) does not start: it could not run, and would stay alive for ever.
//
// Time. In the after-frame pass of each frame the system advances by the frame's scaled time
// (`useUnscaledTime`: unscaled) times `simulationSpeed`. With `playOnAwake`, it clears and plays
// whenever it becomes active and enabled (so deactivating and activating an object restarts its
// effects); becoming inactive stops it and clears its particles.
//
// Counters for tests: how often it was played, stopped and cleared, and every particle emitted.

#include <cstdint>
#include <deque>

#include "engine/animation/particles/ParticleSystemStopBehavior.h"
#include "engine/math/Colour.h"
#include "engine/object/Behaviour.h"

namespace Engine {

/// A particle system stand-in (see the top of this header).
class ParticleSystem : public Behaviour {
    ENGINE_COMPONENT(ParticleSystem, Behaviour)
    static void Reflect(::Engine::TypeBuilder<ParticleSystem>& builder);

public:
    ParticleSystem() = default;

    // Authored settings (the main and emission modules).
    float duration = 5.0f;
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 5.0f;
    Colour startColor = Colour::white();
    float simulationSpeed = 1.0f;
    bool useUnscaledTime = false;
    std::int32_t maxParticles = 1000;
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;
    std::int32_t burstCount = 0;

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleSystemStopBehavior stopBehavior = ParticleSystemStopBehavior::StopEmitting);
    void Pause(bool withChildren = true);
    /// Removes every live particle (the system keeps playing).
    void Clear(bool withChildren = true);
    bool IsAlive(bool withChildren = true) const;
    /// Advances the system by `seconds` now, as frames would (Play first when `restart`).
    void Simulate(float seconds, bool withChildren = true, bool restart = true);

    bool isPlaying() const { return playing_; }
    bool isEmitting() const;
    bool isPaused() const { return paused_; }
    bool isStopped() const { return !playing_ && !paused_ && particles_.empty(); }
    /// Seconds into the current cycle.
    float time() const { return time_; }
    std::int32_t particleCount() const { return static_cast<std::int32_t>(particles_.size()); }

    std::int32_t playCount() const { return playCount_; }
    std::int32_t stopCount() const { return stopCount_; }
    std::int32_t clearCount() const { return clearCount_; }
    std::int64_t emittedCount() const { return emittedCount_; }

protected:
    void EnableStep() override;
    void DisableStep() override;
    void AfterFrameStep() override;

private:
    template <typename Call>
    void ForEach(bool withChildren, Call&& call);
    void PlayOne();
    void StopOne(ParticleSystemStopBehavior stopBehavior);
    void ClearOne();
    bool AliveOne() const { return playing_ || !particles_.empty(); }
    void Advance(float seconds);
    /// Emits one particle born `age` seconds ago (dropped when the system is full).
    void Emit(float age);

    bool playing_ = false;
    bool paused_ = false;
    bool emitting_ = false;
    float time_ = 0.0f;
    /// Time since the last emission by rate.
    float sinceEmission_ = 0.0f;
    /// Remaining life of each live particle, oldest first.
    std::deque<float> particles_;
    std::int32_t playCount_ = 0;
    std::int32_t stopCount_ = 0;
    std::int32_t clearCount_ = 0;
    std::int64_t emittedCount_ = 0;
};

} // namespace Engine
