#include "ui/widgets/RectTransformFollower.h"

#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "framework/services/geometry/RectHelper.h"
#include "ui/widgets/RectTransformExtensions.h"

namespace Kestrune::Ui {

void RectTransformFollower::FrameStep() {
    Behaviour::FrameStep();
    Follow(Engine::Time::deltaTime());
}

void RectTransformFollower::Follow(float deltaTime) {
    Engine::UI::RectTransform* moved = rectTransform.TryGet();
    if (moved == nullptr) return;
    const Engine::UI::Canvas* shownOn = canvas.TryGet();
    const Engine::Rect current = RectTransformExtensions::GetScreenRectangle(*moved, shownOn);
    const Engine::UI::RectTransform* followed = followTransform.TryGet();
    const Engine::Rect target = followed != nullptr ? RectTransformExtensions::GetScreenRectangle(*followed, shownOn) : rectangle;
    const float a = 1.0f - Engine::Mathf::Pow(smoothing, deltaTime);
    const Engine::Vector2 currentCentre = current.center();
    const Engine::Vector2 targetCentre = target.center();
    Engine::Rect displaced = current;
    displaced.SetX(current.x() + displacement * (targetCentre.y - currentCentre.y) * a);
    displaced.SetY(current.y() + displacement * (targetCentre.x - currentCentre.x) * a);
    RectTransformExtensions::SetScreenRectangle(*moved, shownOn, RectHelper::Lerp(displaced, target, a));
}

void RectTransformFollower::Reflect(Engine::TypeBuilder<RectTransformFollower>& builder) {
    builder.Field("canvas", &RectTransformFollower::canvas);
    builder.Field("rectTransform", &RectTransformFollower::rectTransform);
    builder.Field("followTransform", &RectTransformFollower::followTransform);
    builder.Field("smoothing", &RectTransformFollower::smoothing);
    builder.Field("displacement", &RectTransformFollower::displacement);
    builder.Field("rectangle", &RectTransformFollower::rectangle);
}

} // namespace Kestrune::Ui
