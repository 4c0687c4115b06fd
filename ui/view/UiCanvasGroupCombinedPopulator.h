#pragma once
// Tells a combined canvas-group node whether a valid tap landed inside any of its canvas groups:
// the touched object (its button's object when it has one) is the object of one of the groups or
// lies below one. Refresh has nothing to show.

#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/CanvasGroup.h"
#include "ui/data/UiDataStorageNodeCombinedCanvasGroup.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// The combined canvas group's populator (see the top of this header).
class UiCanvasGroupCombinedPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiCanvasGroupCombinedPopulator, UiPopulator)

public:
    std::vector<Engine::Ref<Engine::UI::CanvasGroup>> combinedCanvasGroup;
    Engine::Ref<UiDataStorageNodeCombinedCanvasGroup> canvasGroupCombinedData;

    Engine::Ref<UiDataStorageNode> Node() const override { return canvasGroupCombinedData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { canvasGroupCombinedData = node.As<UiDataStorageNodeCombinedCanvasGroup>(); }
    bool Setup() override;
    void Shutdown() override;
    void Refresh() override {}

    /// Reports to the node whether the tap landed inside one of the groups.
    void ValidTapOnUiObjectListener(const UiDataStorageNodeCombinedCanvasGroup::TapInfo& touchedObjectInfo);

private:
    static void Reflect(Engine::TypeBuilder<UiCanvasGroupCombinedPopulator>& builder);

    Engine::Action<const UiDataStorageNodeCombinedCanvasGroup::TapInfo&> TapCallback() {
        return Engine::Action<const UiDataStorageNodeCombinedCanvasGroup::TapInfo&>::Bind<&UiCanvasGroupCombinedPopulator::ValidTapOnUiObjectListener>(
            *this);
    }

    Engine::Ref<UiDataStorageNodeCombinedCanvasGroup> listenedNode;
};

} // namespace Kestrune::Ui
