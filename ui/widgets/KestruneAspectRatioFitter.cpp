#include "ui/widgets/KestruneAspectRatioFitter.h"

#include "engine/lang/Registry.h"
#include "ui/widgets/ScreenOrientationHelper.h"

namespace Kestrune::Ui {

void KestruneAspectRatioFitter::EnableStep() {
    // Written as a data file would write it: an unusable authored ratio must not stop the enable.
    if (mode == Mode::Orientation) m_AspectRatio = ScreenIsLandscape() ? landscapeAspectRatio : portraitAspectRatio;
    AspectRatioFitter::EnableStep();
}

void KestruneAspectRatioFitter::Reflect(Engine::TypeBuilder<KestruneAspectRatioFitter>& builder) {
    builder.Field("mode", &KestruneAspectRatioFitter::mode);
    builder.Field("portraitAspectRatio", &KestruneAspectRatioFitter::portraitAspectRatio);
    builder.Field("landscapeAspectRatio", &KestruneAspectRatioFitter::landscapeAspectRatio);
}

} // namespace Kestrune::Ui
