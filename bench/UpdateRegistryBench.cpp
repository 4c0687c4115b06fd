// One frame of the framework's update registry over data assets registered for the every-frame
// call (each increments its own counter), beside a plain vector of std::function calling the same
// virtual method on as many separately allocated objects.
//
// Ours walks a deferred set: one copy of the set per pass (its snapshot), held acquired so that
// registrations may start and end during the pass, and two delegate calls per entry (the
// executor's, then the owner's method) where the baseline makes one. Most of the gap is memory:
// each entry touches its executor, the executor's callbacks and the owner, three separate
// allocations (two of them engine objects), where the baseline touches one small object.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/lang/Registry.h"
#include "framework/core/CoreTestRegistry.h"
#include "engine/object/DataObject.h"
#include "engine/runtime/Application.h"
#include "support/TestEngine.h"
#include "framework/core/enginewrapper/EngineDataObject.h"
#include "framework/core/execution/EngineAsyncExecution.h"
#include "framework/core/hierarchy/HierarchyHelper.h"

namespace {

using Kestrune::Execution::UpdateState;
using Kestrune::Execution::UpdateType;

class CountingAsset : public Kestrune::EngineWrapper::EngineDataObject {
    ENGINE_REFLECTED(CountingAsset, Kestrune::EngineWrapper::EngineDataObject)

public:
    std::int64_t count = 0;
    UpdateState OnUpdate() override {
        ++count;
        return UpdateState::Updating;
    }
};

Engine::Registry& BenchRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealCoreTestRegistry(registry, [](Engine::Registry& r) { r.Class<CountingAsset>("Bench.CountingAsset"); }), true);
    static_cast<void>(ready);
    return registry;
}

void UpdatePassOfRegistrations(benchmark::State& state) {
    const Engine::Registry::Scope scope(BenchRegistry());
    Engine::TestEngine engine;
    const auto count = static_cast<std::size_t>(state.range(0));
    Kestrune::Hierarchy::HierarchyHelper::GetChildOfKestruneRoot<Kestrune::Execution::EngineAsyncExecution>();
    std::vector<Engine::Ref<CountingAsset>> assets;
    assets.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        assets.push_back(Engine::DataObject::CreateInstance<CountingAsset>());
        assets.back()->RegisterForUpdate(UpdateType::Update);
    }
    // The first frame runs the hidden behaviour's first-frame pass, which enters it in the frame list.
    Engine::Application::Step(0.0);
    for (auto _ : state) {
        Engine::Application::Step(1.0 / 60.0);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(assets.front()->count);
}

struct Updatable {
    virtual ~Updatable() = default;
    virtual UpdateState OnUpdate() = 0;
};

struct Counter : Updatable {
    std::int64_t count = 0;
    UpdateState OnUpdate() override {
        ++count;
        return UpdateState::Updating;
    }
};

void LoopOfCallables(benchmark::State& state) {
    state.SetLabel("std::function vector");
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<std::unique_ptr<Counter>> counters;
    std::vector<std::function<UpdateState()>> calls;
    counters.reserve(count);
    calls.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        counters.push_back(std::make_unique<Counter>());
        Updatable* target = counters.back().get();
        calls.emplace_back([target] { return target->OnUpdate(); });
    }
    for (auto _ : state) {
        for (const std::function<UpdateState()>& call : calls) benchmark::DoNotOptimize(call());
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counters.front()->count);
}

BENCHMARK(UpdatePassOfRegistrations)->Name("UpdatePass/Ours")->Arg(1000)->Arg(10000);
BENCHMARK(LoopOfCallables)->Name("UpdatePass/Baseline")->Arg(1000)->Arg(10000);

} // namespace
