#include "ui/widgets/ProgressBarScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "framework/core/execution/UpdateState.h"
#include "framework/core/execution/UpdateType.h"

namespace Kestrune::Ui {

float ProgressBarScaler::Scale() const {
    // A NaN would survive the clamp and size the bar to NaN for good.
    const float clamped = std::isnan(progress) ? 0.0f : std::clamp(progress, 0.0f, 1.0f);
    return minimumScale + (maximumScale - minimumScale) * clamped;
}

Engine::Routine ProgressBarScaler::FirstFrameStep() {
    localTransform = GetComponent<Engine::UI::RectTransform>();
    const Engine::Ref<Engine::Transform> parent = localTransform ? localTransform->parent() : Engine::Ref<Engine::Transform>();
    parentTransform = parent.As<Engine::UI::RectTransform>();
    if (localTransform) {
        const Engine::Rect own = localTransform->rect();
        if (parentTransform && own.width() != 0.0f && own.height() != 0.0f) {
            Initialise();
        } else {
            SetEnabled(false);
            localTransform->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, 1.0f);
            if (parentTransform) Initialise();
        }
    } else {
        SetEnabled(false);
    }
    return EngineBehaviour::FirstFrameStep();
}

void ProgressBarScaler::Initialise() {
    const Engine::Rect parentRect = parentTransform->rect();
    const Engine::Rect own = localTransform->rect();
    width = own.width();
    height = own.height();
    const Engine::Vector2 anchorMin = localTransform->anchorMin();
    const Engine::Vector2 anchorMax = localTransform->anchorMax();
    left = anchorMin.x * parentRect.width();
    right = parentRect.width() * (1.0f - anchorMax.x);
    // y grows upwards: the bottom inset comes from the lower anchor, the top one from the upper.
    bottom = anchorMin.y * parentRect.height();
    top = parentRect.height() * (1.0f - anchorMax.y);
    SetEnabled(true);
}

void ProgressBarScaler::EnableStep() {
    EngineBehaviour::EnableStep();
    if (!IsRegisteredForUpdate(Execution::UpdateType::Update)) RegisterForUpdate(Execution::UpdateType::Update);
}

void ProgressBarScaler::DisableStep() {
    if (IsRegisteredForUpdate(Execution::UpdateType::Update)) UnregisterForUpdate(Execution::UpdateType::Update);
    EngineBehaviour::DisableStep();
}

Execution::UpdateState ProgressBarScaler::OnUpdate() {
    Apply();
    return Execution::UpdateState::Updating;
}

void ProgressBarScaler::Apply() {
    Engine::UI::RectTransform* rect = localTransform.TryGet();
    const Engine::UI::RectTransform* parent = parentTransform.TryGet();
    if (rect == nullptr || parent == nullptr) return; // not initialised, or gone
    const Engine::Rect parentRect = parent->rect();
    const float scale = Scale();
    switch (edge) {
    case Edge::Left: SetInsetAndSizeFromParentEdge(*rect, edge, left, parentRect.width() * scale); break;
    case Edge::Right: SetInsetAndSizeFromParentEdge(*rect, edge, right, parentRect.width() * scale); break;
    case Edge::Top: SetInsetAndSizeFromParentEdge(*rect, edge, top, parentRect.height() * scale); break;
    case Edge::Bottom: SetInsetAndSizeFromParentEdge(*rect, edge, bottom, parentRect.height() * scale); break;
    default: throw Engine::InvalidOperationException("Unsupported edge mode");
    }
}

void ProgressBarScaler::SetInsetAndSizeFromParentEdge(Engine::UI::RectTransform& rect, Edge edge, float inset, float size) {
    const bool vertical = edge == Edge::Top || edge == Edge::Bottom;
    const bool fromEnd = edge == Edge::Top || edge == Edge::Right;
    const float anchor = fromEnd ? 1.0f : 0.0f;
    Engine::Vector2 anchorMin = rect.anchorMin();
    Engine::Vector2 anchorMax = rect.anchorMax();
    Engine::Vector2 sizeDelta = rect.sizeDelta();
    Engine::Vector2 position = rect.anchoredPosition();
    const Engine::Vector2 pivot = rect.pivot();
    float& minimum = vertical ? anchorMin.y : anchorMin.x;
    float& maximum = vertical ? anchorMax.y : anchorMax.x;
    float& length = vertical ? sizeDelta.y : sizeDelta.x;
    float& offset = vertical ? position.y : position.x;
    const float pivotOnAxis = vertical ? pivot.y : pivot.x;
    minimum = anchor;
    maximum = anchor;
    length = size;
    offset = fromEnd ? -inset - size * (1.0f - pivotOnAxis) : inset + size * pivotOnAxis;
    // Unchanged values are not written again, so a bar at rest does not dirty its canvas.
    if (rect.anchorMin() != anchorMin) rect.SetAnchorMin(anchorMin);
    if (rect.anchorMax() != anchorMax) rect.SetAnchorMax(anchorMax);
    if (rect.sizeDelta() != sizeDelta) rect.SetSizeDelta(sizeDelta);
    if (rect.anchoredPosition() != position) rect.SetAnchoredPosition(position);
}

void ProgressBarScaler::Reflect(Engine::TypeBuilder<ProgressBarScaler>& builder) {
    builder.Field("edge", &ProgressBarScaler::edge);
    builder.Field("progress", &ProgressBarScaler::progress);
    builder.Field("minimumScale", &ProgressBarScaler::minimumScale);
    builder.Field("maximumScale", &ProgressBarScaler::maximumScale);
    builder.Field("left", &ProgressBarScaler::left);
    builder.Field("right", &ProgressBarScaler::right);
    builder.Field("top", &ProgressBarScaler::top);
    builder.Field("bottom", &ProgressBarScaler::bottom);
    builder.Field("width", &ProgressBarScaler::width);
    builder.Field("height", &ProgressBarScaler::height);
    builder.Field("localTransform", &ProgressBarScaler::localTransform);
    builder.Field("parentTransform", &ProgressBarScaler::parentTransform);
}

} // namespace Kestrune::Ui
