#pragma once
// Engine components in per-class block pools (BlockPool). MakePooled places the object in the pool
// of its class and gives the shared pointer a deleter that returns the block, and PoolAllocator,
// rebound by the shared pointer, draws the control block from a pool of its own; ownership stays
// what it is for every engine object: the object table holds the shared pointer, Refs observe, the
// end of the frame frees. The allocator sends anything but single objects to the general heap.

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

/// Ends a pooled object and returns its block (the deleter of MakePooled's shared pointers).
template <typename T>
struct PoolDeleter {
    void operator()(T* object) const noexcept {
        object->~T();
        PoolOf<T>().Free(object);
    }
};

/// A new T, default-constructed, in the pool of its class. The object has its block to itself
/// (the shared pointer's control block comes from a pool of its own), so objects of one class sit
/// at a stride of their own size and a frame's pass touches only their lines.
template <typename T>
std::shared_ptr<T> MakePooled() {
    BlockPool& pool = PoolOf<T>();
    void* block = pool.Allocate();
    T* object;
    try {
        object = ::new (block) T();
    } catch (...) {
        pool.Free(block);
        throw;
    }
    // Should the control block fail to allocate, the constructor hands the object to the deleter.
    return std::shared_ptr<T>(object, PoolDeleter<T>(), PoolAllocator<T>());
}

} // namespace Engine::Detail
