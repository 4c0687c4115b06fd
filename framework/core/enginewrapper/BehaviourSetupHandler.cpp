#include "framework/core/enginewrapper/BehaviourSetupHandler.h"

#include "engine/lang/Exception.h"
#include "engine/lang/Type.h"

namespace Kestrune::EngineWrapper {

void BehaviourSetupHandler::RegisterSetup(const Engine::Ref<IInitialiser>&, const Engine::Type& setupType) {
    if (setupCount != 0) throw Engine::InvalidOperationException("Cannot call Setup() more than once for " + setupType.Name() + ".");
    type = &setupType;
    setupCount = 1;
}

void BehaviourSetupHandler::UnregisterSetup() {
    if (setupCount != 1) throw Engine::InvalidOperationException("Cannot call Shutdown() while not initialised");
    type = nullptr;
    setupCount = 0;
}

void BehaviourSetupHandler::Validate(const std::string& objectName) const {
    if (!enableValidation || setupCount != 0) return;
    // Nothing is recorded before setup, so the class name is empty here.
    const std::string typeName = type != nullptr ? type->Name() : std::string();
    throw Engine::InvalidOperationException("Setup() hasn't been called for " + typeName + " with name " + objectName + ".");
}

} // namespace Kestrune::EngineWrapper
