#pragma once
// A link button over a link button node: each refresh shows the node's formatted link text on the
// label, its markup made plain (a link or title from data must not restyle or inject into the
// label); a click recorded while the button is interactable presses the node after the frame, and
// the node opens the link (web and mail links only).

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeUrlButton.h"
#include "ui/view/UiInteractablePopulator.h"

namespace Kestrune::Ui {

class KestruneRichText;

/// The link button populator (see the top of this header).
class UiUrlButtonPopulator : public UiInteractablePopulator {
    ENGINE_COMPONENT(UiUrlButtonPopulator, UiInteractablePopulator)

public:
    Engine::Ref<UiDataStorageNode> Node() const override { return buttonData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { buttonData = node.As<UiDataStorageNodeUrlButton>(); }
    Engine::Ref<UiDataStorageNodeInteractable> InteractableData() const override { return buttonData; }
    void Refresh() override;
    void Feedback() override;

    Engine::Ref<UiDataStorageNodeUrlButton> buttonData;
    Engine::Ref<KestruneRichText> text;

protected:
    const char* NodeFieldName() const override { return "buttonData"; }

private:
    static void Reflect(Engine::TypeBuilder<UiUrlButtonPopulator>& builder);
};

} // namespace Kestrune::Ui
