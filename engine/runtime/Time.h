#pragma once
// The engine's time, as the frame loop advances it. Scaled time runs at timeScale; the frame's
// scaled delta is the unscaled one clamped to maximumDeltaTime, times timeScale. Physics runs in
// fixed steps of fixedDeltaTime accumulated from scaled time; during a physics step deltaTime is
// fixedDeltaTime and time is the physics time. realtimeSinceStartup reads the boot clock
// (DeviceClock) against its value at start, so it also counts time the device slept.

#include <cstdint>

namespace Engine {

/// The engine's clocks for game code (see the top of this header). Main thread only.
class Time {
public:
    /// Seconds of scaled time since the last frame (fixedDeltaTime during a physics step).
    static float deltaTime();
    /// Seconds of unscaled time since the last frame.
    static float unscaledDeltaTime();
    /// Scaled seconds since start, at the beginning of this frame (physics time during a physics step).
    static float time();
    static double timeAsDouble();
    /// Unscaled seconds since start, at the beginning of this frame.
    static float unscaledTime();
    static double unscaledTimeAsDouble();
    /// The speed of scaled time (1 normally, 0 frozen).
    static float timeScale();
    /// ArgumentOutOfRangeException for a negative or non-finite value.
    static void SetTimeScale(float value);
    /// Frames begun since start (1 during the first frame).
    static std::int32_t frameCount();
    /// Seconds of scaled time per physics step (0.02 by default).
    static float fixedDeltaTime();
    /// ArgumentOutOfRangeException unless positive and finite.
    static void SetFixedDeltaTime(float value);
    /// Scaled seconds of physics time since start.
    static float fixedTime();
    /// The most unscaled time one frame may take for scaled time and physics (0.3333 by default).
    static float maximumDeltaTime();
    /// ArgumentOutOfRangeException unless positive and finite.
    static void SetMaximumDeltaTime(float value);
    /// Seconds since the application started by the boot clock, read now.
    static float realtimeSinceStartup();
    static double realtimeSinceStartupAsDouble();
    /// Whether a physics step is running.
    static bool inFixedTimeStep();

private:
    friend class Application;

    struct State {
        double time = 0.0;
        double unscaledTime = 0.0;
        double fixedTime = 0.0;
        double physicsAccumulator = 0.0;
        float deltaTime = 0.0f;
        float unscaledDeltaTime = 0.0f;
        float timeScale = 1.0f;
        float fixedDeltaTime = 0.02f;
        float maximumDeltaTime = 0.3333f;
        std::int32_t frameCount = 0;
        bool inFixedStep = false;
        double startBootSeconds = 0.0;
    };
    static State state_;
};

} // namespace Engine
