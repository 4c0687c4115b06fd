#pragma once
// Lets presses outside a pop-up reach an anti-button node: at set-up the node's OnPressedDown and
// OnPressedUp are subscribed to the widget's events for the life of the widget, so a press raises
// the node's actions at once, in the widget's own frame step. Refresh has nothing to do.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeAntiButton.h"
#include "ui/view/UiPopulator.h"
#include "ui/widgets/AntiButton.h"

namespace Kestrune::Ui {

/// The anti-button node's populator (see the top of this header).
class UiAntiButtonPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiAntiButtonPopulator, UiPopulator)

public:
    Engine::Ref<UiDataStorageNodeAntiButton> antiButtonData;
    Engine::Ref<AntiButton> antiButton;

    Engine::Ref<UiDataStorageNode> Node() const override { return antiButtonData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { antiButtonData = node.As<UiDataStorageNodeAntiButton>(); }
    bool Setup() override;
    void Refresh() override {}

private:
    static void Reflect(Engine::TypeBuilder<UiAntiButtonPopulator>& builder);
};

} // namespace Kestrune::Ui
