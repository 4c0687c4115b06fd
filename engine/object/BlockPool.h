#pragma once
// Fixed-size blocks for the objects of one class, carved from chunks in order, so that objects made
// one after another (the behaviours of a scene) lie side by side in memory and a frame's pass over
// them streams through a few cache lines per object instead of chasing the general heap. A freed
// block goes on a free list and is the next one handed out; chunks stay until the pool retires.
//
// A pool lives as long as the program. At exit it retires: it frees its chunks then, or, when
// objects are still out (the object table empties later), with the last block that comes back.
// Under AddressSanitizer free blocks are poisoned, so a use after destruction or a double free is
// still reported. Main thread only, as the engine's objects are.

#include <cstddef>
#include <vector>

namespace Engine::Detail {

/// A pool of equal blocks (see the top of this header).
class BlockPool {
public:
    BlockPool(std::size_t blockSize, std::size_t alignment);
    BlockPool(const BlockPool&) = delete;
    BlockPool& operator=(const BlockPool&) = delete;

    /// A block of the pool's size and alignment (std::bad_alloc when memory runs out).
    void* Allocate();
    /// Returns a block that Allocate handed out.
    void Free(void* block) noexcept;
    /// The pool is no longer needed: it deletes itself now, or once its last block is freed.
    void Retire() noexcept;

    /// The blocks handed out and not yet freed.
    std::size_t LiveBlocks() const noexcept { return live_; }
    /// The blocks the chunks hold in all.
    std::size_t Capacity() const noexcept { return capacity_; }

private:
    struct FreeBlock {
        FreeBlock* next;
    };
    struct Chunk {
        unsigned char* memory;
        std::size_t bytes;
    };

    ~BlockPool();
    void AddChunk();

    std::size_t blockSize_;
    std::size_t chunkAlignment_;
    std::vector<Chunk> chunks_;
    unsigned char* bump_ = nullptr;
    unsigned char* bumpEnd_ = nullptr;
    FreeBlock* free_ = nullptr;
    std::size_t live_ = 0;
    std::size_t capacity_ = 0;
    std::size_t nextChunkBlocks_ = 16;
    bool retired_ = false;
};

} // namespace Engine::Detail
