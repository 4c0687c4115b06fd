/*
 * Drives the frame loop and the engine's shutdown through static state. Run and RunFrames repeat
 * Step, which moves Time::state_ on first so that the passes after it read the new times. Quit
 * raises a flag that Step acts on at the end of the frame, or runs the quit steps itself between
 * frames. Exceptions caught by Detail::Guarded come to ReportError, which fills errors_. Reset
 * puts the state back to its start and refuses to run during a frame.
 */
#include "engine/runtime/Application.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "engine/audio/AudioListener.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"
#include "engine/object/Behaviour.h"
#include "engine/object/DataObject.h"
#include "engine/object/ObjectTable.h"
#include "engine/platform/EngineMessages.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/DeviceClock.h"
#include "engine/runtime/OperationQueue.h"
#include "engine/runtime/RoutineScheduler.h"
#include "engine/runtime/StepLists.h"
#include "engine/runtime/ThreadPool.h"
#include "engine/runtime/Time.h"
#include "engine/runtime/UnhandledException.h"
#include "engine/scene/SceneRegistry.h"

namespace Engine {

namespace {

constexpr std::size_t kMaxErrors = 1024;

// The behaviours that pause and quit reach: active and enabled ones, in hierarchy order.
std::vector<Ref<Behaviour>> LiveBehaviours() {
    // The list is a snapshot taken before any step runs, so its callers look at each behaviour
    // again before they step it.
    std::vector<Ref<Behaviour>> live;
    for (const Ref<Behaviour>& behaviour : Object::FindObjectsOfType<Behaviour>(false))
        if (behaviour->isActiveAndEnabled()) live.push_back(behaviour);
    return live;
}

} // namespace

void Application::Step(double deltaSeconds) {
    if (!std::isfinite(deltaSeconds) || deltaSeconds < 0.0)
        throw ArgumentOutOfRangeException("deltaSeconds", "A frame lasts a finite number of seconds, 0 or more.");
    if (inFrame_) throw InvalidOperationException("A frame cannot be stepped from inside a frame.");
    if (quitting_) return;

    inFrame_ = true;
    // The destructor clears both flags on every way out. Without it, an exception leaving the
    // frame would make each later Step and Reset throw.
    struct FrameEnd {
        ~FrameEnd() {
            inFrame_ = false;
            Time::state_.inFixedStep = false;
        }
    } frameEnd;

    // 1. Time.
    Time::State& time = Time::state_;
    if (DeviceClock::IsVirtual()) DeviceClock::Advance(deltaSeconds);
    ++time.frameCount;
    // The clamp comes before the scale: a delta of 0.5 with a maximum of 0.1 and a time scale of 2
    // gives 0.2. The unscaled times below take the full 0.5.
    const double scaled = std::min(deltaSeconds, static_cast<double>(time.maximumDeltaTime)) * static_cast<double>(time.timeScale);
    time.unscaledDeltaTime = static_cast<float>(deltaSeconds);
    time.deltaTime = static_cast<float>(scaled);
    time.unscaledTime += deltaSeconds;
    time.time += scaled;
    EngineMessages::Deliver();
    Input::BeginFrame();

    // 2. Physics, in fixed steps of scaled time; the remainder carries over.
    time.physicsAccumulator += scaled;
    // Read once per frame, so a step that changes fixedDeltaTime affects the next frame's loop.
    // With 0.02 and an accumulator of 0.05, two steps run and about 0.01 stays.
    const double fixed = static_cast<double>(time.fixedDeltaTime);
    while (time.physicsAccumulator >= fixed) {
        time.physicsAccumulator -= fixed;
        time.fixedTime += fixed;
        time.inFixedStep = true;
        Detail::StepLists::RunPass(Detail::StepLists::Physics);
        // A failure of one step's contacts must not end those of every later one.
        if (contactStep_ != nullptr) Detail::Guarded(nullptr, "PhysicsStep", contactStep_);
        Detail::RoutineScheduler::ResumeFixedWaits();
        time.inFixedStep = false;
    }

    // 3 to 8.
    Detail::StepLists::RunFirstFramePass();
    Detail::StepLists::RunPass(Detail::StepLists::Frame);
    Detail::OperationQueue::Run();
    Detail::RoutineScheduler::ResumeFrameWaits();
    Detail::StepLists::RunPass(Detail::StepLists::AfterFrame);
    Gui::RunPass();
    Detail::RoutineScheduler::ResumeEndOfFrameWaits();

    // 9. Nothing of a destroyed object can be on the stack any more.
    Detail::RunDeferredDestructions();
    Detail::ObjectTable::FreeDestroyed();

    // 10.
    if (quitRequested_) RunQuitSteps();
}

void Application::RunFrames(std::int32_t count, double deltaSeconds) {
    for (std::int32_t i = 0; i < count && !quitting_; ++i) Step(deltaSeconds);
}

int Application::Run(const RunOptions& options, RunSummary* summary) {
    using Clock = std::chrono::steady_clock;
    // Fast mode carries on from the current clock readings instead of the default virtual ones.
    // The mode has to be chosen before startBootSeconds is read below, so that both come from the
    // same clock.
    if (options.fast) DeviceClock::UseVirtualClocks(DeviceClock::UtcNow(), DeviceClock::SecondsSinceBoot());
    else DeviceClock::UseSystemClocks();
    Time::state_.startBootSeconds = DeviceClock::SecondsSinceBoot();

    const double targetRate = options.targetFrameRate > 0.0 ? options.targetFrameRate : 60.0;
    const auto framePeriod = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / targetRate));
    Clock::time_point last = Clock::now();
    // The first frame has no earlier start to measure from, so it uses the nominal period, 1/60 s
    // at 60 frames per second.
    double delta = 1.0 / targetRate;
    // Tested before each frame, so the last one may pass the limit: with maxSeconds at 1 and
    // deltas of 0.4, three frames run and the time ends at 1.2.
    auto timeLeft = [&] { return options.maxSeconds < 0.0 || Time::state_.unscaledTime < options.maxSeconds; };
    auto stopped = [&] { return options.stop != nullptr && options.stop->load(std::memory_order_relaxed); };
    for (std::int64_t frame = 0; !quitting_ && (options.maxFrames < 0 || frame < options.maxFrames) && timeLeft() && !stopped();
         ++frame) {
        if (options.fast) {
            Step(options.fastDelta);
            continue;
        }
        const Clock::time_point start = Clock::now();
        // Measured from start to start, so the delta includes the previous frame's sleep.
        if (frame > 0) delta = std::chrono::duration<double>(start - last).count();
        last = start;
        Step(delta);
        // A frame that took longer than the period does not wait at all.
        std::this_thread::sleep_until(start + framePeriod);
    }
    // Does nothing when a frame of the loop has already quit; otherwise the quit steps run here,
    // before Reset drops the objects.
    Quit();
    // Must come before Reset, which sets the time state back to zero values.
    if (summary != nullptr) *summary = RunSummary{Time::state_.frameCount, Time::state_.time, Time::state_.unscaledTime};
    ThreadPool::Shared().Shutdown();
    // Free every object now rather than during static destruction.
    Reset();
    return 0;
}

