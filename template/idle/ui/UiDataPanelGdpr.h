#pragma once
// The consent panel's data root ("uiscene_gdpr"): the mode selector and fade, the buttons and
// switches of every page, the data-request entries and the identifier display. webClose,
// accessTitle and deleteTitle are localisation keys (the web view's close label and the two
// data-request titles); their defaults are the English texts.

#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodePanel.h"

namespace Kestrune::Ui {
class UiDataStorageNodeAnimate;
class UiDataStorageNodeButton;
class UiDataStorageNodeRawText;
class UiDataStorageNodeSelectorDevice;
class UiDataStorageNodeSelectorToggle;
class UiDataStorageNodeSwitch;
class UiDataStorageNodeText;
class UiDataStorageNodeTextEntryButton;
class UiDataStorageNodeUrlButton;
} // namespace Kestrune::Ui

namespace Template {

class UiDataStorageNodeSelectorGdprMode;

/// The consent panel's data root (see the top of this header).
class UiDataPanelGdpr : public Kestrune::Ui::UiDataStorageNodePanel {
    ENGINE_REFLECTED(UiDataPanelGdpr, Kestrune::Ui::UiDataStorageNodePanel)
    static void Reflect(Engine::TypeBuilder<UiDataPanelGdpr>& builder);

public:
    /// The base remapping, then every node field.
    void RemapReferences(const ReferenceMap& map) override;

    Engine::Ref<UiDataStorageNodeSelectorGdprMode> modeSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeAnimate> fadeAnimate;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> acceptButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> rejectButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> closeButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> settingsButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSwitch> ageSwitch;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSwitch> analyticsSwitch;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSwitch> adsSwitch;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> informationButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> forgetButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> accessButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> backButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeText> accessTitleText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeTextEntryButton> nameButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeRawText> nameText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeTextEntryButton> emailButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeRawText> emailText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> sendButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeRawText> idfaText;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeUrlButton> policyButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeUrlButton> partnerButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeUrlButton> iosResetButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeUrlButton> androidResetButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle> limitedSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorToggle> attSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSelectorDevice> deviceSelector;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> deviceSettingsButton;
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeSwitch> ccpaAllowSaleSwitch;
    std::string webClose = "Close";
    std::string accessTitle = "Access my data";
    std::string deleteTitle = "Delete my data";
};

} // namespace Template
