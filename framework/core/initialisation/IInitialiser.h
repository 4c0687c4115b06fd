#pragma once

#include <type_traits>
#include <typeindex>
#include <typeinfo>

#include "engine/object/Ref.h"
#include "framework/core/managers/BaseManager.h"

namespace Kestrune {

/// Where components find the scene's managers: by the exact type a manager was acquired under
/// (no search by base class).
class IInitialiser {
public:
    virtual ~IInitialiser() = default;

    /// The manager acquired under exactly TManager, or empty.
    template <typename TManager>
    Engine::Ref<TManager> GetManager() const {
        static_assert(std::is_base_of_v<BaseManager, TManager>, "managers derive from BaseManager");
        return GetManagerOfType(typeid(TManager)).template As<TManager>();
    }
    /// True and the manager when one was acquired under exactly TManager; otherwise false and empty.
    template <typename TManager>
    bool TryGetManager(Engine::Ref<TManager>& manager) const {
        manager = GetManager<TManager>();
        return static_cast<bool>(manager);
    }

    /// The type-erased lookup behind GetManager and TryGetManager.
    virtual Engine::Ref<BaseManager> GetManagerOfType(std::type_index managerType) const = 0;
};

} // namespace Kestrune
