#pragma once
// A canvas group's fade and flags, and whether a valid tap on the UI landed inside the group. From
// initialisation to shutdown the node listens to the UI manager's input module; on a valid tap,
// while both tap callbacks have subscribers, it asks its view whether the tapped object belongs to
// the group (processValidUiTapAction, answered through the callback it is handed) and passes each
// answer on through validUiTapAction. Without a subscriber to validUiTapAction the view is not asked.

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"
#include "ui/widgets/StandaloneInputModuleExtended.h"

namespace Kestrune::Ui {

/// A canvas group's values and tap test (see the top of this header).
class UiDataStorageNodeCanvasGroup : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeCanvasGroup, UiDataStorageNode)

public:
    using TapInfo = StandaloneInputModuleExtended::TouchedObjectInfo;
    /// The view's answer: whether the tapped object belongs to its group.
    using Answer = Engine::Action<bool>;

    /// Raised with each answer of the view and the tap.
    Engine::Event<bool, const TapInfo&> validUiTapAction;
    /// Asks the view about a tap; the view answers through the callback.
    Engine::Event<const TapInfo&, const Answer&> processValidUiTapAction;
    /// The alpha the view moves the group towards, by at most DeltaTime / alphaChangeDuration per
    /// refresh (at once while the duration is 0 or unassigned).
    FloatValue alpha;
    FloatValue alphaChangeDuration;
    BooleanValue interactable;
    BooleanValue blocksRaycasts;
    BooleanValue ignoreParentGroups;

    /// The base initialisation, then listens to the manager's input module (when it has one).
    void OnInitialise(const Engine::Ref<UiDataStorageNode>& source) override;
    /// Stops listening, then the base shutdown.
    void OnShutdown() override;
    /// The base remapping, then the shared references of every value.
    void RemapReferences(const ReferenceMap& map) override;

    /// Asks the view and passes each answer on, only while both callbacks have subscribers.
    void ValidTapOnUiObjectListener(const TapInfo& info);
    /// Whether the view reports the tapped object as one of its group's; false without a view.
    bool CheckValidUiTapOnChild(const TapInfo& info);

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeCanvasGroup>& builder);

    Engine::Ref<StandaloneInputModuleExtended> listenedModule;
};

} // namespace Kestrune::Ui
