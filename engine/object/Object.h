#pragma once
// The root of every engine object: scene objects, components and data objects. The engine owns
// them (Detail::ObjectTable holds the owning pointers); code keeps them through Ref<T>, which reads
// as null once the engine has destroyed the object.
//
// Destruction. Destroy(obj) marks the object and the frame loop destroys it at the end of the
// frame (after the end-of-frame routines); until then it stays fully usable and its Refs stay
// live. DestroyImmediate(obj) destroys it at once. Destroying runs the disable and destruction
// steps, then ends the object's identity (its Refs read as null and dereferencing them throws
// NullReferenceException); its memory is freed later, at the end of a frame, so a step that
// destroyed its own object can still return safely. Destroying null or an already destroyed
// object does nothing.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/ObjectTable.h"

namespace Engine {

class Type;
template <typename T>
class Ref;

/// Root of the engine's objects (scene objects, components, data objects).
class Object : public Reflected {
    ENGINE_REFLECTED(Object, Reflected)
    static void Reflect(::Engine::TypeBuilder<Object>& builder);

public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    ~Object() override;

    /// The object's name (a component's name is its scene object's name).
    virtual std::string name() const = 0;
    virtual void SetName(std::string name) = 0;
    /// A number unique among the objects of this run.
    std::int32_t GetInstanceID() const { return instanceId_; }
    /// Whether the engine has destroyed the object (its Refs read as null).
    bool IsDestroyed() const noexcept { return !Detail::ObjectTable::IsLive(identity_.slot, identity_.generation); }
    /// "name (Full.Type.Name)".
    std::string ToString() const override;

    /// Destroys the object at the end of the current frame (see the top of this header).
    static void Destroy(Object* object);
    template <typename T>
    static void Destroy(const Ref<T>& object) {
        Destroy(static_cast<Object*>(object.TryGetObject()));
    }
    /// Destroys the object now: disable and destruction steps run before this returns.
    static void DestroyImmediate(Object* object);
    template <typename T>
    static void DestroyImmediate(const Ref<T>& object) {
        DestroyImmediate(static_cast<Object*>(object.TryGetObject()));
    }
    /// Moves a root scene object (or the scene object of a component on one), with its descendants,
    /// into the scene kept across scene loads. ArgumentException for an object below the root;
    /// nothing for null or a data object.
    static void DontDestroyOnLoad(Object* object);
    template <typename T>
    static void DontDestroyOnLoad(const Ref<T>& object) {
        DontDestroyOnLoad(static_cast<Object*>(object.TryGetObject()));
    }

    /// Every live object that is a T: components and scene objects of the loaded scenes (and of the
    /// kept-across-loads scene) in hierarchy order, only on active objects unless `includeInactive`;
    /// then data objects in creation order.
    template <typename T>
    static std::vector<Ref<T>> FindObjectsOfType(bool includeInactive = false);
    /// The same by registry type (derived classes and implemented interfaces count).
    static std::vector<Ref<Object>> FindObjectsOfType(const Type& type, bool includeInactive = false);

protected:
    Object();

private:
    friend class Detail::ObjectTable;
    friend Detail::ObjectIdentity IdentityOf(const Object& object) noexcept;
    template <typename>
    friend class Ref;
    friend class SceneObject;
    friend class Component;
    friend class Behaviour;
    friend class Transform;
    friend class DataObject;
    friend class SceneRegistry;
    friend void Detail::RunDeferredDestructions();

    /// Runs the object's destruction (steps included) now; called once.
    virtual void DestroyNow() = 0;
    /// Object::Destroy has queued the object.
    bool destroyQueued_ = false;
    /// The destruction is running (steps included) or done.
    bool destroying_ = false;

    std::int32_t instanceId_;
    Detail::ObjectIdentity identity_;

    // Every live object that FindObjectsOfType can see, in its order.
    static std::vector<Object*> CollectLiveObjects(bool includeInactive);
};

/// The identity a Ref keeps of an object.
inline Detail::ObjectIdentity IdentityOf(const Object& object) noexcept { return object.identity_; }

template <typename T>
std::vector<Ref<T>> Object::FindObjectsOfType(bool includeInactive) {
    std::vector<Ref<T>> found;
    for (Object* object : CollectLiveObjects(includeInactive))
        if (T* typed = dynamic_cast<T*>(object)) found.emplace_back(typed);
    return found;
}

} // namespace Engine

#include "engine/object/Ref.h"
