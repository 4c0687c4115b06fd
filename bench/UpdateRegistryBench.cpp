// One frame of the framework's update registry over data assets registered for the every-frame
// call (each increments its own counter), beside a plain vector of std::function making the same
// call on as many assets of the same class, through the same interface.
//
// Ours walks the every-frame collection's dense array of calls: per entry one delegate call that
// reaches the owner's virtual OnUpdate, as the baseline's std::function does. The baseline calls
// through IObjectWrapperEvents, which several classes of the program implement, so the compiler
// can neither devirtualise nor drop the call (the loop's object code shows the indirect call).

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <functional>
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

// The engine and `count` counting assets, made alike for both benchmarks.
struct Assets {
    explicit Assets(std::size_t count) {
        Kestrune::Hierarchy::HierarchyHelper::GetChildOfKestruneRoot<Kestrune::Execution::EngineAsyncExecution>();
        all.reserve(count);
        for (std::size_t i = 0; i < count; ++i) all.push_back(Engine::DataObject::CreateInstance<CountingAsset>());
    }
    const Engine::Registry::Scope scope{BenchRegistry()};
    Engine::TestEngine engine;
    std::vector<Engine::Ref<CountingAsset>> all;
};

void UpdatePassOfRegistrations(benchmark::State& state) {
    Assets assets(static_cast<std::size_t>(state.range(0)));
    for (const Engine::Ref<CountingAsset>& asset : assets.all) asset->RegisterForUpdate(UpdateType::Update);
    // The first frame runs the hidden behaviour's first-frame pass, which enters it in the frame list.
    Engine::Application::Step(0.0);
    for (auto _ : state) {
        Engine::Application::Step(1.0 / 60.0);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(assets.all.front()->count);
}

void LoopOfCallables(benchmark::State& state) {
    state.SetLabel("std::function vector");
    Assets assets(static_cast<std::size_t>(state.range(0)));
    std::vector<std::function<UpdateState()>> calls;
    calls.reserve(assets.all.size());
    for (const Engine::Ref<CountingAsset>& asset : assets.all) {
        Kestrune::EngineWrapper::IObjectWrapperEvents* target = asset.Get();
        calls.emplace_back([target] { return target->OnUpdate(); });
    }
    for (auto _ : state) {
        for (const std::function<UpdateState()>& call : calls) benchmark::DoNotOptimize(call());
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(assets.all.front()->count);
}

BENCHMARK(UpdatePassOfRegistrations)->Name("UpdatePass/Ours")->Arg(1000)->Arg(10000);
BENCHMARK(LoopOfCallables)->Name("UpdatePass/Baseline")->Arg(1000)->Arg(10000);

} // namespace
