#pragma once

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/events/PointerEventData.h"
#include "ui/data/UiDataStorageNodeInteractable.h"

namespace Kestrune::Ui {

/// A pressable on/off state: each press flips it. It starts in defaultState at every
/// initialisation. No sound, haptic or single-touch test; subscriber errors reach the view.
class UiDataStorageNodeSwitch : public UiDataStorageNodeInteractable {
    ENGINE_REFLECTED(UiDataStorageNodeSwitch, UiDataStorageNodeInteractable)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSwitch>& builder);

public:
    using PointerData = const Engine::UI::PointerEventData*;

    /// The base initialisation, then state = defaultState.
    void OnInitialise(const Engine::Ref<UiDataStorageNode>& source) override;
    /// Flips state, then raises toggledAction, toggledActionShared and toggledActionWithData.
    virtual void OnPressed(PointerData data);
    /// The interactable's remapping, then the state value's shared reference.
    void RemapReferences(const ReferenceMap& map) override;
    bool DefaultState() const { return defaultState; }
    /// Both clear all three toggled events.
    void ClearPressedActionList();
    void ClearAllActions() { ClearPressedActionList(); }

    BooleanValue state;
    bool defaultState = false;
    Engine::Event<> toggledAction;
    Engine::Event<const Engine::Ref<UiDataStorageNodeSwitch>&> toggledActionShared;
    Engine::Event<PointerData> toggledActionWithData;
};

} // namespace Kestrune::Ui
