#pragma once
// A per-frame populator that also hands recorded input to its node once per frame, in the pass
// after all regular updates (Feedback), so node actions run at one point of the frame, after the
// views have been refreshed.

#include "framework/core/execution/UpdateState.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// A populator with an after-frame hand-over (see the top of this header).
class UiFeedbackPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiFeedbackPopulator, UiPopulator)

public:
    /// Hands what was recorded since the last call to the node.
    virtual void Feedback() = 0;

    /// Registers the every-frame and the after-every-frame call.
    void RegisterForUpdate() override;
    /// Removes both calls.
    void UnregisterForUpdate() override;
    using UiPopulator::RegisterForUpdate;
    using UiPopulator::UnregisterForUpdate;

    /// The after-frame call: Feedback.
    Execution::UpdateState OnLateUpdate() override;

protected:
    UiFeedbackPopulator() = default;

    /// The base's enable step, then one Feedback once set up.
    void EnableStep() override;

private:
    static void Reflect(Engine::TypeBuilder<UiFeedbackPopulator>& builder) { static_cast<void>(builder); }
};

} // namespace Kestrune::Ui
