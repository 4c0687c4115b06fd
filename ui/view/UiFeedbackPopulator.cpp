#include "ui/view/UiFeedbackPopulator.h"

#include "engine/lang/Registry.h"
#include "framework/core/execution/UpdateType.h"

namespace Kestrune::Ui {

void UiFeedbackPopulator::RegisterForUpdate() {
    if (!IsRegisteredForUpdate(Execution::UpdateType::Update)) RegisterForUpdate(Execution::UpdateType::Update);
    if (!IsRegisteredForUpdate(Execution::UpdateType::LateUpdate)) RegisterForUpdate(Execution::UpdateType::LateUpdate);
}

void UiFeedbackPopulator::UnregisterForUpdate() {
    if (IsRegisteredForUpdate(Execution::UpdateType::Update)) UnregisterForUpdate(Execution::UpdateType::Update);
    if (IsRegisteredForUpdate(Execution::UpdateType::LateUpdate)) UnregisterForUpdate(Execution::UpdateType::LateUpdate);
}

Execution::UpdateState UiFeedbackPopulator::OnLateUpdate() {
    Feedback();
    return Execution::UpdateState::Updating;
}

void UiFeedbackPopulator::EnableStep() {
    UiPopulator::EnableStep();
    if (WasSetup()) Feedback();
}

} // namespace Kestrune::Ui
