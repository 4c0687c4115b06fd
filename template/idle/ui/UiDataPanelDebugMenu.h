/*
 * Declares a passive record of node references for a debug menu: a mode selector, a button list,
 * text nodes, and an input and a slider group. It has no behaviour of its own beyond reflection
 * and remapping, and both are generated from the field list in the .cpp, so a change to the fields
 * here has to be made there too.
 */
#pragma once
// The data of a debug menu panel. No manager of the game loads a panel with it; the record is kept
// so that such a panel's data files can be read.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "template/idle/ui/UiDataStorageNodeSelectorDebugMenuMode.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeCell.h"
#include "ui/data/UiDataStorageNodeInput.h"
#include "ui/data/UiDataStorageNodeList.h"
#include "ui/data/UiDataStorageNodeNumberText.h"
#include "ui/data/UiDataStorageNodePanel.h"
#include "ui/data/UiDataStorageNodeRawText.h"
#include "ui/data/UiDataStorageNodeSelectorToggle.h"
#include "ui/data/UiDataStorageNodeSlider.h"

namespace Template {

/// The data of a debug menu panel (see the top of this header).
class UiDataPanelDebugMenu : public Kestrune::Ui::UiDataStorageNodePanel {
    ENGINE_REFLECTED(UiDataPanelDebugMenu, Kestrune::Ui::UiDataStorageNodePanel)
    static void Reflect(Engine::TypeBuilder<UiDataPanelDebugMenu>& builder);

public:
    // Shorthand for the field declarations below; it is the same type as Engine::Ref, not a
    // separate wrapper.
    template <typename T>
    using NodeRef = Engine::Ref<T>;

    // Covers the node fields below through the list in the .cpp, which follows the same order.
    void RemapReferences(const ReferenceMap& map) override;

    // The one node type here that belongs to the template; the others come from the framework's
    // UI.
    NodeRef<UiDataStorageNodeSelectorDebugMenuMode> modeSelector;
    NodeRef<Kestrune::Ui::UiDataStorageNodeCell> debugButtonCell;
    NodeRef<Kestrune::Ui::UiDataStorageNodeList> debugButtonList;
    NodeRef<Kestrune::Ui::UiDataStorageNodeButton> debugButton;
    NodeRef<Kestrune::Ui::UiDataStorageNodeRawText> debugButtonText;
    NodeRef<Kestrune::Ui::UiDataStorageNodeRawText> debugFPSText;
    NodeRef<Kestrune::Ui::UiDataStorageNodeRawText> debugTestText;
    NodeRef<Kestrune::Ui::UiDataStorageNodeRawText> debugInfoText;
    NodeRef<Kestrune::Ui::UiDataStorageNodeButton> debugCloseButton;
    // The input group and the slider group each have a toggle and their own cancel and accept
    // buttons.
    NodeRef<Kestrune::Ui::UiDataStorageNodeSelectorToggle> debugInputToggle;
    NodeRef<Kestrune::Ui::UiDataStorageNodeInput> debugInput;
    NodeRef<Kestrune::Ui::UiDataStorageNodeRawText> debugInputText;
    NodeRef<Kestrune::Ui::UiDataStorageNodeButton> debugInputCancelButton;
    NodeRef<Kestrune::Ui::UiDataStorageNodeButton> debugInputAcceptButton;
    NodeRef<Kestrune::Ui::UiDataStorageNodeSelectorToggle> debugSliderToggle;
    NodeRef<Kestrune::Ui::UiDataStorageNodeSlider> debugInputSlider;
    // The slider's three figures use number text nodes, unlike the raw text nodes above.
    NodeRef<Kestrune::Ui::UiDataStorageNodeNumberText> debugSliderMin;
    NodeRef<Kestrune::Ui::UiDataStorageNodeNumberText> debugSliderMax;
    NodeRef<Kestrune::Ui::UiDataStorageNodeNumberText> debugSliderProgress;
    NodeRef<Kestrune::Ui::UiDataStorageNodeButton> debugSliderCancelButton;
    NodeRef<Kestrune::Ui::UiDataStorageNodeButton> debugSliderAcceptButton;
};

} // namespace Template
