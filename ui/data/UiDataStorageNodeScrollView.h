#pragma once
// The node behind a scroll area: whether it reacts and along which axes, its vertical position, and
// the start of a scroll, which the scroll view reports on its refresh after its widget saw it.

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// A scroll area's flags, position and started-scrolling event (see the top of this header).
class UiDataStorageNodeScrollView : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeScrollView, UiDataStorageNode)

public:
    /// Raised by OnStartedScrolling.
    Engine::Event<> startedScrolling;
    /// The view puts the scroll position back to (0, 0) on every refresh.
    bool resetNormalizedPosition = false;
    /// The vertical scroll position, 0 to 1; the view applies it whenever it changes.
    FloatValue normalizedVerticalPosition;
    /// Whether the area reacts, and along which axes it scrolls.
    BooleanValue interactable;
    BooleanValue horizontal;
    BooleanValue vertical;

    /// Raises startedScrolling.
    void OnStartedScrolling() {
        if (startedScrolling) startedScrolling.Raise();
    }

    /// The base remapping, then the shared references of every value.
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        normalizedVerticalPosition.RemapReference(map);
        interactable.RemapReference(map);
        horizontal.RemapReference(map);
        vertical.RemapReference(map);
    }

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeScrollView>& builder) {
        builder.Field("resetNormalizedPosition", &UiDataStorageNodeScrollView::resetNormalizedPosition);
        builder.Field("normalizedVerticalPosition", &UiDataStorageNodeScrollView::normalizedVerticalPosition);
        builder.Field("interactable", &UiDataStorageNodeScrollView::interactable);
        builder.Field("horizontal", &UiDataStorageNodeScrollView::horizontal);
        builder.Field("vertical", &UiDataStorageNodeScrollView::vertical);
    }
};

} // namespace Kestrune::Ui
