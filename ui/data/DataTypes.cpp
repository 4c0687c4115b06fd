#include "engine/lang/Registry.h"
#include "ui/UiTypeLists.h"

namespace Kestrune::Ui {

void RegisterDataTypes(Engine::Registry& registry) {
    static_cast<void>(registry);
}

} // namespace Kestrune::Ui
