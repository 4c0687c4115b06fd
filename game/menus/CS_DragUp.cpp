#include "game/menus/CS_DragUp.h"

#include <algorithm>
#include <cmath>

#include "engine/lang/Registry.h"
#include "engine/runtime/Time.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "engine/ui/core/RectTransform.h"

namespace Game {

void CS_DragUp::Reflect(Engine::TypeBuilder<CS_DragUp>& builder) {
    builder.Field("Dist", &CS_DragUp::Dist);
}

bool CS_DragUp::EnsureParts() {
    if (!trans) trans = GetComponent<Engine::UI::RectTransform>();
    if (!group) group = GetComponent<Engine::UI::CanvasGroup>();
    return static_cast<bool>(trans);
}

Engine::Routine CS_DragUp::FirstFrameStep() {
    // Parked where a hide move ends, so the first show travels the same distance as every later one.
    if (EnsureParts() && !bMoving) {
        Engine::Vector2 low = trans->offsetMin();
        Engine::Vector2 high = trans->offsetMax();
        low.y = -Dist;
        high.y = -Dist;
        trans->SetOffsetMin(low);
        trans->SetOffsetMax(high);
    }
    return {};
}

void CS_DragUp::SetTo(bool a_bShow) {
    bMoving = true;
    fEndPos = a_bShow ? 0.0f : Dist;
    fTimer = 0.0f;
}

void CS_DragUp::FrameStep() {
    if (!bMoving || !EnsureParts()) return;
    fTimer += Engine::Time::deltaTime();
    const float factor = std::clamp(fTimer, 0.0f, 1.0f);
    const float target = -fEndPos;
    Engine::Vector2 low = trans->offsetMin();
    Engine::Vector2 high = trans->offsetMax();
    low.y += (target - low.y) * factor;
    high.y += (target - high.y) * factor;
    if (std::fabs(high.y - target) <= SnapDistance) {
        low.y = target;
        high.y = target;
        bMoving = false;
        fTimer = 0.0f;
    }
    trans->SetOffsetMin(low);
    trans->SetOffsetMax(high);
}

} // namespace Game
