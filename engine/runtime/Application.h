#pragma once
// The frame loop. Tests drive it with Step(delta) on virtual clocks (deterministic, fast); the
// executable drives it with Run(), from the wall clock at a target frame rate or, in fast mode, by
// a fixed delta per frame.
//
// One frame, in this order:
//  1. Time: frameCount + 1; unscaled time moves on by the delta, scaled time by the delta clamped
//     to Time::maximumDeltaTime times Time::timeScale; virtual device clocks move on by the delta.
//     Then the engine messages queued before the frame are delivered (EngineMessages), and the
//     input injected before the frame takes effect (Input).
//  2. Physics: scaled time is added to the physics accumulator; for every whole fixedDeltaTime in
//     it, one physics step: every physics step, then the physics world's contacts (trigger calls,
//     see SetContactStep), then the routines waiting for a fixed update. The remainder carries
//     over to the next frame.
//  3. First-frame pass: the first-frame steps of behaviours that became active and enabled before
//     the pass began; they join their per-frame lists afterwards.
//  4. Frame pass: every frame step.
//  5. Operations pass: engine operations progress and complete (scene loads and unloads), with
//     their completed handlers.
//  6. Routines resumed: next-frame, time and condition waits.
//  7. After-frame pass: every after-frame step; then the immediate-mode GUI pass (Gui): every
//     drawing behaviour's GUI step.
//  8. End-of-frame routines.
//  9. Deferred destructions (Object::Destroy), including those that these destructions request;
//     then the memory of every object destroyed so far is freed.
// 10. A Quit() requested during the frame runs here.
// Behaviours created during a frame are not stepped in the pass that created them (see Behaviour).
//
// Exceptions escaping a step, routine or callback are caught, recorded in Errors() (the last 1024)
// and written to the engine log; the frame goes on. Pause(bool) and Quit() stand for the platform's
// pause, resume and quit; pausing and quitting save the preference store (after the steps), when it
// is open. Main thread only.

#include <atomic>
#include <cstdint>
#include <vector>

#include "engine/runtime/EngineError.h"

namespace Engine {

class Behaviour;

/// The frame loop (see the top of this header).
class Application {
public:
    /// How the executable runs the loop.
    struct RunOptions {
        /// Frames per second to aim at in wall-clock mode.
        double targetFrameRate = 60.0;
        /// Fast mode: no waiting; every frame advances virtual clocks by `fastDelta`.
        bool fast = false;
        double fastDelta = 1.0 / 60.0;
        /// Stop after this many frames (negative: no frame limit).
        std::int64_t maxFrames = -1;
        /// Stop once this much unscaled time has passed (negative: no time limit).
        double maxSeconds = -1.0;
        /// Stop, through the quit steps, once this reads true (a signal handler may set it).
        const std::atomic<bool>* stop = nullptr;
    };

    /// What a Run() did, read before it frees everything.
    struct RunSummary {
        std::int64_t frames = 0;
        /// Scaled and unscaled time at the end.
        double gameSeconds = 0.0;
        double unscaledSeconds = 0.0;
    };

    /// Runs one frame of `deltaSeconds` of unscaled time. Does nothing once quitting.
    /// ArgumentOutOfRangeException for a negative or non-finite delta; InvalidOperationException
    /// when called from inside a frame.
    static void Step(double deltaSeconds);
    /// Runs `count` frames of the same delta (stops early when quitting).
    static void RunFrames(std::int32_t count, double deltaSeconds);
    /// The executable's loop (see RunOptions). At the end it quits (quit steps), shuts the shared
    /// thread pool down and frees every object without further steps; `summary`, when given, gets
    /// the frames and times of the run. Returns the exit code.
    static int Run(const RunOptions& options, RunSummary* summary = nullptr);

    /// The platform paused (true) or resumed (false) the application: on a change, every active and
    /// enabled behaviour's pause step; on pausing, then the preference store is saved.
    static void Pause(bool paused);
    static bool IsPaused() { return paused_; }
    /// The platform is quitting: every active and enabled behaviour's quit step (at the end of the
    /// frame when called during one), the preference store saved, then IsQuitting() and no more frames.
    static void Quit();
    static bool IsQuitting() { return quitting_; }
    /// Whether a frame is being stepped.
    static bool IsInFrame() { return inFrame_; }
    /// Whether the platform is a touch device, where text entry goes through the on-screen
    /// keyboard. Off headless; tests switch it; Reset turns it off again.
    static bool isMobilePlatform() { return mobilePlatform_; }
    static void SetMobilePlatform(bool value) { mobilePlatform_ = value; }

    /// The exceptions caught so far (the last 1024), oldest first.
    static const std::vector<EngineError>& Errors() { return errors_; }
    static void ClearErrors() { errors_.clear(); }

    /// Tears the whole engine down for the next test: every scene, object, routine, pending
    /// operation, engine message and loaded asset is dropped without running any step; time, pause
    /// and quit state, the mobile-platform flag, errors and the virtual clocks' readings return to
    /// their start values; one empty active scene remains.
    /// The clock mode is kept (see TestEngine). InvalidOperationException inside a frame.
    static void Reset();

    /// The physics world's part of each physics step (finding and reporting trigger contacts), run
    /// after every behaviour's physics step of it; installed by the physics world once it has
    /// bodies, so the frame loop needs no knowledge of the world. Null for none.
    static void SetContactStep(void (*step)()) { contactStep_ = step; }

private:
    friend void Detail::ReportError(std::exception_ptr exception, const Object* object, std::string_view step);

    static void RunQuitSteps();
    static void SavePreferences();

    static inline bool inFrame_ = false;
    static inline bool paused_ = false;
    static inline bool quitting_ = false;
    static inline bool quitRequested_ = false;
    static inline bool mobilePlatform_ = false;
    static inline std::vector<EngineError> errors_;
    static inline void (*contactStep_)() = nullptr;
};

} // namespace Engine
