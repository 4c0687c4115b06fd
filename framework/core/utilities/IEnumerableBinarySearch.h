#pragma once
// Binary search over a sequence ordered by the comparer: comparer(key, element) is negative when the
// key sorts before the element, 0 when it matches and positive after. A negative result is the
// complement of the index at which the key would be inserted. Elements are reached by position, so
// random-access sequences are searched in logarithmic time.

#include <iterator>
#include <ranges>
#include <string>
#include <type_traits>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"

namespace Kestrune {

/// Binary search over ordered sequences (see the top of this header).
class IEnumerableBinarySearch {
public:
    IEnumerableBinarySearch() = delete;

    /// Searches elements `minIndex` to `maxIndex` inclusive. ArgumentOutOfRangeException when
    /// maxIndex < minIndex, or when the search reaches an index outside the sequence.
    template <std::ranges::forward_range TRange, typename TKey, typename TComparer>
        requires std::is_invocable_r_v<int, TComparer&, const TKey&, std::ranges::range_reference_t<const TRange>>
    static int BinarySearch(const TRange& elements, const TKey& key, int minIndex, int maxIndex, TComparer comparer) {
        if (maxIndex < minIndex)
            throw Engine::ArgumentOutOfRangeException(
                "maxIndex", "Cannot perform a binary-search when maxIndex < minIndex, minIndex=" + Engine::Text::ToString(minIndex) +
                                ", maxIndex=" + Engine::Text::ToString(maxIndex));
        const auto count = std::ranges::distance(elements);
        const auto compareAt = [&](int index) -> int {
            if (index < 0 || index >= count)
                throw Engine::ArgumentOutOfRangeException(
                    "index", "Index was out of range. Must be non-negative and less than the size of the collection.");
            return static_cast<int>(comparer(key, *std::ranges::next(std::ranges::begin(elements), index)));
        };
        if (compareAt(minIndex) < 0) return ~minIndex;
        if (compareAt(maxIndex) > 0) return ~(maxIndex + 1);
        int min = minIndex;
        int max = maxIndex;
        while (min <= max) {
            const int middle = min + (max - min) / 2;
            const int order = compareAt(middle);
            if (order == 0) return middle;
            if (order < 0)
                max = middle - 1;
            else
                min = middle + 1;
        }
        return ~min;
    }

    /// -1 for an empty sequence, else the search over the whole sequence.
    template <std::ranges::forward_range TRange, typename TKey, typename TComparer>
        requires std::is_invocable_r_v<int, TComparer&, const TKey&, std::ranges::range_reference_t<const TRange>>
    static int BinarySearch(const TRange& inputArray, const TKey& key, TComparer comparer) {
        const auto count = std::ranges::distance(inputArray);
        if (count == 0) return -1;
        return BinarySearch(inputArray, key, 0, static_cast<int>(count) - 1, std::move(comparer));
    }
};

} // namespace Kestrune
