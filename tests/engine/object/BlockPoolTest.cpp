#include "engine/object/BlockPool.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <vector>

namespace {

using Engine::Detail::BlockPool;

std::uintptr_t Address(const void* block) { return reinterpret_cast<std::uintptr_t>(block); }

struct PoolCase {
    const char* name;
    std::size_t size;
    std::size_t alignment;
    std::size_t stride;
};

class BlockPoolLayout : public ::testing::TestWithParam<PoolCase> {};

// Blocks are at least a pointer wide (the free list lives in them) and a multiple of the alignment.
const PoolCase kLayouts[] = {
    {"SmallerThanAPointer", 3, 1, sizeof(void*)},
    {"RoundedUpToItsAlignment", 40, 16, 48},
    {"ExactMultiple", 144, 16, 144},
    {"WideAlignment", 72, 64, 128},
};

TEST_P(BlockPoolLayout, BlocksOfOneChunkFollowEachOtherAtTheRoundedStride) {
    const PoolCase& row = GetParam();
    auto* pool = new BlockPool(row.size, row.alignment);
    std::vector<void*> blocks;
    for (int i = 0; i < 4; ++i) blocks.push_back(pool->Allocate());
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        EXPECT_EQ(Address(blocks[i]) % row.alignment, 0u) << i;
        if (i > 0) {
            EXPECT_EQ(Address(blocks[i]) - Address(blocks[i - 1]), row.stride) << i;
        }
    }
    for (void* block : blocks) pool->Free(block);
    pool->Retire();
}

INSTANTIATE_TEST_SUITE_P(BlockPool, BlockPoolLayout, ::testing::ValuesIn(kLayouts),
                         [](const ::testing::TestParamInfo<PoolCase>& info) { return std::string(info.param.name); });

TEST(BlockPool, ReusesTheLastFreedBlockFirst) {
    auto* pool = new BlockPool(32, 8);
    void* a = pool->Allocate();
    void* b = pool->Allocate();
    void* c = pool->Allocate();
    pool->Free(a);
    pool->Free(c);
    EXPECT_EQ(pool->LiveBlocks(), 1u);
    EXPECT_EQ(pool->Allocate(), c);
    EXPECT_EQ(pool->Allocate(), a);
    EXPECT_EQ(pool->Capacity(), 16u) << "no chunk added while freed blocks remain";
    for (void* block : {a, b, c}) pool->Free(block);
    pool->Retire();
}

TEST(BlockPool, ChunksGrowByDoublingUpToTheirLargestSize) {
    // 1 KiB blocks: chunks of 16, 32 and then 64 blocks (64 KiB) for good.
    auto* pool = new BlockPool(1024, 8);
    std::vector<void*> blocks;
    std::vector<std::size_t> capacities;
    for (int i = 0; i < 16 + 32 + 64 + 64 + 1; ++i) {
        blocks.push_back(pool->Allocate());
        if (capacities.empty() || capacities.back() != pool->Capacity()) capacities.push_back(pool->Capacity());
    }
    EXPECT_EQ(capacities, (std::vector<std::size_t>{16, 48, 112, 176, 240}));
    EXPECT_EQ(pool->LiveBlocks(), blocks.size());
    for (void* block : blocks) pool->Free(block);
    pool->Retire();
}

// A pool retired while blocks are out stays until the last one comes back (the leak check of the
// sanitizer build fails this test if it never goes, or the free after retiring touches freed memory).
TEST(BlockPool, RetiredPoolGoesWithItsLastBlock) {
    auto* pool = new BlockPool(64, 8);
    void* a = pool->Allocate();
    void* b = pool->Allocate();
    pool->Retire();
    pool->Free(a);
    EXPECT_EQ(pool->LiveBlocks(), 1u);
    pool->Free(b);
}

} // namespace
