#pragma once
// The framework scroll view over a scroll view node (per-frame mode). Each refresh writes the
// node's interactable and axis flags, reports a scroll gesture begun since the last refresh
// (OnStartedScrolling) and, while the node's resetNormalizedPosition stays set, puts the view back
// at (0, 0) (the flag is a standing order, not a one-shot: code clears it). Every assignment of the
// node's normalizedVerticalPosition scrolls the view at once, also one that repeats the value, so
// code can scroll back to where it last put the view; the player's scrolling is not written back.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeScrollView.h"
#include "ui/view/UiPopulator.h"
#include "ui/widgets/ScrollRect.h"

namespace Kestrune::Ui {

/// The scroll view populator (see the top of this header).
class UiScrollViewPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiScrollViewPopulator, UiPopulator)

public:
    Engine::Ref<UiDataStorageNode> Node() const override { return scrollViewData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { scrollViewData = node.As<UiDataStorageNodeScrollView>(); }
    bool Setup() override;
    void Refresh() override;
    void Shutdown() override;
    /// The scroll view's started-scrolling event.
    void OnStartedScrolling() { hasStartedScrolling = true; }

    Engine::Ref<ScrollRect> scrollRect;
    Engine::Ref<UiDataStorageNodeScrollView> scrollViewData;

private:
    static void Reflect(Engine::TypeBuilder<UiScrollViewPopulator>& builder);

    void OnVerticalPositionAssigned(const float& oldValue, const float& newValue);

    bool hasStartedScrolling = false;
    std::unique_ptr<BooleanValue> interactable;
    std::unique_ptr<BooleanValue> horizontal;
    std::unique_ptr<BooleanValue> vertical;
    std::unique_ptr<FloatValue> normalizedVerticalPosition;
    Engine::Ref<ScrollRect> subscribed;
};

} // namespace Kestrune::Ui
