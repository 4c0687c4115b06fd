#include "ui/widgets/RadialLayoutGroup.h"

#include <algorithm>

#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"
#include "engine/object/SceneObject.h"

namespace Kestrune::Ui {

namespace {

constexpr Engine::UI::DrivenTransformProperties kSpokeDriven =
    Engine::UI::DrivenTransformProperties::AnchoredPositionX | Engine::UI::DrivenTransformProperties::AnchoredPositionY |
    Engine::UI::DrivenTransformProperties::AnchorMinX | Engine::UI::DrivenTransformProperties::AnchorMinY |
    Engine::UI::DrivenTransformProperties::AnchorMaxX | Engine::UI::DrivenTransformProperties::AnchorMaxY |
    Engine::UI::DrivenTransformProperties::PivotX | Engine::UI::DrivenTransformProperties::PivotY;

} // namespace

std::int32_t RadialLayoutGroup::ChildCount() const { return transform()->childCount(); }

std::int32_t RadialLayoutGroup::ActiveChildCount() const {
    std::int32_t count = 0;
    const Engine::Ref<Engine::Transform> own = transform();
    for (std::int32_t i = 0; i < own->childCount(); ++i)
        if (own->GetChild(i)->sceneObject()->activeSelf()) ++count;
    return count;
}

bool RadialLayoutGroup::Complete() const { return angle >= 360.0f - Engine::Mathf::Epsilon; }

std::int32_t RadialLayoutGroup::SegmentCount() const { return std::max(1, ActiveChildCount() - (Complete() ? 0 : 1)); }

Engine::Ref<Engine::UI::RectTransform> RadialLayoutGroup::GetChild(std::int32_t index) const {
    return transform()->GetChild(index).As<Engine::UI::RectTransform>();
}

void RadialLayoutGroup::Calculate() {
    m_Tracker.Clear();
    const float step = angle / static_cast<float>(SegmentCount());
    float current = angleOffset;
    const Engine::Ref<Engine::Transform> own = transform();
    for (std::int32_t i = 0; i < own->childCount(); ++i) {
        const Engine::Ref<Engine::Transform> child = own->GetChild(i);
        if (!child->sceneObject()->activeSelf()) continue;
        if (auto* rect = dynamic_cast<Engine::UI::RectTransform*>(child.TryGet())) {
            m_Tracker.Add(*this, *rect, kSpokeDriven);
            rect->SetLocalPosition(Engine::Vector3::zero());
            rect->SetAnchorMin({0.5f - segmentRatio * 0.25f, 0.5f});
            rect->SetAnchorMax({0.5f + segmentRatio * 0.25f, 1.0f});
            rect->SetPivot({0.5f, 0.0f});
            rect->SetLocalRotation(Engine::Quaternion::Euler({0.0f, 0.0f, -current}));
        }
        // A child without a rectangle still takes its slot: it is an active child of the wheel.
        current += step;
    }
}

void RadialLayoutGroup::EnableStep() {
    LayoutGroup::EnableStep();
    Calculate();
}

void RadialLayoutGroup::Reflect(Engine::TypeBuilder<RadialLayoutGroup>& builder) {
    builder.Field("angle", &RadialLayoutGroup::angle);
    builder.Field("angleOffset", &RadialLayoutGroup::angleOffset);
    builder.Field("segmentRatio", &RadialLayoutGroup::segmentRatio);
}

} // namespace Kestrune::Ui
