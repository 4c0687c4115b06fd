/*
 * Forwards each view report and each state assignment to its event, raising it only when the event
 * tests true.
 */
#include "ui/data/UiDataStorageNodeSelector.h"

namespace Kestrune::Ui {

void UiDataStorageNodeSelector::OnStateStarted(const std::string& state) {
    if (stateStartedAction) stateStartedAction.Raise(state);
}

void UiDataStorageNodeSelector::OnStateComplete(const std::string& state) {
    if (stateCompleteAction) stateCompleteAction.Raise(state);
}

void UiDataStorageNodeSelector::OnStateChangeStarted(const std::string& state) {
    if (StateChangeHasStarted) StateChangeHasStarted.Raise(state);
}

void UiDataStorageNodeSelector::OnStateChangeEnded(const std::string& state) {
    if (StateChangeHasEnded) StateChangeHasEnded.Raise(state);
}

void UiDataStorageNodeSelector::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNode::RemapReferences(map);
    // The loop variable is a reference, so each remapped node replaces the old one in place and
    // the list keeps its length and order.
    for (Engine::Ref<UiDataStorageNode>& reference : referenceList) reference = map.Remap(reference);
}

void UiDataStorageNodeSelector::StateSet() const {
    if (stateSetAction) stateSetAction.Raise();
}

} // namespace Kestrune::Ui