void Application::Pause(bool paused) {
    if (paused == paused_) return;
    // Set before the steps run, so they read the new state from IsPaused and a repeated call from
    // one of them returns at once.
    paused_ = paused;
    for (const Ref<Behaviour>& ref : LiveBehaviours()) {
        Behaviour* behaviour = ref.TryGet();
        // The step of an earlier behaviour in the list may have destroyed or disabled this one.
        if (behaviour == nullptr || !behaviour->live_) continue;
        Detail::Guarded(behaviour, "PauseStep", [&] { behaviour->PauseStep(paused); });
    }
    if (paused) SavePreferences();
}

void Application::Quit() {
    // A request still pending also returns here, so a quit step that calls Quit does not start the
    // quit steps again.
    if (quitting_ || quitRequested_) return;
    quitRequested_ = true;
    if (!inFrame_) RunQuitSteps();
}

void Application::RunQuitSteps() {
    for (const Ref<Behaviour>& ref : LiveBehaviours()) {
        Behaviour* behaviour = ref.TryGet();
        if (behaviour == nullptr || !behaviour->live_) continue;
        Detail::Guarded(behaviour, "QuitStep", [&] { behaviour->QuitStep(); });
    }
    SavePreferences();
    // Changed only after the steps and the save, so IsQuitting still reads false inside a quit
    // step.
    quitting_ = true;
    quitRequested_ = false;
}

void Application::SavePreferences() {
    // A store nobody opened holds nothing to save; opening it here would make a file for nothing.
    PreferenceStore& store = PreferenceStore::Instance();
    if (store.IsOpen()) Detail::Guarded(nullptr, "SavePreferences", [&] { store.Save(); });
}

void Application::Reset() {
    if (inFrame_) throw InvalidOperationException("The engine cannot be reset from inside a frame.");
    // Routines first: their frames may refer to the objects, which go next, without any step.
    Detail::RoutineScheduler::Reset();
    Detail::StepLists::Reset();
    Detail::OperationQueue::Reset();
    EngineMessages::Reset();
    Detail::DropDeferredDestructions();
    DataObject::ResetAll();
    Detail::ObjectTable::KillAll();
    SceneRegistry::Reset();
    Resources::Reset();
    Input::Reset();
    AudioListener::Reset();
    Gui::Reset();

    Time::state_ = Time::State{};
    // In system mode the clocks are left alone. In virtual mode they must be rewound before
    // startBootSeconds is read, or the start would lie at the old reading.
    if (DeviceClock::IsVirtual())
        DeviceClock::UseVirtualClocks(DeviceClock::DefaultVirtualUtc(), DeviceClock::kDefaultVirtualBootSeconds);
    Time::state_.startBootSeconds = DeviceClock::SecondsSinceBoot();
    paused_ = false;
    quitting_ = false;
    quitRequested_ = false;
    mobilePlatform_ = false;
    errors_.clear();
}

namespace Detail {

void ReportError(std::exception_ptr exception, const Object* object, std::string_view step) {
    EngineError error;
    error.exception = exception;
    // An exception_ptr cannot be inspected directly; rethrowing it is the way to reach its
    // message.
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& caught) {
        error.message = caught.what();
    } catch (...) {
        error.message = "Unknown exception";
    }
    error.step = std::string(step);
    if (object != nullptr) {
        error.object = Ref<Object>(const_cast<Object*>(object));
        error.objectName = object->name();
    }
    std::vector<EngineError>& errors = Application::errors_;
    // Dropping the front keeps the list oldest first: with 1024 entries held, the next error
    // pushes out the earliest.
    if (errors.size() >= kMaxErrors) errors.erase(errors.begin());
    errors.push_back(std::move(error));
    try {
        Logger::Default().LogException(exception, object);
    } catch (...) {
        // The log must not take the frame down.
    }
    UnhandledException::Raise(object, exception);
}

} // namespace Detail
} // namespace Engine
