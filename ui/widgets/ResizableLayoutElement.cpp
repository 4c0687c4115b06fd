#include "ui/widgets/ResizableLayoutElement.h"

#include <cmath>

#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"

namespace Kestrune::Ui {

namespace {

float EngineDeltaTime() { return Engine::Time::deltaTime(); }

} // namespace

void ResizableLayoutElement::CreationStep() {
    ScaledLayoutElement::CreationStep();
    SetDeltaTimeFunction(nullptr);
}

void ResizableLayoutElement::SetDeltaTimeFunction(const TimeFunction& function) { deltaTimeFunction = function ? function : TimeFunction(&EngineDeltaTime); }

void ResizableLayoutElement::Expand() {
    targetExpansion = 1.0f;
    if (std::fabs(expansion - 1.0f) > Engine::Mathf::Epsilon) {
        expansion = 0.0f;
        active = true;
    }
}

void ResizableLayoutElement::Contract() {
    targetExpansion = 0.0f;
    if (std::fabs(expansion) > Engine::Mathf::Epsilon) active = true;
}

void ResizableLayoutElement::FrameStep() {
    ScaledLayoutElement::FrameStep();
    if (!active) return;
    const float deltaTime = deltaTimeFunction ? deltaTimeFunction() : EngineDeltaTime();
    const float step = moveSpeed * deltaTime;
    if (std::isfinite(step)) expansion = Engine::Mathf::MoveTowards(expansion, targetExpansion, step);
    if (std::fabs(targetExpansion - expansion) < Engine::Mathf::Epsilon) {
        active = false;
        ElementHasResized.Raise(targetExpansion);
    } else {
        ElementIsResizing.Raise(expansion);
    }
    SetDirty();
}

void ResizableLayoutElement::Reflect(Engine::TypeBuilder<ResizableLayoutElement>& builder) {
    builder.Field("moveSpeed", &ResizableLayoutElement::moveSpeed);
}

} // namespace Kestrune::Ui
