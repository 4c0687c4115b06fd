#pragma once
// Writes its own rect's screen rectangle (under `canvas`) into a screen-rectangle node when it
// starts and on every enable; it observes nothing.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/canvas/Canvas.h"
#include "ui/data/UiDataStorageNodeScreenRectangle.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// The screen-rectangle report (see the top of this header).
class UiScreenRectanglePopulator : public UiPopulator {
    ENGINE_COMPONENT(UiScreenRectanglePopulator, UiPopulator)

public:
    Engine::Ref<UiDataStorageNodeScreenRectangle> screenRectangleData;
    Engine::Ref<Engine::UI::Canvas> canvas;

    bool useObservers() const override { return true; }
    Engine::Ref<UiDataStorageNode> Node() const override { return screenRectangleData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { screenRectangleData = node.As<UiDataStorageNodeScreenRectangle>(); }
    bool Setup() override;
    void Refresh() override;

private:
    static void Reflect(Engine::TypeBuilder<UiScreenRectanglePopulator>& builder);
};

} // namespace Kestrune::Ui
