// One frame of the committed airport with every station busy, at 100 and at 1,000 passengers. The
// game starts as the game's tests start it (the "Game" scene, a later session on a fresh store),
// every lane of every station and both sections are opened, and the airport runs until security,
// the departure queue, passport and the carousel all hold passengers (the bus lanes are not waited
// for: they fill only from bags picked up, and the counter "atBus" tells who queues there). It is then filled
// up to the passenger count through the director's own returning-player set-ups (security lanes,
// passport lanes, departure queue and waiting hall, over and over), so the extra passengers stand
// in queues as a full airport's do. Each run times 600 frames (10 s of game time, so the airport
// does not drift far from its count); the counter "passengers" is the count at the end.
//
// The baseline is the same airport with every passenger replaced by a bare mover on the same route
// (a path cart on the same path at the same place and speed, or a navigation agent walking to the
// same destination) and the director stopped: what moving the crowd costs the engine, so the ratio
// is what the passengers' and the director's own logic add. The 1,000-passenger run of ours also
// carries "vs100", its time per frame over the 100-passenger run's (10 would be linear growth).

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/EngineTypes.h"
#include "engine/lang/Registry.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/world/navigation/NavigationAgent.h"
#include "engine/world/paths/PathCart.h"
#include "framework/core/FrameworkCoreTypes.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/services/FrameworkServicesTypes.h"
#include "framework/services/locale/Locale.h"
#include "game/GameTypes.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_People.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/stations/CS_BusService.h"
#include "game/simulation/stations/CS_BusSystem.h"
#include "game/simulation/stations/CS_CheckIn.h"
#include "game/simulation/stations/CS_PassportOffice.h"
#include "game/simulation/stations/CheckInService.h"
#include "game/simulation/stations/PassportPaths.h"
#include "services/ServicesTypes.h"
#include "support/LoggerStateGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "template/TemplateTypes.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/economy/IdleTemplateGameManager.h"
#include "ui/UiTypes.h"

namespace {

using Engine::Ref;
using Game::CS_Gamemanager;
using Game::ListType;

constexpr double kFrame = 1.0 / 60.0;
constexpr int kTimedFrames = 600;

/// Every library's types, sealed once for the whole run.
Engine::Registry& AirportRegistry() {
    static Engine::Registry registry;
    static const bool ready = [] {
        const Engine::Registry::Scope scope(registry);
        Engine::RegisterEngineTypes(registry);
        Kestrune::RegisterFrameworkCoreTypes(registry);
        Kestrune::RegisterFrameworkServicesTypes(registry);
        Kestrune::Ui::RegisterUiTypes(registry);
        Template::RegisterTemplateTypes(registry);
        Template::RegisterServicesTypes(registry);
        Game::RegisterGameTypes(registry);
        registry.Seal();
        return true;
    }();
    static_cast<void>(ready);
    return registry;
}

/// The committed airport, started, opened and filled to a passenger count (see the top of this file).
class BusyAirport {
public:
    explicit BusyAirport(std::int64_t passengers) {
        Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
        Kestrune::Locale::SetLanguage("en");
        store.Open(folder.Path());
        if (!store.IsOpen()) throw std::runtime_error("cannot open the preference store");
        store.SetInt(Template::BaseTemplateInitialiser::LaunchedKey, 1);
        Engine::SceneRegistry::LoadSceneAsync("Game");
        for (int frame = 0; frame < 3000 && !(director && director->isActiveAndEnabled()); ++frame) {
            Engine::Application::Step(kFrame);
            director = CS_Gamemanager::Instance();
        }
        if (!director || !director->isActiveAndEnabled()) throw std::runtime_error("the airport did not start");
        OpenEverything();
        // Until every station holds somebody (planes have to land first), at most 3 minutes.
        for (int frame = 0; frame < 60 * 60 * 3 && !EveryStationBusy(); ++frame) Engine::Application::Step(kFrame);
        if (!EveryStationBusy()) throw std::runtime_error("a station never got busy: " + Lists());
        FillTo(passengers);
        Engine::Application::Step(kFrame);
        atBus = Count(ListType::BUS);
    }
    ~BusyAirport() {
        Engine::Application::Reset();
        Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
        store.DeleteAll();
    }
    BusyAirport(const BusyAirport&) = delete;
    BusyAirport& operator=(const BusyAirport&) = delete;

    static std::int64_t Passengers() { return static_cast<std::int64_t>(Engine::Object::FindObjectsOfType<Game::CS_People>().size()); }

    /// Every passenger becomes a bare mover on its route; the director stops. Answers the movers made
    /// (a passenger seated in a bus does not move by itself and gets none).
    std::int64_t ReplaceByMovers() {
        std::int64_t movers = 0;
        director->StopAllRoutines();
        director->bCanSpawn = false;
        director->SetEnabled(false);
        for (const Ref<Game::CS_People>& person : Engine::Object::FindObjectsOfType<Game::CS_People>()) {
            const Ref<Engine::SceneObject> mover = Engine::SceneObject::Create("Mover");
            const Ref<Engine::Transform> from = person->transform();
            mover->transform()->SetPositionAndRotation(from->position(), from->rotation());
            if (person->UsingDolly() && person->Dolly->path()) {
                const Ref<Engine::PathCart> cart = mover->AddComponent<Engine::PathCart>();
                cart->SetPath(person->Dolly->path());
                cart->SetPosition(person->Dolly->position());
                cart->SetSpeed(person->Dolly->speed());
                ++movers;
            } else if (person->agent && person->agent->isActiveAndEnabled()) {
                const Ref<Engine::NavigationAgent> agent = mover->AddComponent<Engine::NavigationAgent>();
                agent->SetSpeed(person->agent->speed());
                agent->SetDestination(person->agent->destination());
                ++movers;
            }
            Engine::Object::Destroy(person->sceneObject());
        }
        Engine::Application::Step(kFrame);
        return movers;
    }

