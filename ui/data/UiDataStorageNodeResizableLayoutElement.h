#pragma once
// A layout element that expands and contracts: code sets whether it should be expanded, its view
// reports the start of a resize (OnResizing) and its end (OnResized), and the selector state
// follows: Uncontracted while resizing and once expanded, Contracted once contracted.

#include <cstdint>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeDataValue.h"
#include "ui/data/UiDataStorageNodeSelectorEnumeration.h"

namespace Kestrune::Ui {

/// The resizable element's states. Declared outside the class, which derives from a selector over
/// it; registered as the class's nested State.
enum class UiDataStorageNodeResizableLayoutElementState : std::int32_t { Contracted = 0, Uncontracted = 1 };

/// A resizable layout element (see the top of this header).
class UiDataStorageNodeResizableLayoutElement : public UiDataStorageNodeSelectorEnumeration<UiDataStorageNodeResizableLayoutElementState> {
    ENGINE_REFLECTED(UiDataStorageNodeResizableLayoutElement, UiDataStorageNodeSelector)

public:
    using State = UiDataStorageNodeResizableLayoutElementState;

    /// Raised by OnResized with whether the element ended expanded.
    Engine::Event<bool> ElementHasResized;
    /// Whether the element should be expanded; read by its view.
    BooleanValue expanded;

    /// Raises ElementHasResized, then sets the state (Uncontracted for true, Contracted for false).
    void OnResized(bool isExpanded) {
        if (ElementHasResized) ElementHasResized.Raise(isExpanded);
        SetCurrentState(isExpanded ? State::Uncontracted : State::Contracted);
    }
    /// The state becomes Uncontracted.
    void OnResizing() { SetCurrentState(State::Uncontracted); }

    /// The selector's remapping, then the shared reference of expanded.
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNodeSelectorEnumeration::RemapReferences(map);
        expanded.RemapReference(map);
    }

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeResizableLayoutElement>& builder) {
        ReflectEnumeration(builder);
        builder.Field("expanded", &UiDataStorageNodeResizableLayoutElement::expanded);
    }
};

} // namespace Kestrune::Ui
