#include "engine/object/BlockPool.h"

#include <algorithm>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define ENGINE_POOL_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define ENGINE_POOL_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define ENGINE_POOL_POISON(address, size) ((void)(address), (void)(size))
#define ENGINE_POOL_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace Engine::Detail {

namespace {

// Chunks grow from 16 blocks up to about this many bytes; past it every chunk has the same size.
constexpr std::size_t kLargestChunkBytes = 64 * 1024;
// Chunks start on a pair of cache lines (the unit that processors fetch together), so blocks whose
// size is a multiple of one line never straddle more lines than they must.
constexpr std::size_t kChunkAlignment = 128;

} // namespace

BlockPool::BlockPool(std::size_t blockSize, std::size_t alignment)
    : chunkAlignment_(std::max({alignment, alignof(FreeBlock), kChunkAlignment})) {
    const std::size_t blockAlignment = std::max(alignment, alignof(FreeBlock));
    const std::size_t size = std::max(blockSize, sizeof(FreeBlock));
    blockSize_ = (size + blockAlignment - 1) / blockAlignment * blockAlignment;
}

BlockPool::~BlockPool() {
    for (const Chunk& chunk : chunks_) {
        ENGINE_POOL_UNPOISON(chunk.memory, chunk.bytes);
        ::operator delete(chunk.memory, std::align_val_t(chunkAlignment_));
    }
}

void BlockPool::AddChunk() {
    const std::size_t blocks = nextChunkBlocks_;
    const std::size_t bytes = blocks * blockSize_;
    auto* memory = static_cast<unsigned char*>(::operator new(bytes, std::align_val_t(chunkAlignment_)));
    chunks_.push_back(Chunk{memory, bytes});
    ENGINE_POOL_POISON(memory, bytes);
    bump_ = memory;
    bumpEnd_ = memory + bytes;
    capacity_ += blocks;
    if (nextChunkBlocks_ * 2 * blockSize_ <= kLargestChunkBytes) nextChunkBlocks_ *= 2;
}

void* BlockPool::Allocate() {
    void* block;
    if (free_ != nullptr) {
        block = free_;
        ENGINE_POOL_UNPOISON(block, blockSize_);
        free_ = free_->next;
    } else {
        // Reserve the chunk's place first, so a failing allocation leaves the pool as it was.
        if (bump_ == bumpEnd_) {
            chunks_.reserve(chunks_.size() + 1);
            AddChunk();
        }
        block = bump_;
        bump_ += blockSize_;
        ENGINE_POOL_UNPOISON(block, blockSize_);
    }
    ++live_;
    return block;
}

void BlockPool::Free(void* block) noexcept {
    auto* freed = static_cast<FreeBlock*>(block);
    freed->next = free_;
    free_ = freed;
    ENGINE_POOL_POISON(block, blockSize_);
    --live_;
    if (retired_ && live_ == 0) delete this;
}

void BlockPool::Retire() noexcept {
    retired_ = true;
    if (live_ == 0) delete this;
}

} // namespace Engine::Detail
