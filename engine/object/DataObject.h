#pragma once
// An engine data asset: an object of no scene, created by class at run time or loaded from a data
// file. Steps: enable when created (or, for a loaded one, once its fields are filled), disable when
// unloaded or destroyed, then destruction. Exceptions escaping a step are reported
// (Application::Errors()).

#include <memory>
#include <type_traits>
#include <vector>

#include "engine/object/Object.h"

namespace Engine {

/// Base of data assets (see the top of this header).
class DataObject : public Object {
    ENGINE_REFLECTED(DataObject, Object)

public:
    /// A new enabled instance of class T.
    template <typename T>
    static Ref<T> CreateInstance() {
        static_assert(std::is_base_of_v<DataObject, T> && !std::is_abstract_v<T>, "CreateInstance needs a concrete data object class");
        std::shared_ptr<T> instance = std::make_shared<T>();
        T* raw = instance.get();
        Enter(std::static_pointer_cast<DataObject>(std::move(instance)), true);
        return Ref<T>(raw);
    }
    /// A new enabled instance made by the registry type's factory. ArgumentException when the type
    /// is not a data object class or cannot be created.
    static Ref<DataObject> CreateInstance(const Type& type);
    /// For data-file readers: a new instance whose enable step waits for FinishLoading.
    static Ref<DataObject> CreateForLoading(const Type& type);
    /// For data-file readers: the fields are filled; runs the enable step (once).
    static void FinishLoading(const Ref<DataObject>& dataObject);

    /// Whether the enable step has run and the disable step not yet.
    bool IsEnabled() const { return enabled_; }

    std::string name() const override { return name_; }
    void SetName(std::string name) override { name_ = std::move(name); }

protected:
    DataObject() = default;

    /// Enable step: created and ready, or loaded.
    virtual void EnableStep() {}
    /// Disable step: unloaded or about to be destroyed.
    virtual void DisableStep() {}
    /// Destruction step: destroyed.
    virtual void DestructionStep() {}

private:
    friend class Object;
    friend class Application;

    static void Enter(std::shared_ptr<DataObject> instance, bool enable);
    static std::shared_ptr<DataObject> Make(const Type& type);
    static void CollectLive(std::vector<Object*>& out);
    /// Forgets every data object (engine reset; the object table frees them).
    static void ResetAll();
    void Enable();
    void DestroyNow() override;

    std::string name_;

    bool enabled_ = false;
    bool enableDone_ = false;
    /// The place in the live list, so that leaving it costs nothing per live object.
    std::size_t liveIndex_ = 0;
};

} // namespace Engine
