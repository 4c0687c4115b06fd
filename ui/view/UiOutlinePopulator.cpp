#include "ui/view/UiOutlinePopulator.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiOutlinePopulator::Setup() {
    if (!outline) return MissingReference("outline");
    if (!outlineData) return MissingReference("outlineData");
    colorValue = std::make_unique<ColourValue>(outlineData, &UiDataStorageNodeOutline::colour, outline->effectColor());
    return true;
}

void UiOutlinePopulator::Refresh() {
    if (outline) outline->SetEffectColor(colorValue->Value());
}

void UiOutlinePopulator::Reflect(Engine::TypeBuilder<UiOutlinePopulator>& builder) {
    builder.Field("outline", &UiOutlinePopulator::outline);
    builder.Field("outlineData", &UiOutlinePopulator::outlineData);
}

} // namespace Kestrune::Ui
