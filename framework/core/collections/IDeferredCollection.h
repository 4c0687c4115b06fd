#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/lang/Exception.h"
#include "framework/core/pattern/IReferenceCount.h"

namespace Kestrune::Collections::Generic {

/// A collection that may be changed while it is walked: while acquired, changes wait for the last release.
/// Each collection also offers GetEnumerator() and range-for, which acquire it for the walk.
template <typename T>
class IDeferredCollection : public Pattern::IReferenceCount {
public:
    /// The number of items in the logical contents (pending changes applied).
    virtual int Count() const = 0;
    virtual bool IsReadOnly() const = 0;
    /// Adds an item; the result tells whether it was added (a set refuses a duplicate).
    virtual bool Add(const T& item) = 0;
    virtual void Clear() = 0;
    virtual bool Contains(const T& item) const = 0;
    /// Writes the logical contents into `array` from `arrayIndex` on.
    virtual void CopyTo(std::span<T> array, int arrayIndex) const = 0;
    virtual bool Remove(const T& item) = 0;
};

namespace Detail {

inline constexpr const char* kMoreReleaseCallsMessage = "More release calls than acquisitions.";
inline constexpr const char* kClearWhileReferencedMessage = "Cannot clear a deferred list whilst it is being referenced.";

/// C#'s `CopyTo(array, arrayIndex)` checks, then the copy.
template <typename T>
void CopyItems(const std::vector<T>& items, std::span<T> array, int arrayIndex) {
    if (arrayIndex < 0) throw Engine::ArgumentOutOfRangeException("arrayIndex", "Non-negative number required.");
    if (array.size() < static_cast<std::size_t>(arrayIndex) || array.size() - static_cast<std::size_t>(arrayIndex) < items.size())
        throw Engine::ArgumentException(
            "Destination array was not long enough. Check the destination index, length, and the array's lower bounds.",
            "destinationArray");
    std::size_t at = static_cast<std::size_t>(arrayIndex);
    for (const T& item : items) array[at++] = item;
}

} // namespace Detail

} // namespace Kestrune::Collections::Generic
