#include "engine/object/DataObject.h"

#include <algorithm>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/runtime/EngineError.h"

namespace Engine {

namespace {

// Live data objects in creation order. A destroyed one leaves a hole, and the holes are closed
// once they are the larger part, so creating and destroying many short-lived objects stays cheap.
std::vector<DataObject*> liveDataObjects;
std::size_t liveHoles = 0;

} // namespace

void DataObject::Enter(std::shared_ptr<DataObject> instance, bool enable) {
    DataObject* raw = instance.get();
    Detail::ObjectTable::Add(std::move(instance));
    raw->liveIndex_ = liveDataObjects.size();
    liveDataObjects.push_back(raw);
    if (enable) raw->Enable();
}

std::shared_ptr<DataObject> DataObject::Make(const Type& type) {
    if (!TypeOf<DataObject>().IsAssignableFrom(type))
        throw ArgumentException("The type '" + type.FullName() + "' is not a data object class.", "type");
    if (type.IsAbstract() || !type.HasFactory())
        throw ArgumentException("The data object class '" + type.FullName() + "' cannot be created.", "type");
    Value made = type.CreateInstance();
    auto instance = std::dynamic_pointer_cast<DataObject>(std::static_pointer_cast<Reflected>(made.SharedObject()));
    if (!instance) throw ArgumentException("The type '" + type.FullName() + "' did not make a data object.", "type");
    return instance;
}

Ref<DataObject> DataObject::CreateInstance(const Type& type) {
    std::shared_ptr<DataObject> instance = Make(type);
    DataObject* raw = instance.get();
    Enter(std::move(instance), true);
    return Ref<DataObject>(raw);
}

Ref<DataObject> DataObject::CreateForLoading(const Type& type) {
    std::shared_ptr<DataObject> instance = Make(type);
    DataObject* raw = instance.get();
    Enter(std::move(instance), false);
    return Ref<DataObject>(raw);
}

void DataObject::FinishLoading(const Ref<DataObject>& dataObject) {
    if (DataObject* instance = dataObject.TryGet()) instance->Enable();
}

void DataObject::Enable() {
    if (enableDone_ || destroying_) return;
    enableDone_ = true;
    enabled_ = true;
    Detail::Guarded(this, "EnableStep", [this] { EnableStep(); });
}

void DataObject::DestroyNow() {
    destroying_ = true;
    if (enabled_) {
        enabled_ = false;
        Detail::Guarded(this, "DisableStep", [this] { DisableStep(); });
    }
    Detail::Guarded(this, "DestructionStep", [this] { DestructionStep(); });
    if (liveIndex_ < liveDataObjects.size() && liveDataObjects[liveIndex_] == this) {
        liveDataObjects[liveIndex_] = nullptr;
        if (++liveHoles > liveDataObjects.size() / 2) {
            std::erase(liveDataObjects, nullptr);
            for (std::size_t i = 0; i < liveDataObjects.size(); ++i) liveDataObjects[i]->liveIndex_ = i;
            liveHoles = 0;
        }
    }
    Detail::ObjectTable::Kill(*this);
}

void DataObject::CollectLive(std::vector<Object*>& out) {
    for (DataObject* live : liveDataObjects)
        if (live) out.push_back(live);
}

void DataObject::ResetAll() {
    liveDataObjects.clear();
    liveHoles = 0;
}

} // namespace Engine
