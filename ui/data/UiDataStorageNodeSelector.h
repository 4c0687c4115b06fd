#pragma once
// A selector publishes one state of a UI element as a string. Code sets the state; the selector
// views map each state string to a visual and report back, through the four transition hooks,
// when a transition starts and ends. The selector keeps no record of those reports.

#include <string>
#include <vector>

#include "engine/lang/Attribute.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNode.h"

namespace Kestrune::Ui {

/// The base of every selector node (see the top of this header).
class UiDataStorageNodeSelector : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeSelector, UiDataStorageNode)

public:
    /// Marks a string field that holds a state name, for the authoring tools.
    class StateAttribute final : public Engine::Attribute {
        ENGINE_REFLECTED(StateAttribute, Engine::Attribute)
    };

    /// Every state name.
    virtual const std::vector<std::string>& StateStringList() const = 0;
    /// The current state's name.
    virtual const std::string& CurrentStateString() const = 0;
    virtual void SetCurrentStateString(const std::string& state) = 0;
    /// A view began the transition to `state` (raises stateStartedAction).
    virtual void OnStateStarted(const std::string& state);
    /// A view finished the transition to `state` (raises stateCompleteAction).
    virtual void OnStateComplete(const std::string& state);
    /// Raises StateChangeHasStarted.
    virtual void OnStateChangeStarted(const std::string& state);
    /// Raises StateChangeHasEnded.
    virtual void OnStateChangeEnded(const std::string& state);
    /// The base remapping, then every entry of referenceList.
    void RemapReferences(const ReferenceMap& map) override;

    /// Raises stateSetAction: code has assigned a state.
    void StateSet() const;

    Engine::Event<> stateSetAction;
    Engine::Event<const std::string&> stateStartedAction;
    Engine::Event<const std::string&> stateCompleteAction;
    Engine::Event<const std::string&> StateChangeHasStarted;
    Engine::Event<const std::string&> StateChangeHasEnded;
    /// Nodes the selector's views use per state.
    std::vector<Engine::Ref<UiDataStorageNode>> referenceList;

protected:
    UiDataStorageNodeSelector() = default;

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelector>& builder) {
        builder.Field("referenceList", &UiDataStorageNodeSelector::referenceList);
    }
};

} // namespace Kestrune::Ui
