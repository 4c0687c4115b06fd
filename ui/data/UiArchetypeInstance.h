#pragma once
// The hook on an object-template instance through which template-specific code reaches the node
// that shows it: the binding stores the node and then runs OnInitialise. Only what the
// object-template binding needs so far; the view binding completes the component.

#include <string>

#include "engine/lang/Reflected.h"
#include "engine/lang/Registry.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Kestrune::Ui {

class UiDataStorageNodeArchetype;
class UiManager;

/// The instance component on a template's root (see the top of this header).
class UiArchetypeInstance : public Engine::Behaviour {
    ENGINE_COMPONENT(UiArchetypeInstance, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<UiArchetypeInstance>& builder);

public:
    /// Stores the node, then OnInitialise.
    void Initialise(const Engine::Ref<UiDataStorageNodeArchetype>& node);
    /// Runs once the node is stored; empty here.
    virtual void OnInitialise() {}
    /// The node's UI manager; null without a node or while its asset is not initialised.
    Engine::Ref<UiManager> Manager() const;
    /// The manager's real epoch seconds; InvalidOperationException without a manager.
    double RealEpochSeconds() const;
    /// The node's Format; InvalidOperationException without a node.
    std::string Format(const std::string& text) const;

    /// The node that shows this instance.
    Engine::Ref<UiDataStorageNodeArchetype> data;
};

} // namespace Kestrune::Ui
