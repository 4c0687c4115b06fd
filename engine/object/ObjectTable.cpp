#include "engine/object/ObjectTable.h"

#include <utility>

#include "engine/lang/Registry.h"
#include "engine/object/Object.h"

namespace Engine::Detail {

namespace {

std::string TypeNameOf(const Object& object) {
    if (const Type* type = FindTypeOf(typeid(object))) return type->Name();
    std::string name = CppTypeName(typeid(object));
    if (name.find('<') == std::string::npos) {
        const std::size_t colon = name.rfind("::");
        if (colon != std::string::npos) name.erase(0, colon + 2);
    }
    return name;
}

} // namespace

void ObjectTable::Add(std::shared_ptr<Object> object) {
    std::uint32_t slot;
    if (!freeSlots_.empty()) {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
        generations_.push_back(1);
    }
    Object* raw = object.get();
    slots_[slot].object = raw;
    slots_[slot].owner = std::move(object);
    raw->identity_ = ObjectIdentity{slot, generations_[slot]};
    ++liveCount_;
}

void ObjectTable::Kill(Object& object) {
    const ObjectIdentity identity = object.identity_;
    if (!IsLive(identity.slot, identity.generation)) return;
    Slot& slot = slots_[identity.slot];
    std::uint32_t next = identity.generation + 1;
    if (next == 0) next = 1;
    generations_[identity.slot] = next;
    slot.deadGeneration = identity.generation;
    slot.deadTypeName = TypeNameOf(object);
    slot.object = nullptr;
    graveyard_.push_back(std::move(slot.owner));
    freeSlots_.push_back(identity.slot);
    --liveCount_;
}

Object* ObjectTable::Find(ObjectIdentity identity) noexcept {
    if (!IsLive(identity.slot, identity.generation)) return nullptr;
    return slots_[identity.slot].object;
}

std::string ObjectTable::DeadTypeName(ObjectIdentity identity) {
    if (identity.generation == 0 || identity.slot >= slots_.size()) return {};
    const Slot& slot = slots_[identity.slot];
    return slot.deadGeneration == identity.generation ? slot.deadTypeName : std::string();
}

void ObjectTable::FreeDestroyed() {
    // Destructors run outside the table's vectors; they cannot reach the table (their objects are dead).
    while (!graveyard_.empty()) {
        std::vector<std::shared_ptr<Object>> freed = std::exchange(graveyard_, {});
        freed.clear();
    }
}

void ObjectTable::KillAll() {
    for (std::uint32_t slot = 0; slot < slots_.size(); ++slot)
        if (Object* object = slots_[slot].object) Kill(*object);
    FreeDestroyed();
}

} // namespace Engine::Detail
