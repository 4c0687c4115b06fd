/*
 * Registers the priority field with the type builder under the name "priority".
 */
#include "ui/widgets/ScrollViewPagePriority.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

void ScrollViewPagePriority::Reflect(Engine::TypeBuilder<ScrollViewPagePriority>& builder) { builder.Field("priority", &ScrollViewPagePriority::priority); }

} // namespace Kestrune::Ui
