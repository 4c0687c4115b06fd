#pragma once
// The two-way transform view of a UI rectangle under `canvas`: its screen position (z 0) and
// screen rectangle go through the canvas' screen-space operations. With `moveRectangle` only the
// node's wanted rectangle is applied (the element is re-anchored to its centre and covers it);
// position and rotation then stay as they are. The rest position is read after forcing the
// canvases to update, so a layout built this frame is already in place.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/view/UiBaseTransformPopulator.h"

namespace Kestrune::Ui {

/// The UI rectangle's transform view (see the top of this header).
class UiTransformPopulator : public UiBaseTransformPopulator {
    ENGINE_COMPONENT(UiTransformPopulator, UiBaseTransformPopulator)

public:
    Engine::Ref<Engine::UI::Canvas> canvas;
    /// Apply the node's wanted rectangle instead of position and rotation.
    bool moveRectangle = false;
    /// Force the canvases to update before reporting.
    bool forceUpdateCanvases = false;

    bool Setup() override;
    virtual Engine::Rect DefaultScreenRectangle() const { return defaultScreenRectangle; }
    Engine::Vector3 CurrentScreenPosition() const override;
    void SetCurrentScreenPosition(const Engine::Vector3& value) override;
    Engine::Rect CurrentScreenRectangle() const override;
    void SetCurrentScreenRectangle(const Engine::Rect& value) override;
    void RefreshTransform() override;
    void OnAnimate() override;

private:
    static void Reflect(Engine::TypeBuilder<UiTransformPopulator>& builder);

    Engine::Ref<Engine::UI::RectTransform> Rect() const { return GetComponent<Engine::UI::RectTransform>(); }

    std::unique_ptr<RectangleValue> screenRectangle;
    Engine::Rect defaultScreenRectangle;
};

} // namespace Kestrune::Ui
