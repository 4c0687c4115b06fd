#pragma once
// The allocator that puts engine components into per-class block pools (BlockPool). Used through
// std::allocate_shared, it is rebound to the shared pointer's control block with the object inside
// it, so each component class gets its own pool of blocks of exactly that size, and ownership stays
// what it is for every engine object: the object table holds the shared pointer, Refs observe, the
// end of the frame frees. Anything but single objects goes to the general heap.

#include <cstddef>
#include <memory>
#include <new>

#include "engine/object/BlockPool.h"

namespace Engine::Detail {

/// The pool of blocks for objects of type T (created on first use, retired at exit).
template <typename T>
BlockPool& PoolOf() {
    // The pointer outlives the retirer: blocks freed after it ran still find their pool.
    static BlockPool* const pool = new BlockPool(sizeof(T), alignof(T));
    static const struct Retirer {
        ~Retirer() { pool->Retire(); }
    } retirer;
    static_cast<void>(retirer);
    return *pool;
}

/// A stateless allocator drawing single objects from PoolOf<T>().
template <typename T>
class PoolAllocator {
public:
    using value_type = T;

    PoolAllocator() noexcept = default;
    template <typename U>
    PoolAllocator(const PoolAllocator<U>&) noexcept {}

    T* allocate(std::size_t count) {
        if (count == 1) return static_cast<T*>(PoolOf<T>().Allocate());
        return static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t(alignof(T))));
    }
    void deallocate(T* object, std::size_t count) noexcept {
        if (count == 1) PoolOf<T>().Free(object);
        else ::operator delete(object, std::align_val_t(alignof(T)));
    }

    template <typename U>
    bool operator==(const PoolAllocator<U>&) const noexcept {
        return true;
    }
};

/// A new T, default-constructed, in the pool of its class.
template <typename T>
std::shared_ptr<T> MakePooled() {
    return std::allocate_shared<T>(PoolAllocator<T>());
}

} // namespace Engine::Detail
