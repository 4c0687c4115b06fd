#pragma once
// Expands and contracts a resizable layout element from a node (every frame): set-up subscribes to
// the element's resize events, gives it the UI time step of the node's UI manager as its time source
// (so the manager's time scale speeds, slows or freezes it) and applies the node's `expanded` at
// once; each refresh applies it again when it differs from the element's Expanded. The element's
// reports reach the node: ElementHasResized(size) as OnResized(size > 0), ElementIsResizing as
// OnResizing(). Shutdown gives the element its own time source back and unsubscribes.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeResizableLayoutElement.h"
#include "ui/view/UiPopulator.h"
#include "ui/widgets/ResizableLayoutElement.h"

namespace Kestrune::Ui {

/// A resizable element's state from a node (see the top of this header).
class UiResizableLayoutElementPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiResizableLayoutElementPopulator, UiPopulator)

public:
    Engine::Ref<ResizableLayoutElement> layoutElement;
    Engine::Ref<UiDataStorageNodeResizableLayoutElement> layoutElementData;

    Engine::Ref<UiDataStorageNode> Node() const override { return layoutElementData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { layoutElementData = node.As<UiDataStorageNodeResizableLayoutElement>(); }
    bool Setup() override;
    void Refresh() override;
    void Shutdown() override;

private:
    static void Reflect(Engine::TypeBuilder<UiResizableLayoutElementPopulator>& builder);
    void Apply(bool expand);
    void OnElementHasResized(float size);
    void OnElementIsResizing(float size);
    /// The node's UI manager's time step; the capped unscaled frame time without one.
    float UiDeltaTime();

    std::unique_ptr<BooleanValue> expanded;
    /// The element the subscriptions and time source were given to.
    Engine::Ref<ResizableLayoutElement> boundElement;
};

} // namespace Kestrune::Ui
