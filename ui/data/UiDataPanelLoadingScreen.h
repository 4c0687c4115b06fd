#pragma once

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeAnimate.h"
#include "ui/data/UiDataStorageNodeCanvas.h"
#include "ui/data/UiDataStorageNodePanel.h"
#include "ui/data/UiDataStorageNodeText.h"

namespace Kestrune::Ui {

/// The loading panel's data root: the transition that covers and uncovers the game, the canvas
/// that shows the panel, and a tip text the loading screen leaves to its panel.
class UiDataPanelLoadingScreen : public UiDataStorageNodePanel {
    ENGINE_REFLECTED(UiDataPanelLoadingScreen, UiDataStorageNodePanel)
    static void Reflect(Engine::TypeBuilder<UiDataPanelLoadingScreen>& builder) {
        builder.Field("mainLoadingTransition", &UiDataPanelLoadingScreen::mainLoadingTransition);
        builder.Field("canvas", &UiDataPanelLoadingScreen::canvas);
        builder.Field("tipText", &UiDataPanelLoadingScreen::tipText);
    }

public:
    /// The base remapping, then the three nodes.
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNodePanel::RemapReferences(map);
        mainLoadingTransition = map.Remap(mainLoadingTransition);
        canvas = map.Remap(canvas);
        tipText = map.Remap(tipText);
    }

    Engine::Ref<UiDataStorageNodeAnimate> mainLoadingTransition;
    Engine::Ref<UiDataStorageNodeCanvas> canvas;
    Engine::Ref<UiDataStorageNodeText> tipText;
};

} // namespace Kestrune::Ui
