/*
 * Stamps the time on entry and measures from that stamp on demand.
 */
#include "framework/core/statemanagement/BaseState.h"

#include "framework/core/reflection/TypeHelper.h"

namespace Kestrune::StateManagement {

// An override that skips this leaves timeInState counting from an older stamp.
void BaseState::Enter() { stateEntryTime = Timing::MonotonicTime::now(); }

Engine::TimeSpan BaseState::timeInState() const { return Timing::MonotonicTime::TimeUntilNow(stateEntryTime); }

std::string BaseState::ToString() const { return TypeHelper::GetDebugString(*this); }

} // namespace Kestrune::StateManagement
