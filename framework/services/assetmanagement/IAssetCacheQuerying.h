#pragma once
// Typed queries of cached assets. The lookups are virtual and type-erased; the typed forms build on
// them: a name that is not cached is a KeyNotFoundException for GetAsset and false for TryGetAsset,
// a cached null reads as null, and an asset of another type is an InvalidCastException.

#include <string>

#include "engine/lang/Exception.h"
#include "engine/object/Object.h"
#include "engine/object/Ref.h"
#include "engine/object/SceneObject.h"

namespace Kestrune::AssetManagement {

/// See the top of this header.
class IAssetCacheQuerying {
public:
    virtual ~IAssetCacheQuerying() = default;

    virtual bool Contains(const std::string& assetName) const = 0;
    /// The cached object; KeyNotFoundException when the name is not cached.
    virtual Engine::Ref<Engine::Object> GetAssetObject(const std::string& assetName) const = 0;
    /// False for an empty name or one that is not cached.
    virtual bool TryGetAssetObject(const std::string& assetName, Engine::Ref<Engine::Object>& asset) const = 0;

    template <typename TAsset>
    Engine::Ref<TAsset> GetAsset(const std::string& assetName) const {
        return Cast<TAsset>(GetAssetObject(assetName));
    }
    template <typename TAsset>
    bool TryGetAsset(const std::string& assetName, Engine::Ref<TAsset>& asset) const {
        asset = Engine::Ref<TAsset>();
        Engine::Ref<Engine::Object> object;
        if (assetName.empty() || !TryGetAssetObject(assetName, object)) return false;
        asset = Cast<TAsset>(object);
        return true;
    }
    /// The component of the cached scene object; NullReferenceException for a cached null.
    template <typename TComponent>
    Engine::Ref<TComponent> GetComponent(const std::string& assetName) const {
        return ComponentOf<TComponent>(GetAsset<Engine::SceneObject>(assetName));
    }
    /// False for an empty name or when no scene object is cached under it; otherwise the component
    /// (which may be absent) and true.
    template <typename TComponent>
    bool TryGetComponent(const std::string& assetName, Engine::Ref<TComponent>& component) const {
        component = Engine::Ref<TComponent>();
        Engine::Ref<Engine::SceneObject> sceneObject;
        if (assetName.empty() || !TryGetAsset<Engine::SceneObject>(assetName, sceneObject)) return false;
        component = ComponentOf<TComponent>(sceneObject);
        return true;
    }

private:
    template <typename TAsset>
    static Engine::Ref<TAsset> Cast(const Engine::Ref<Engine::Object>& object) {
        if (!object) return Engine::Ref<TAsset>();
        Engine::Ref<TAsset> typed = object.template As<TAsset>();
        if (!typed) throw Engine::InvalidCastException();
        return typed;
    }
    template <typename TComponent>
    static Engine::Ref<TComponent> ComponentOf(const Engine::Ref<Engine::SceneObject>& sceneObject) {
        if (!sceneObject) throw Engine::NullReferenceException();
        return sceneObject->template GetComponent<TComponent>();
    }
};

} // namespace Kestrune::AssetManagement
