#pragma once
// The table of every live engine object: the engine's owning pointers and the identities that
// Ref<T> checks. An object occupies one slot; its identity is (slot, generation). Killing an object
// bumps the slot's generation at once, so every Ref to it reads as dead from then on, and moves the
// owning pointer to a graveyard that the frame loop empties at a point where no step of the object
// can be on the stack. A freed slot is reused with its new generation, so an old identity never
// comes back to life. Main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Engine {

class Object;

namespace Detail {

/// The identity of an engine object as a Ref keeps it; generation 0 is never live.
struct ObjectIdentity {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

/// The live objects and their identities (see the top of this header).
class ObjectTable {
public:
    /// Whether the identity names a live object. Inline: every Ref test goes through here.
    static bool IsLive(std::uint32_t slot, std::uint32_t generation) noexcept {
        return generation != 0 && slot < generations_.size() && generations_[slot] == generation;
    }

    /// Enters a new object: the table owns it from now on and the object learns its identity.
    static void Add(std::shared_ptr<Object> object);
    /// Ends the object's identity (its Refs read as dead) and keeps its memory until FreeDestroyed().
    /// Remembers its type name for the messages of dead Refs. Nothing happens for a dead object.
    static void Kill(Object& object);
    /// The live object of an identity, or null.
    static Object* Find(ObjectIdentity identity) noexcept;
    /// The type name an object had when it was killed, or empty when the slot has been reused since.
    static std::string DeadTypeName(ObjectIdentity identity);

    /// Frees the memory of killed objects. Call only where no step of theirs can be running.
    static void FreeDestroyed();
    /// Kills every live object without running any step and frees everything (engine reset).
    static void KillAll();
    /// The number of live objects.
    static std::size_t LiveCount() noexcept { return liveCount_; }

private:
    struct Slot {
        Object* object = nullptr;
        std::shared_ptr<Object> owner;
        std::uint32_t deadGeneration = 0;
        std::string deadTypeName;
    };

    // Generations apart from the slots so that IsLive touches one dense array.
    static inline std::vector<std::uint32_t> generations_;
    static inline std::vector<Slot> slots_;
    static inline std::vector<std::uint32_t> freeSlots_;
    static inline std::vector<std::shared_ptr<Object>> graveyard_;
    static inline std::size_t liveCount_ = 0;
};

/// Runs the destructions that Object::Destroy queued, and those that they queue in turn.
void RunDeferredDestructions();
/// Forgets the queued destructions (engine reset).
void DropDeferredDestructions();

} // namespace Detail
} // namespace Engine
