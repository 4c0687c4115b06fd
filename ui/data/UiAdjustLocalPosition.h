/*
 * Feeds the transform's local position to the base's adjustment pass, which writes the authored
 * position back before it applies a delta.
 */
#pragma once

#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "ui/data/UiAdjustVector3.h"

namespace Kestrune::Ui {

/// Adjusts its transform's local position; a delta is added.
class UiAdjustLocalPosition : public UiAdjustVector3 {
    ENGINE_COMPONENT(UiAdjustLocalPosition, UiAdjustVector3)

public:
    void CacheUiComponent() override { cachedTransform = transform(); }
    Engine::Vector3 CurrentUiValue() const override { return cachedTransform ? cachedTransform->localPosition() : Engine::Vector3(); }
    void SetUiValue(const Engine::Vector3& value) override {
        if (cachedTransform) cachedTransform->SetLocalPosition(value);
    }
    // Adds to the current position, so it relies on AdjustUi having restored the authored one
    // first: (0, 10, 0) with a delta of (0, -4, 0) gives (0, 6, 0) however often it runs.
    void ApplyAdjustDelta(const Engine::Vector3& delta) override {
        if (cachedTransform) cachedTransform->SetLocalPosition(cachedTransform->localPosition() + delta);
    }

private:
    Engine::Ref<Engine::Transform> cachedTransform;
};

} // namespace Kestrune::Ui
