#pragma once
// Switches a canvas's scene object off while the canvas node's `disabled` holds, and sets the
// canvas's override-sorting flag and sorting order (observer mode). The default of `disabled` is
// read from the same flag it writes, the canvas object's own active flag, so an unassigned node
// leaves the canvas as authored.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/Canvas.h"
#include "ui/data/UiDataStorageNodeCanvas.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// The canvas node's populator (see the top of this header).
class UiCanvasPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiCanvasPopulator, UiPopulator)

public:
    Engine::Ref<UiDataStorageNodeCanvas> canvasData;
    Engine::Ref<Engine::UI::Canvas> canvas;

    bool useObservers() const override { return true; }
    Engine::Ref<UiDataStorageNode> Node() const override { return canvasData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { canvasData = node.As<UiDataStorageNodeCanvas>(); }
    bool Setup() override;
    void Refresh() override;
    void RegisterObservers() override;
    void UnregisterObservers() override;

private:
    static void Reflect(Engine::TypeBuilder<UiCanvasPopulator>& builder);

    std::unique_ptr<BooleanValue> disabled;
    std::unique_ptr<BooleanValue> overrideSorting;
    std::unique_ptr<IntegerValue> sortOrder;
};

} // namespace Kestrune::Ui
