/*
 * Copies a node's aspect mode and ratio onto a layout fitter at each refresh, through two element
 * values that Setup makes; until Setup has succeeded, Refresh does nothing.
 */
#include "ui/view/UiAspectRatioFitterPopulator.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiAspectRatioFitterPopulator::Setup() {
    if (!aspectRatioFitter) return MissingReference("aspectRatioFitter");
    if (!aspectRatioFitterData) return MissingReference("aspectRatioFitterData");
    // The fitter's present mode and ratio become the defaults, which is why the fitter reference
    // is checked before this point.
    aspectMode = std::make_unique<EnumerationValue<AspectMode>>(aspectRatioFitterData, &UiDataStorageNodeAspectRatioFitter::aspectMode,
                                                               aspectRatioFitter->aspectMode());
    aspectRatio = std::make_unique<FloatValue>(aspectRatioFitterData, &UiDataStorageNodeAspectRatioFitter::aspectRatio, aspectRatioFitter->aspectRatio());
    return true;
}

void UiAspectRatioFitterPopulator::Refresh() {
    Engine::UI::AspectRatioFitter* fitter = aspectRatioFitter.TryGet();
    // The fitter may have been destroyed since set-up. Testing aspectMode covers aspectRatio too,
    // as Setup makes both together.
    if (fitter == nullptr || !aspectMode) return;
    fitter->SetAspectMode(aspectMode->Value());
    fitter->SetAspectRatio(aspectRatio->Value());
}

void UiAspectRatioFitterPopulator::Reflect(Engine::TypeBuilder<UiAspectRatioFitterPopulator>& builder) {
    builder.Field("aspectRatioFitter", &UiAspectRatioFitterPopulator::aspectRatioFitter);
    builder.Field("aspectRatioFitterData", &UiAspectRatioFitterPopulator::aspectRatioFitterData);
}

} // namespace Kestrune::Ui
