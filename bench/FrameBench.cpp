// One frame of the engine's loop over behaviours that override the frame step (each increments
// its own counter), beside a plain loop of virtual calls over as many separately allocated objects.
// The frame's pass itself is a load, a test and a virtual call per behaviour (plus a fixed ~50 ns
// per frame for the other passes); most of the gap to the baseline is memory: every behaviour is a
// separate engine object (about 130 bytes, its vtable pointer and its own fields on different
// cache lines) allocated between its scene object and transform, where the baseline's 16-byte
// objects sit together in the first-level cache.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/object/Behaviour.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Application.h"
#include "support/TestEngine.h"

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

struct Steppable {
    virtual ~Steppable() = default;
    virtual void Step() = 0;
};

struct Counter : Steppable {
    std::int64_t count = 0;
    void Step() override { ++count; }
};

void LoopOfVirtualCalls(benchmark::State& state) {
    state.SetLabel("virtual calls");
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<std::unique_ptr<Steppable>> objects;
    objects.reserve(count);
    for (std::size_t i = 0; i < count; ++i) objects.push_back(std::make_unique<Counter>());
    for (auto _ : state) {
        for (const std::unique_ptr<Steppable>& object : objects) object->Step();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(objects.front().get());
}

BENCHMARK(FrameOfBehaviours)->Name("Frame/Ours")->Arg(1000)->Arg(10000);
BENCHMARK(LoopOfVirtualCalls)->Name("Frame/Baseline")->Arg(1000)->Arg(10000);

} // namespace
