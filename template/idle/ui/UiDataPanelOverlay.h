/*
 * Holds the overlay panel's node references and makes them known to the engine. Reflect publishes
 * them by name, and RemapReferences replaces each one with its mapped counterpart after the base
 * panel has done the same for its own. The class has no behaviour beyond that: other code reads
 * the public references and works on the nodes behind them.
 */
#pragma once

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeEnable.h"
#include "ui/data/UiDataStorageNodeImage.h"
#include "ui/data/UiDataStorageNodePanel.h"
#include "ui/data/UiDataStorageNodeRawText.h"
#include "ui/data/UiDataStorageNodeText.h"

namespace Template {

/// The overlay panel's data: the banner placeholder and its background, the simulated-banner
/// marker and the message box.
class UiDataPanelOverlay : public Kestrune::Ui::UiDataStorageNodePanel {
    // Names the base panel as the reflected parent, matching the C++ base class.
    ENGINE_REFLECTED(UiDataPanelOverlay, Kestrune::Ui::UiDataStorageNodePanel)
    static void Reflect(Engine::TypeBuilder<UiDataPanelOverlay>& builder) {
        // The same eight members appear in Reflect, in RemapReferences and in the declarations
        // below; a new node has to be added in all three places.
        builder.Field("bannerEnable", &UiDataPanelOverlay::bannerEnable);
        builder.Field("bannerBackgroundImage", &UiDataPanelOverlay::bannerBackgroundImage);
        builder.Field("debugBannerEnable", &UiDataPanelOverlay::debugBannerEnable);
        builder.Field("messageEnable", &UiDataPanelOverlay::messageEnable);
        builder.Field("messageTitleText", &UiDataPanelOverlay::messageTitleText);
        builder.Field("messageBodyText", &UiDataPanelOverlay::messageBodyText);
        builder.Field("messageButtonText", &UiDataPanelOverlay::messageButtonText);
        builder.Field("messageButton", &UiDataPanelOverlay::messageButton);
    }

public:
    // A reference missing here would keep its old target after the remapping, with no error.
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNodePanel::RemapReferences(map);
        bannerEnable = map.Remap(bannerEnable);
        bannerBackgroundImage = map.Remap(bannerBackgroundImage);
        debugBannerEnable = map.Remap(debugBannerEnable);
        messageEnable = map.Remap(messageEnable);
        messageTitleText = map.Remap(messageTitleText);
        messageBodyText = map.Remap(messageBodyText);
        messageButtonText = map.Remap(messageButtonText);
        messageButton = map.Remap(messageButton);
    }

    Engine::Ref<Kestrune::Ui::UiDataStorageNodeEnable> bannerEnable;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeImage> bannerBackgroundImage;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeEnable> debugBannerEnable;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeEnable> messageEnable;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> messageTitleText;
    // The body is a raw text node, while the title and the button caption are text nodes, so the
    // types cannot be swapped for one another.
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeRawText> messageBodyText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> messageButtonText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> messageButton;
};

} // namespace Template
