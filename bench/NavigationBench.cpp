// One frame of navigation agents walking across a 60 x 60 grid floor (7,200 triangles), each on a
// path found at set-up, beside a plain loop that moves as many points along the same corners at the
// same speed. An agent's frame step adds to the plain walk: the check whether its object was moved
// or the mesh changed (a read of the world position), the remaining distance for braking (one more
// square root) and the write of its object's world position. The growth from 500 to 2,000 agents
// is printed (BigO lines): the frame is linear in the number of agents.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Application.h"
#include "engine/world/navigation/NavigationAgent.h"
#include "engine/world/navigation/NavigationSurface.h"
#include "engine/world/navigation/NavigationTriangle.h"
#include "support/TestEngine.h"

namespace {

constexpr int kCells = 60;
// Slow enough that nobody arrives however many frames the benchmark runs.
constexpr float kSpeed = 0.001f;
constexpr double kFrame = 1.0 / 60.0;

Engine::Vector3 StartOf(std::size_t i) {
    return {0.5f + static_cast<float>(i % 3), 0.0f, 0.5f + static_cast<float>((i / 3) % kCells)};
}
Engine::Vector3 GoalOf(std::size_t i) { return {kCells - 2.5f, 0.0f, 0.5f + static_cast<float>((i / 7) % kCells)}; }

void MakeFloor() {
    const std::vector<std::string> rows(kCells, std::string(kCells, '.'));
    Engine::SceneObject::Create("Floor")->AddComponent<Engine::NavigationSurface>()->SetTriangles(Engine::NavigationTriangle::Grid(rows, 1.0f));
}

void FrameOfAgents(benchmark::State& state) {
    Engine::TestEngine engine;
    MakeFloor();
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Engine::Ref<Engine::NavigationAgent>> agents;
    agents.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Walker");
        object->transform()->SetPosition(StartOf(i));
        Engine::Ref<Engine::NavigationAgent> agent = object->AddComponent<Engine::NavigationAgent>();
        agent->SetSpeed(kSpeed);
        agent->SetDestination(GoalOf(i));
        agents.push_back(agent);
    }
    Engine::Application::Step(kFrame);
    for (auto _ : state) {
        Engine::Application::Step(kFrame);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(agents.front()->nextPosition());
    state.SetComplexityN(state.range(0));
}

// The same corners walked by plain points at the same speed.
struct Walker {
    Engine::Vector3 position;
    std::vector<Engine::Vector3> corners;
    std::size_t next = 1;
};

void PlainWalk(Walker& walker, float travel) {
    while (travel > 0.0f && walker.next < walker.corners.size()) {
        const Engine::Vector3 leg = walker.corners[walker.next] - walker.position;
        const float length = leg.magnitude();
        if (length <= travel) {
            walker.position = walker.corners[walker.next++];
            travel -= length;
        } else {
            walker.position = walker.position + leg * (travel / length);
            travel = 0.0f;
        }
    }
}

void LoopOfPoints(benchmark::State& state) {
    state.SetLabel("plain points");
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<Walker> walkers;
    walkers.reserve(count);
    {
        // The agents' own corners, so both walk the same legs.
        Engine::TestEngine engine;
        MakeFloor();
        for (std::size_t i = 0; i < count; ++i) {
            Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Walker");
            object->transform()->SetPosition(StartOf(i));
            Engine::Ref<Engine::NavigationAgent> agent = object->AddComponent<Engine::NavigationAgent>();
            agent->SetDestination(GoalOf(i));
            walkers.push_back({agent->nextPosition(), agent->path().corners});
        }
    }
    const float travel = kSpeed * static_cast<float>(kFrame);
    for (auto _ : state) {
        for (Walker& walker : walkers) PlainWalk(walker, travel);
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(walkers.front().position);
    state.SetComplexityN(state.range(0));
}

BENCHMARK(FrameOfAgents)->Name("NavigationFrame/Ours")->Arg(500)->Arg(2000)->Complexity(benchmark::oN);
BENCHMARK(LoopOfPoints)->Name("NavigationFrame/Baseline")->Arg(500)->Arg(2000)->Complexity(benchmark::oN);

} // namespace
