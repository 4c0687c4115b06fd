#pragma once

#include <string>

#include "engine/object/Ref.h"
#include "framework/core/initialisation/IInitialiser.h"

namespace Engine {
class Type;
template <typename>
class TypeBuilder;
} // namespace Engine

namespace Kestrune::EngineWrapper {

/// Embedded in a behaviour to keep its setup and shutdown steps in pairs, each at most once.
struct BehaviourSetupHandler {
    static void Reflect(Engine::TypeBuilder<BehaviourSetupHandler>& builder);

    /// Whether Validate checks anything.
    static inline bool enableValidation = true;

    /// The class recorded at setup; null before.
    const Engine::Type* type = nullptr;
    /// 1 between setup and shutdown, else 0.
    int setupCount = 0;

    /// Records the setup of `setupType`. InvalidOperationException ("Cannot call Setup() more than
    /// once for <name>.") when already set up. The initialiser is not used.
    void RegisterSetup(const Engine::Ref<IInitialiser>& initialiser, const Engine::Type& setupType);
    /// Records the shutdown. InvalidOperationException ("Cannot call Shutdown() while not
    /// initialised") when not set up.
    void UnregisterSetup();
    /// InvalidOperationException ("Setup() hasn't been called for <name> with name <objectName>.")
    /// when validation is on and the setup has not been recorded.
    void Validate(const std::string& objectName) const;
};

} // namespace Kestrune::EngineWrapper
