#pragma once
// Shows a canvas-group node on the engine's canvas group each frame: the alpha moves towards the
// node's target by at most (1 / duration) x the UI time step per frame (a full 0-to-1 fade takes
// the duration; a duration of 0 switches at once), then interactable, blocks-raycasts and
// ignore-parent-groups. A target that is not a number leaves the alpha where it is.
// It also answers the node's tap question: a tap counts when the touched object (its button's
// object when it has one) is this object or lies below it, and no canvas-group populator on the
// way up, this one included, forbids touches passing through.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "ui/data/UiDataStorageNodeCanvasGroup.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// The canvas group's populator (see the top of this header).
class UiCanvasGroupPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiCanvasGroupPopulator, UiPopulator)

public:
    Engine::Ref<Engine::UI::CanvasGroup> canvasGroup;
    Engine::Ref<UiDataStorageNodeCanvasGroup> canvasGroupData;
    /// A touch on a descendant counts as one on this element and may pass through it upwards.
    bool allowTouchTraverse = true;

    Engine::Ref<UiDataStorageNode> Node() const override { return canvasGroupData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { canvasGroupData = node.As<UiDataStorageNodeCanvasGroup>(); }
    bool Setup() override;
    void Shutdown() override;
    void Refresh() override;

    /// Answers whether the tap landed on this element (see the top of this header).
    void ValidTapOnElementListener(const UiDataStorageNodeCanvasGroup::TapInfo& touchedObjectInfo, const UiDataStorageNodeCanvasGroup::Answer& tappedAction);
    /// The alpha one frame of `deltaTime` moves from `alpha` towards `target` over `duration`.
    static float StepAlpha(float alpha, float target, float duration, float deltaTime);

private:
    static void Reflect(Engine::TypeBuilder<UiCanvasGroupPopulator>& builder);

    bool TappedOnElement(const UiDataStorageNodeCanvasGroup::TapInfo& info) const;
    float UiDeltaTime() const;
    Engine::Action<const UiDataStorageNodeCanvasGroup::TapInfo&, const UiDataStorageNodeCanvasGroup::Answer&> TapCallback() {
        return Engine::Action<const UiDataStorageNodeCanvasGroup::TapInfo&, const UiDataStorageNodeCanvasGroup::Answer&>::Bind<
            &UiCanvasGroupPopulator::ValidTapOnElementListener>(*this);
    }

    std::unique_ptr<FloatValue> alphaValue;
    std::unique_ptr<FloatValue> alphaChangeDurationValue;
    std::unique_ptr<BooleanValue> interactableValue;
    std::unique_ptr<BooleanValue> blocksRaycastsValue;
    std::unique_ptr<BooleanValue> ignoreParentGroupsValue;
    /// The node the tap listener was added to.
    Engine::Ref<UiDataStorageNodeCanvasGroup> listenedNode;
};

} // namespace Kestrune::Ui