    Engine::Registry::Scope scope{AirportRegistry()};
    Engine::TestEngine engine;
    TestSupport::LoggerStateGuard loggerState;
    TestSupport::TemporaryFolder folder;
    Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
    Ref<CS_Gamemanager> director;
    /// Passengers on the bus lanes once filled.
    std::int32_t atBus = 0;

private:
    std::int32_t Count(ListType type) const { return director->iListCount[static_cast<std::size_t>(type)]; }

    bool EveryStationBusy() const {
        return Count(ListType::CHECKIN) > 0 && Count(ListType::DEPARTURE) > 0 && Count(ListType::PASSPORT) > 0 &&
               Count(ListType::CAROUSEL) > 0;
    }

    std::string Lists() const {
        std::string text;
        for (std::int32_t t = 0; t < Game::ListTypeCount; ++t)
            text += Game::ToString(static_cast<ListType>(t)) + " " + std::to_string(Count(static_cast<ListType>(t))) + " ";
        return text;
    }

    /// Both sections and every lane of the current world open, as a player far enough on has them.
    void OpenEverything() {
        Kestrune::SaveGameManager& save = director->SaveGameManager();
        const std::int32_t world = director->GetIdleManager()->World();
        save.SetInt(Template::IdleTemplateGameManager::LevelKey, 10);
        save.SetInt("BusSectionUnlocked", 1);
        for (std::int32_t lane = 0; lane < 3; ++lane)
            for (const char* kind : {"InputUnlocked", "OutputUnlocked", "BusUnlocked"})
                save.SetInt(kind + std::to_string(lane) + std::to_string(world), 1);
        director->CheckHiddenAreas();
        for (const auto& lane : director->CheckInSystem->CheckInPaths)
            if (lane) lane->CheckOnUnlock();
        for (const auto& lane : director->PassportSystem->CheckInPaths)
            if (lane) lane->CheckOnUnlock();
        for (const auto& lane : director->BusSystem->BusPaths)
            if (lane) lane->CheckOnUnlock();
        if (director->iCheckInPathsAvailable != 3 || director->iPassportPathsAvailable != 3 || director->iBusPathAvailable != 3 ||
            !director->LeftSectionUnlocked() || !director->BusSectionUnlocked())
            throw std::runtime_error("the airport did not open every lane and section");
    }

    /// The returning player's set-ups in turn until the airport holds `passengers`.
    void FillTo(std::int64_t passengers) {
        while (Passengers() < passengers) {
            const std::int64_t before = Passengers();
            for (void (CS_Gamemanager::*setUp)() :
                 {&CS_Gamemanager::SetUpCheckIn, &CS_Gamemanager::SetUpPassport, &CS_Gamemanager::SetUpDepartures, &CS_Gamemanager::SetUpWaiting}) {
                if (Passengers() >= passengers) break;
                ((*director).*setUp)();
            }
            if (Passengers() == before) throw std::runtime_error("the set-ups add nobody");
        }
    }
};

/// Mean seconds per frame of ours at 100 passengers, for the 1,000-passenger run's "vs100".
struct Mean {
    double seconds = 0.0;
    std::int64_t frames = 0;
};
Mean oursAt100;

void TimeFrames(benchmark::State& state, Mean* mean) {
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        Engine::Application::Step(kFrame);
        benchmark::ClobberMemory();
        if (mean) {
            mean->seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            ++mean->frames;
        }
    }
}

void AirportFrame(benchmark::State& state) {
    try {
        BusyAirport airport(state.range(0));
        Mean own;
        TimeFrames(state, &own);
        if (state.range(0) == 100) {
            oursAt100.seconds += own.seconds;
            oursAt100.frames += own.frames;
        } else if (oursAt100.frames > 0 && own.frames > 0) {
            state.counters["vs100"] = (own.seconds / static_cast<double>(own.frames)) / (oursAt100.seconds / static_cast<double>(oursAt100.frames));
        }
        state.counters["passengers"] = static_cast<double>(BusyAirport::Passengers());
        state.counters["atBus"] = airport.atBus;
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void AirportFrameOfMovers(benchmark::State& state) {
    state.SetLabel("bare movers");
    try {
        BusyAirport airport(state.range(0));
        const std::int64_t movers = airport.ReplaceByMovers();
        TimeFrames(state, nullptr);
        state.counters["movers"] = static_cast<double>(movers);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

BENCHMARK(AirportFrame)->Name("AirportFrame/Ours")->Arg(100)->Arg(1000)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);
BENCHMARK(AirportFrameOfMovers)->Name("AirportFrame/Baseline")->Arg(100)->Arg(1000)->Iterations(kTimedFrames)->Unit(benchmark::kMicrosecond);

} // namespace
