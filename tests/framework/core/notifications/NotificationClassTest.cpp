#include <gtest/gtest.h>

#include <cstddef>
#include <set>
#include <typeinfo>
#include <utility>
#include <vector>

#include "framework/core/notifications/INotification.h"
#include "framework/core/notifications/NotificationClass.h"

namespace {

using Kestrune::NotificationManagement::INotification;
using Kestrune::NotificationManagement::NotificationClass;

template <std::size_t N>
class Numbered : public INotification {};
class NeverUsed : public INotification {};

template <std::size_t... N>
std::vector<std::pair<NotificationClass::Id, NotificationClass::Id>> IdsOf(std::index_sequence<N...>) {
    // The static and the run-time form of each class, in one order.
    return {{NotificationClass::Of<Numbered<N>>(), NotificationClass::Of(typeid(Numbered<N>))}...};
}

TEST(NotificationClass, GivesEveryClassOneIdWhicheverWayItIsAsked) {
    // More classes than the first probe table holds, so the table grows under the lookups.
    const auto ids = IdsOf(std::make_index_sequence<150>());
    std::set<NotificationClass::Id> distinct;
    for (const auto& [fromType, fromTypeInfo] : ids) {
        EXPECT_EQ(fromType, fromTypeInfo);
        distinct.insert(fromType);
    }
    EXPECT_EQ(distinct.size(), ids.size());
    // Still the same after the growth.
    EXPECT_EQ(NotificationClass::Of(typeid(Numbered<0>)), ids.front().first);
    EXPECT_EQ(NotificationClass::Find(typeid(Numbered<149>)), ids.back().first);
}

TEST(NotificationClass, FindsOnlyClassesSeenBefore) {
    EXPECT_FALSE(NotificationClass::Find(typeid(NeverUsed)).has_value());
    const NotificationClass::Id id = NotificationClass::Of(typeid(NeverUsed));
    EXPECT_EQ(NotificationClass::Find(typeid(NeverUsed)), id);
}

} // namespace
