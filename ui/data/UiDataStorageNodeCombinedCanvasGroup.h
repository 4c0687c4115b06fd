#pragma once
// Whether a valid tap on the UI landed inside any of a view's canvas groups. From initialisation to
// shutdown the node passes every valid tap of the UI manager's input module on to its view, which
// finds out and calls OnValidUiTap.

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/widgets/StandaloneInputModuleExtended.h"

namespace Kestrune::Ui {

/// Whether a valid tap landed inside any of a view's canvas groups: the view finds out and calls
/// OnValidUiTap, which raises the inside or outside callback.
class UiDataStorageNodeCombinedCanvasGroup : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeCombinedCanvasGroup, UiDataStorageNode)

public:
    using TapInfo = StandaloneInputModuleExtended::TouchedObjectInfo;

    Engine::Event<> onCanvasGroupCombinedClicked;
    Engine::Event<> onOutsideCanvasGroupClicked;
    /// Every valid tap, passed on to the view.
    Engine::Event<const TapInfo&> validTapOnUiObjectEventForPopulator;

    /// The base initialisation, then listens to the manager's input module (when it has one).
    void OnInitialise(const Engine::Ref<UiDataStorageNode>& source) override;
    /// Stops listening, then the base shutdown.
    void OnShutdown() override;

    /// Passes the tap on to the view when it listens.
    void ValidTapOnUiObjectListener(const TapInfo& info);
    /// The view's finding: raises onCanvasGroupCombinedClicked (inside) or onOutsideCanvasGroupClicked.
    void OnValidUiTap(bool hasTouchedCurrentGroup);

private:
    Engine::Ref<StandaloneInputModuleExtended> listenedModule;
};

} // namespace Kestrune::Ui
