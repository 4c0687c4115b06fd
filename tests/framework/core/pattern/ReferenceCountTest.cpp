/*
 * Checks that a ReferenceCount starts at zero, follows acquisitions and releases, and refuses to
 * go below zero.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/lang/Exception.h"
#include "framework/core/pattern/ReferenceCount.h"

namespace {

using Kestrune::Pattern::ReferenceCount;

TEST(ReferenceCount, CountsAcquisitionsAndRefusesAReleaseAtZero) {
    ReferenceCount<std::string> counted("payload");
    EXPECT_EQ(counted.referenceCount(), 0);
    counted.Acquire();
    counted.Acquire();
    counted.Release();
    EXPECT_EQ(counted.referenceCount(), 1);
    counted.Release();
    // Two acquisitions were matched by two releases, so this third release throws and leaves count
    // and data unchanged.
    EXPECT_THAT([&] { counted.Release(); },
                testing::ThrowsMessage<Engine::InvalidOperationException>(
                    testing::StrEq("Reference count is already 0, cannot release any more.")));
    EXPECT_EQ(counted.referenceCount(), 0);
    EXPECT_EQ(counted.data, "payload");
}

} // namespace
