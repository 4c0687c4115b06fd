#pragma once
// Scrolls a scroll view to the locator named by the whole state string. The string counts as
// applied only once the scroll view selector accepts it, so an id not known yet (a list still
// filling) is tried again in every refresh; setting the same state again through the node's
// StateSet scrolls again.

#include <optional>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/view/UiSelectorPopulator.h"
#include "ui/widgets/ScrollViewSelector.h"

namespace Kestrune::Ui {

/// A state's scroll target (see the top of this header).
class UiSelectorPopulatorScrollView : public UiSelectorPopulator {
    ENGINE_COMPONENT(UiSelectorPopulatorScrollView, UiSelectorPopulator)

public:
    Engine::Ref<ScrollViewSelector> scrollViewSelector;

    bool Setup() override;
    void Shutdown() override;
    void Refresh() override;
    /// Forgets the applied string.
    void OnStateSet() { previousState.reset(); }

private:
    static void Reflect(Engine::TypeBuilder<UiSelectorPopulatorScrollView>& builder);

    std::optional<std::string> previousState;
    /// The node subscribed to, so Shutdown removes the handler from the same node after a rebind.
    Engine::Ref<UiDataStorageNodeSelector> subscribed;
};

} // namespace Kestrune::Ui
