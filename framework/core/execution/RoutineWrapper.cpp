/*
 * Keeps nested routines as a stack and advances the innermost until one yields something to wait
 * for or none is left. An empty result covers both "next frame" and "finished"; isFinished tells
 * them apart.
 */
#include "framework/core/execution/RoutineWrapper.h"

#include <utility>

namespace Kestrune::Execution {

RoutineWrapper::RoutineWrapper(Engine::Routine enumerator) {
    if (enumerator) currentEnumerators.push_back(std::move(enumerator));
}

std::optional<Engine::YieldInstruction> RoutineWrapper::Update() {
    using Kind = Engine::YieldInstruction::Kind;
    while (!currentEnumerators.empty()) {
        if (!currentEnumerators.back().MoveNext()) {
            currentEnumerators.pop_back();
            continue;
        }
        Engine::YieldInstruction& yielded = currentEnumerators.back().Current();
        switch (yielded.kind()) {
        case Kind::Routine: {
            // If A yields B, the stack goes from [A] to [A, B] and B starts within this Update. An
            // empty nested routine is not pushed, so A simply goes on.
            Engine::Routine nested = std::move(*yielded.Get<Engine::Routine>());
            yielded = Engine::NextFrame{};
            if (nested) currentEnumerators.push_back(std::move(nested));
            continue;
        }
        case Kind::NextFrame: return std::nullopt;
        default: return std::exchange(yielded, Engine::YieldInstruction());
        }
    }
    return std::nullopt;
}

} // namespace Kestrune::Execution
