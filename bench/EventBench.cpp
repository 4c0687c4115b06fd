// Raising an Event beside a plain vector of std::function doing the same work: each handler
// increments its own counter through a member function.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/lang/Event.h"

namespace {

struct Counter {
    std::int64_t value = 0;
    void Increment() { ++value; }
};

void RaiseEvent(benchmark::State& state) {
    // The vector gets its full size here and must not grow afterwards: the handlers below are
    // bound to its elements, and a reallocation would leave them pointing at freed counters.
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    Engine::Event<> event;
    for (Counter& counter : counters) event += Engine::Action<>::Bind<&Counter::Increment>(counter);
    for (auto _ : state) {
        event.Raise();
        // Makes the compiler treat memory as read and written here, so the increments of
        // successive passes can't be merged into one addition.
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counters.data());
}

void CallFunctionVector(benchmark::State& state) {
    state.SetLabel("std::function");
    std::vector<Counter> counters(static_cast<std::size_t>(state.range(0)));
    std::vector<std::function<void()>> handlers;
    // Each lambda captures its element by reference, so `counters` has to outlive `handlers`;
    // declaring it first ensures that.
    for (Counter& counter : counters) handlers.emplace_back([&counter] { counter.Increment(); });
    for (auto _ : state) {
        for (const std::function<void()>& handler : handlers) handler();
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(counters.data());
}

BENCHMARK(RaiseEvent)->Name("Event/Ours")->Arg(1)->Arg(16)->Arg(256);
BENCHMARK(CallFunctionVector)->Name("Event/Baseline")->Arg(1)->Arg(16)->Arg(256);

} // namespace
