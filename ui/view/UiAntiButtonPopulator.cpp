#include "ui/view/UiAntiButtonPopulator.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiAntiButtonPopulator::Setup() {
    if (!antiButtonData) return MissingReference("antiButtonData");
    if (!antiButton) return MissingReference("antiButton");
    // Bound to the node itself: the delegate checks the node is alive before each call.
    antiButton->onPressedDown += Engine::Action<>::Bind<&UiDataStorageNodeAntiButton::OnPressedDown>(*antiButtonData);
    antiButton->onPressedUp += Engine::Action<>::Bind<&UiDataStorageNodeAntiButton::OnPressedUp>(*antiButtonData);
    return true;
}

void UiAntiButtonPopulator::Reflect(Engine::TypeBuilder<UiAntiButtonPopulator>& builder) {
    builder.Field("antiButtonData", &UiAntiButtonPopulator::antiButtonData);
    builder.Field("antiButton", &UiAntiButtonPopulator::antiButton);
}

} // namespace Kestrune::Ui
