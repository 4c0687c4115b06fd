/*
 * Runs the three UI registration lists in order: data, view, then widgets.
 */
#include "ui/UiTypes.h"

#include "ui/UiTypeLists.h"

namespace Kestrune::Ui {

void RegisterUiTypes(Engine::Registry& registry) {
    RegisterDataTypes(registry);
    RegisterViewTypes(registry);
    RegisterWidgetsTypes(registry);
}

} // namespace Kestrune::Ui
