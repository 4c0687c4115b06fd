// One frame of the engine's loop over behaviours that override the frame step (each increments
// its own counter), beside a plain loop of virtual calls over as many separately allocated objects
// whose classes the loop cannot see (FrameBaselineObjects.cpp). The frame's pass itself is a load,
// a test and a virtual call per behaviour (plus a fixed ~50 ns per frame for the other passes). A
// behaviour carries no name and no routine list of its own (its scene object and the routine
// scheduler hold them), so this one with its counter fits one 64-byte cache line, and components
// come from a pool per class, so the behaviours lie side by side although a scene object and a
// transform are made between each two of them.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "support/TestEngine.h"

#include "FrameBaselineObjects.h"

namespace {

class Ticker : public Engine::Behaviour {
    ENGINE_COMPONENT(Ticker, Engine::Behaviour)

public:
    std::int64_t count = 0;

protected:
    void FrameStep() override { ++count; }
};

void FrameOfBehaviours(benchmark::State& state) {
    Engine::TestEngine engine;
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Engine::Ref<Ticker>> tickers;
    tickers.reserve(count);
    for (std::size_t i = 0; i < count; ++i) tickers.push_back(Engine::SceneObject::Create("Ticker")->AddComponent<Ticker>());
    // The first frame runs the first-frame pass that enters them in the frame list.
    Engine::Application::Step(0.0);
    for (auto _ : state) {
        Engine::Application::Step(1.0 / 60.0);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(tickers.front()->count);
}

// The stride is read from the benchmark's argument (1 for every count it runs with), so the class
// is chosen at run time.
void LoopOfVirtualCalls(benchmark::State& state) {
    state.SetLabel("virtual calls");
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::int64_t stride = state.range(0) > 0 ? 1 : 2;
    std::vector<std::unique_ptr<FrameBaseline::Steppable>> objects;
    objects.reserve(count);
    for (std::size_t i = 0; i < count; ++i) objects.push_back(FrameBaseline::Make(stride));
    for (auto _ : state) {
        for (const std::unique_ptr<FrameBaseline::Steppable>& object : objects) object->Step();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(objects.front()->Total());
}

BENCHMARK(FrameOfBehaviours)->Name("Frame/Ours")->Arg(1000)->Arg(10000);
BENCHMARK(LoopOfVirtualCalls)->Name("Frame/Baseline")->Arg(1000)->Arg(10000);

} // namespace
