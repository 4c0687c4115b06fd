#pragma once
// A button that opens the on-screen keyboard (the view does that on a click) and shows what was
// typed in displayText, or the unsetText placeholder while nothing is entered. A missing or
// unassigned placeholder shows as the empty text. Subscriber errors reach the view.

#include <string>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/events/PointerEventData.h"
#include "ui/data/UiDataStorageNodeInteractable.h"
#include "ui/data/UiDataStorageNodeLocalisationValue.h"
#include "ui/data/UiDataStorageNodeRawText.h"

namespace Kestrune::Ui {

/// A button that takes text from the on-screen keyboard (see the top of this header).
class UiDataStorageNodeTextEntryButton : public UiDataStorageNodeInteractable {
    ENGINE_REFLECTED(UiDataStorageNodeTextEntryButton, UiDataStorageNodeInteractable)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeTextEntryButton>& builder);

public:
    using PointerData = const Engine::UI::PointerEventData*;

    /// The base initialisation, then displayText shows the placeholder.
    void OnInitialise(const Engine::Ref<UiDataStorageNode>& source) override;
    /// Nothing: the view opens the keyboard itself.
    virtual void OnPressed(PointerData data);
    /// The keyboard reported `text`: displayText shows it (the placeholder when it is empty), then
    /// changedAction, changedActionShared and changedActionWithValue (with `text` as entered).
    virtual void OnChanged(const std::string& text);
    /// The interactable's remapping, then unsetText and displayText.
    void RemapReferences(const ReferenceMap& map) override;

    /// The placeholder's assigned text; empty when there is none.
    std::string UnsetText() const;

    Engine::Event<> changedAction;
    Engine::Event<const Engine::Ref<UiDataStorageNodeTextEntryButton>&> changedActionShared;
    Engine::Event<const std::string&> changedActionWithValue;
    Engine::Ref<UiDataStorageNodeLocalisationValue> unsetText;
    Engine::Ref<UiDataStorageNodeRawText> displayText;

private:
    void Show(const std::string& text);
};

} // namespace Kestrune::Ui
