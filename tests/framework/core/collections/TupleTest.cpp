#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/math/Vector3.h"
#include "framework/core/collections/Tuple.h"

namespace {

using Kestrune::Collections::Generic::Tuple;

TEST(Tuple, PrintsBothItemsByTheirOwnText) {
    const Engine::Vector3 position(1.0f, 2.5f, -3.0f);
    const Engine::Vector3 velocity(0.0f, 0.125f, 4.0f);
    const Tuple<Engine::Vector3, Engine::Vector3> pair(position, velocity);
    EXPECT_EQ(pair.ToString(), "(item1=" + position.ToString() + ", item2=" + velocity.ToString() + ")");
    EXPECT_EQ(pair.ToString(), "(item1=(1.00, 2.50, -3.00), item2=(0.00, 0.13, 4.00))");
}

TEST(Tuple, AMissingValueGivesEmptyText) {
    const Tuple<std::shared_ptr<std::string>, float> pair(nullptr, 0.1f);
    EXPECT_EQ(pair.ToString(), "(item1=, item2=0.1)");
}

} // namespace
