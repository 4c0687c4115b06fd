#pragma once

#include <memory>

#include "engine/object/Ref.h"

namespace Kestrune {

class Initialiser;

/// The contract of objects owned by one manager: `IManaged<>` is what the manager keeps,
/// `IManaged<TManager>` what a manager of class TManager (a Manager) initialises and shuts down.
template <typename TManager = void>
class IManaged;

/// An object owned by a manager; disposing it ends its ownership. Managers keep a plain object
/// alive through the shared owner this base gives access to, so an implementer must not add an
/// enable_shared_from_this base of its own. An engine object they hold by Ref only: the engine
/// owns it, and its shared owner is never taken from here.
template <>
class IManaged<void> : public std::enable_shared_from_this<IManaged<void>> {
public:
    virtual ~IManaged() = default;

    /// The owner's initialiser, or empty.
    virtual Engine::Ref<Kestrune::Initialiser> Initialiser() const = 0;
    /// Ends the object's part in its manager (registrations, wrapper, owner).
    virtual void Dispose() = 0;
};

/// An object owned by a manager of class TManager.
template <typename TManager>
class IManaged : public IManaged<> {
public:
    /// The owner, or empty before OnInitialise, after OnShutdown and once the engine destroyed it.
    virtual Engine::Ref<TManager> Manager() const = 0;
    /// Called by the manager that registers the object; records it as the owner.
    virtual void OnInitialise(TManager* ownerManager) = 0;
    /// Ends the object's registrations and forgets the owner.
    virtual void OnShutdown() = 0;
};

} // namespace Kestrune
