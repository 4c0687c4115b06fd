// A fixed airport run, twice: a tower schedules flights with timed waits; each flight boards, taxis,
// lines up in a physics step, waits in unscaled time, announces its take-off through the notification
// manager and destroys itself; one flight is cancelled mid-wait; halfway the time scale halves. The
// log holds only frame numbers, game time as text, names and order, and its FNV-1a hash is pinned:
// a change in the frame order, the routines' wake-ups or the notifications' delivery changes it.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/object/Behaviour.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "support/TestEngine.h"
#include "engine/runtime/Time.h"
#include "framework/core/CoreTestRegistry.h"
#include "framework/core/notifications/BaseNotification.h"
#include "framework/core/notifications/NotificationManager.h"
#include "framework/core/notifications/NotificationTriggerAction.h"
#include "support/EngineErrors.h"

namespace {

using Engine::Ref;
using Engine::Routine;
using Engine::Time;
using Kestrune::NotificationManagement::BaseNotification;
using Kestrune::NotificationManagement::INotificationListener;
using Kestrune::NotificationManagement::NotificationManager;
using Kestrune::NotificationManagement::NotificationTriggerAction;
using Strings = std::vector<std::string>;

// Shared by the planes, the tower and both runs, so RunAirport has to empty it before a run and
// copy it after.
Strings& Log() {
    static Strings log;
    return log;
}

/// "<frame> <game time> <what>".
void Record(const std::string& what) {
    Log().push_back(Engine::Text::ToString(static_cast<std::int64_t>(Time::frameCount())) + " " +
                    Engine::Text::ToString(Time::time()) + " " + what);
}

/// 64-bit FNV-1a over the lines, each ended by a newline: stable across builds, unlike std::hash.
std::uint64_t Fnv1a(const Strings& lines) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const std::string& line : lines) {
        // The newline separates the lines: without it "ab", "c" and "a", "bc" would hash alike.
        for (const char c : line + "\n") {
            // The cast keeps a byte above 127 from being sign-extended where char is signed, which
            // would change the hash between platforms.
            hash ^= static_cast<unsigned char>(c);
            // Unsigned overflow wraps modulo 2 to the 64th, which the algorithm relies on.
            hash *= 1099511628211ull;
        }
    }
    return hash;
}

class Takeoff : public BaseNotification {
    ENGINE_REFLECTED(Takeoff, BaseNotification)

public:
    Takeoff(std::string flight, int runway) : flight(std::move(flight)), runway(runway) {}
    std::string flight;
    int runway;
};

// An empty listener that serves only as an identity. The tower owns two, so it can stop one
// subscription by address and keep the other.
struct Desk : virtual INotificationListener {};

class Tower;

// One flight, from boarding to its own destruction. Spawn fills the public fields right after
// AddComponent, so they can't be used before FirstFrameStep.
class Plane : public Engine::Behaviour {
    ENGINE_COMPONENT(Plane, Engine::Behaviour)

public:
    std::string flight;
    float taxiSeconds = 0.0f;
    int runway = 1;
    Ref<NotificationManager> hub;

protected:
    Routine FirstFrameStep() override {
        // Recorded in the first frame step itself, before the returned routine does anything.
        Record(flight + " boards");
        return Fly();
    }
    void PhysicsStep() override { ++physicsSteps_; }
    // Runs for the cancelled flight as well, which is why 12 flights are gone although only 11
    // take off. The step count puts the flight's whole lifetime into the log.
    void DestructionStep() override {
        Record(flight + " gone after " + Engine::Text::ToString(static_cast<std::int64_t>(physicsSteps_)) + " physics steps");
    }

private:
    // Goes through four kinds of wait in turn, so a change in the wake-up of one of them shifts a
    // logged frame. The taxi wait follows the time scale; the 0.25 s realtime wait does not and
    // lasts about 15 frames of 1/60 s before and after the scale changes.
    Routine Fly() {
        co_yield Engine::WaitForSeconds(taxiSeconds);
        Record(flight + " taxis");
        co_yield Engine::WaitForFixedUpdate();
        Record(flight + " lines up");
        co_yield Engine::WaitForSecondsRealtime(0.25f);
        Record(flight + " takes off");
        hub->Trigger(Takeoff(flight, runway));
        // Puts the destruction after the rest of the take-off frame.
        co_yield Engine::WaitForEndOfFrame();
        Object::Destroy(sceneObject());
    }

    int physicsSteps_ = 0;
};

