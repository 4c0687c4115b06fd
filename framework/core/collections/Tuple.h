#pragma once

#include <string>
#include <utility>

#include "framework/core/collections/ItemText.h"

namespace Kestrune::Collections::Generic {

/// A pair of values (a reference type: share it through std::shared_ptr).
template <typename T1, typename T2>
class Tuple {
public:
    Tuple(T1 first, T2 second) : item1(std::move(first)), item2(std::move(second)) {}

    /// "(item1=<first>, item2=<second>)"; a missing value gives empty text.
    std::string ToString() const { return "(item1=" + Detail::ItemText(item1) + ", item2=" + Detail::ItemText(item2) + ")"; }

    T1 item1;
    T2 item2;
};

} // namespace Kestrune::Collections::Generic
