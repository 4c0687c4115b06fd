/*
 * Gives template code a way from a spawned instance to its node and on to the UI manager.
 * Everything goes through data, which Initialise sets before the hook runs, so an OnInitialise
 * override can already call the other methods.
 */
#include "ui/data/UiArchetypeInstance.h"

#include "engine/lang/Exception.h"
#include "ui/data/UiDataStorageNodeArchetype.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

void UiArchetypeInstance::Reflect(Engine::TypeBuilder<UiArchetypeInstance>& builder) { builder.Field("data", &UiArchetypeInstance::data); }

void UiArchetypeInstance::Initialise(const Engine::Ref<UiDataStorageNodeArchetype>& node) {
    data = node;
    OnInitialise();
}

Engine::Ref<UiManager> UiArchetypeInstance::Manager() const { return data ? data->Manager() : Engine::Ref<UiManager>(); }

// Manager answers null when there is none, but a time has no such empty answer, so this throws.
double UiArchetypeInstance::RealEpochSeconds() const {
    const Engine::Ref<UiManager> manager = Manager();
    if (!manager) throw Engine::InvalidOperationException("The object-template instance '" + name() + "' has no UI manager");
    return manager->RealEpochSeconds();
}

std::string UiArchetypeInstance::Format(const std::string& text) const {
    if (!data) throw Engine::InvalidOperationException("The object-template instance '" + name() + "' has no node");
    return data->Format(text);
}

} // namespace Kestrune::Ui
