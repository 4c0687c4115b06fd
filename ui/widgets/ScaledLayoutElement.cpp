/*
 * Registers the fields that choose the reference scale; the scaling itself happens in the header's
 * getters, each time a size is asked for.
 */
#include "ui/widgets/ScaledLayoutElement.h"

#include "engine/lang/Registry.h"
#include "engine/ui/core/RectTransform.h"

namespace Kestrune::Ui {

void ScaledLayoutElement::Reflect(Engine::TypeBuilder<ScaledLayoutElement>& builder) {
    builder.Field("referenceTransform", &ScaledLayoutElement::referenceTransform);
    builder.Field("mode", &ScaledLayoutElement::mode);
    builder.Field("targetSize", &ScaledLayoutElement::targetSize);
}

} // namespace Kestrune::Ui
