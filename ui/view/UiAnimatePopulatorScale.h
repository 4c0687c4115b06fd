#pragma once
// Scales its object by the curve's value at the animate node's time, clamped to 0..1, from the
// scale it had when the view was initialised: an element grows up to its authored size, never past.

#include "engine/lang/Reflected.h"
#include "engine/math/Vector3.h"
#include "ui/view/UiAnimatePopulator.h"

namespace Kestrune::Ui {

/// The curve's value as a share of the initial scale (see the top of this header).
class UiAnimatePopulatorScale : public UiAnimatePopulatorCurve {
    ENGINE_COMPONENT(UiAnimatePopulatorScale, UiAnimatePopulatorCurve)

public:
    /// The local scale at initialisation.
    Engine::Vector3 initialScale{1.0f, 1.0f, 1.0f};

    void Initialise() override;
    void RefreshAnimate() override;

private:
    static void Reflect(Engine::TypeBuilder<UiAnimatePopulatorScale>& builder);
};

} // namespace Kestrune::Ui
