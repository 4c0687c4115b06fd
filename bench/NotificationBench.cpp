// Triggering one notification class with 0, 1, 16 and 256 listeners (each increments its own
// counter through a member function), beside a plain vector of std::function doing the same work.
//
// Ours finds the class's calls by its integer id in a flat table, marks their list walked for the
// pass (so listeners may come and go during it), and calls each plain listener's {function, target}
// pair from a dense array (an engine-object listener, which may have died, goes out of line to the
// liveness check); the baseline makes one indirect call per listener, which the compiler keeps as an indirect call (the std::function is not
// devirtualised).

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Registry.h"
#include "framework/core/CoreTestRegistry.h"
#include "engine/object/SceneObject.h"
#include "support/TestEngine.h"
#include "framework/core/notifications/INotification.h"
#include "framework/core/notifications/INotificationListener.h"
#include "framework/core/notifications/NotificationManager.h"

namespace {

using Kestrune::NotificationManagement::INotification;
using Kestrune::NotificationManagement::INotificationListener;
using Kestrune::NotificationManagement::NotificationManager;

class Tick : public INotification {
public:
    std::int64_t step = 1;
};

struct Counter : INotificationListener {
    std::int64_t count = 0;
    void OnTick(Tick& tick) { count += tick.step; }
};

Engine::Registry& BenchRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealCoreTestRegistry(registry, [](Engine::Registry&) {}), true);
    static_cast<void>(ready);
    return registry;
}

void TriggerNotification(benchmark::State& state) {
    const Engine::Registry::Scope scope(BenchRegistry());
    Engine::TestEngine engine;
    const Engine::Ref<NotificationManager> hub = Engine::SceneObject::Create("Notifications")->AddComponent<NotificationManager>();
    std::vector<std::unique_ptr<Counter>> counters;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        counters.push_back(std::make_unique<Counter>());
        Counter* counter = counters.back().get();
        hub->Listen<Tick>(counter, Engine::Action<Tick&>::Bind<&Counter::OnTick>(counter));
    }
    NotificationManager& manager = *hub;
    Tick tick;
    for (auto _ : state) {
        manager.Trigger(tick);
        benchmark::ClobberMemory();
    }
    if (!counters.empty()) benchmark::DoNotOptimize(counters.front()->count);
}

void CallFunctionVector(benchmark::State& state) {
    state.SetLabel("std::function vector");
    std::vector<std::unique_ptr<Counter>> counters;
    std::vector<std::function<void(Tick&)>> handlers;
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        counters.push_back(std::make_unique<Counter>());
        Counter* counter = counters.back().get();
        handlers.emplace_back([counter](Tick& tick) { counter->OnTick(tick); });
    }
    Tick tick;
    for (auto _ : state) {
        for (const std::function<void(Tick&)>& handler : handlers) handler(tick);
        benchmark::ClobberMemory();
    }
    if (!counters.empty()) benchmark::DoNotOptimize(counters.front()->count);
}

BENCHMARK(TriggerNotification)->Name("NotificationTrigger/Ours")->Arg(0)->Arg(1)->Arg(16)->Arg(256);
BENCHMARK(CallFunctionVector)->Name("NotificationTrigger/Baseline")->Arg(0)->Arg(1)->Arg(16)->Arg(256);

} // namespace