class Tower : public Engine::Behaviour {
    ENGINE_COMPONENT(Tower, Engine::Behaviour)

public:
    Ref<NotificationManager> hub;

protected:
    // Subscribes both desks before the schedule starts, so no take-off can be missed. The hub must
    // have been assigned by then; RunAirport does so before the first step.
    Routine FirstFrameStep() override {
        hub->Listen<Takeoff>(&tower_, std::make_shared<NotificationTriggerAction<Takeoff>>(
                                          [](Takeoff& t) {
                                              Record("tower clears " + t.flight + " from runway " +
                                                     Engine::Text::ToString(static_cast<std::int64_t>(t.runway)));
                                          },
                                          1));
        // Listens at a higher priority, so it hears first, and leaves after four take-offs.
        hub->Listen<Takeoff>(&gate_, std::make_shared<NotificationTriggerAction<Takeoff>>(
                                         [this](Takeoff& t) {
                                             Record("gate closes for " + t.flight);
                                             if (++gatesClosed_ == 4) {
                                                 // The listener removes itself while its own call is
                                                 // running. The tower desk must still hear this same
                                                 // take-off, which the count of 11 clearances
                                                 // confirms.
                                                 hub->StopListener(&gate_);
                                                 Record("gate desk leaves");
                                             }
                                         },
                                         2));
        return Schedule();
    }
    void FrameStep() override {
        // From here scaled waits last twice as many frames: 0.3 s takes about 36 instead of 18.
        if (Time::frameCount() == 300) {
            Time::SetTimeScale(0.5f);
            Record("time scale 0.5");
        }
    }
    void PhysicsStep() override { ++physicsSteps_; }
    // Logs the running count every 100 frames, so a drift in physics steps per frame shows even
    // while no flight ends.
    void AfterFrameStep() override {
        if (Time::frameCount() % 100 == 0)
            Record("tower counted " + Engine::Text::ToString(static_cast<std::int64_t>(physicsSteps_)) + " physics steps");
    }

private:
    // The gaps repeat as 0.3, 0.4 and 0.5 s, about 4.8 s of game time for 12 flights. The run
    // covers 7.5 s (300 frames at full scale are 5 s, 300 at half scale 2.5 s), which leaves the
    // last flight time to finish.
    Routine Schedule() {
        for (int n = 0; n < 12; ++n) {
            co_yield Engine::WaitForSeconds(0.3f + 0.1f * static_cast<float>(n % 3));
            Spawn(n);
        }
        Record("schedule done");
    }
    // Derives all of a flight's values from its number: n = 7 gives KA107, runway 2 and 1.25 s of
    // taxiing.
    void Spawn(int n) {
        const std::string flight = "KA" + Engine::Text::ToString(static_cast<std::int64_t>(100 + n));
        Ref<Plane> plane = Engine::SceneObject::Create(flight)->AddComponent<Plane>();
        plane->flight = flight;
        plane->taxiSeconds = 0.5f + 0.25f * static_cast<float>(n % 4);
        plane->runway = 1 + n % 2;
        plane->hub = hub;
        Record(flight + " scheduled");
        // KA107 taxis for 1.25 s and is cancelled after 0.3 s, so it is destroyed in the middle of
        // its first wait. The routine runs on the tower and isn't tied to the plane it destroys.
        if (n == 7) StartRoutine(Cancel(plane));
    }
    // The plane is taken by value because a coroutine stores its parameters: a reference to
    // Spawn's local variable would dangle after the first wait.
    Routine Cancel(Ref<Plane> plane) {
        co_yield Engine::WaitForSeconds(0.3f);
        Record(plane->flight + " cancelled");
        Object::Destroy(plane->sceneObject());
    }

    Desk tower_;
    Desk gate_;
    int gatesClosed_ = 0;
    int physicsSteps_ = 0;
};

Engine::Registry& AirportRegistry() {
    static Engine::Registry registry;
    // The static initialiser registers the types and seals the registry once; the second run
    // reuses the same registry.
    static const bool ready = (TestSupport::SealCoreTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<Takeoff>("Test.Takeoff");
        r.Class<Plane>("Test.Plane");
        r.Class<Tower>("Test.Tower");
    }), true);
    static_cast<void>(ready);
    return registry;
}

struct RunRecord {
    Strings log;
    Strings errors;
};

/// 600 frames of 1/60 s on a clean engine.
RunRecord RunAirport() {
    // Declared before the engine, so the registry is in force while the engine is built and, as
    // destruction goes in reverse, until it is gone.
    const Engine::Registry::Scope scope(AirportRegistry());
    const Engine::TestEngine engine;
    Log().clear();
    Ref<NotificationManager> hub = Engine::SceneObject::Create("Notifications")->AddComponent<NotificationManager>();
    Engine::SceneObject::Create("Tower")->AddComponent<Tower>()->hub = hub;
    for (int frame = 0; frame < 600; ++frame) Engine::Application::Step(1.0 / 60.0);
    // The result is built before the engine is destroyed, so nothing recorded during its teardown
    // can enter the log.
    return RunRecord{Log(), TestSupport::EngineErrorMessages()};
}

// Counts lines, not occurrences: a line holding the text twice counts once.
std::size_t CountContaining(const Strings& log, const std::string& text) {
    std::size_t count = 0;
    for (const std::string& line : log)
        if (line.find(text) != std::string::npos) ++count;
    return count;
}

std::string Joined(const Strings& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(Determinism, FixedAirportRunGivesThePinnedLogTwice) {
    const RunRecord first = RunAirport();
    const RunRecord second = RunAirport();

    EXPECT_EQ(first.errors, Strings{});
    // Every mechanism left its mark, so a run that silently did nothing cannot match by accident.
    EXPECT_EQ(CountContaining(first.log, " scheduled"), 12u);
    // 12 scheduled flights less the one cancelled.
    EXPECT_EQ(CountContaining(first.log, " takes off"), 11u);
    EXPECT_EQ(CountContaining(first.log, "tower clears "), 11u);
    EXPECT_EQ(CountContaining(first.log, "gate closes for "), 4u);
    EXPECT_EQ(CountContaining(first.log, " cancelled"), 1u);
    EXPECT_EQ(CountContaining(first.log, " gone after "), 12u);

    // Equal logs show that no state leaks from the first run into the second; the hash below
    // compares with earlier builds, and prints the whole log when it differs.
    EXPECT_EQ(second.log, first.log);
    EXPECT_EQ(Fnv1a(first.log), 0xec951939abf00302ull) << Joined(first.log);
}

} // namespace
