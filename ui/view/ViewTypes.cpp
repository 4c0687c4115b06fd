#include "engine/lang/Registry.h"
#include "ui/UiTypeLists.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

void RegisterViewTypes(Engine::Registry& registry) { registry.Class<UiPopulator>(); }

} // namespace Kestrune::Ui
