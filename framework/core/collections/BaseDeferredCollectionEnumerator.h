#pragma once
// Walks of deferred collections. An enumerator acquires its collection when it is made and
// releases it when it is disposed or destroyed, whichever comes first, so a walk that ends by an
// exception still releases the collection and applies the changes made during it. Range-for goes
// through DeferredEnumerationIterator, which owns the enumerator for the length of the loop:
//
//     for (const auto& item : list) { ... }   // list acquired from the first step to the loop's end

#include <cstddef>
#include <exception>
#include <iterator>
#include <utility>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"
#include "framework/core/collections/IDeferredCollection.h"

namespace Kestrune::Collections::Generic {

/// Walks a snapshot of a deferred collection, skipping items that left the collection meanwhile.
template <typename T>
class BaseDeferredCollectionEnumerator {
public:
    BaseDeferredCollectionEnumerator(const BaseDeferredCollectionEnumerator&) = delete;
    BaseDeferredCollectionEnumerator& operator=(const BaseDeferredCollectionEnumerator&) = delete;
    /// Takes over the walk and its acquisition.
    BaseDeferredCollectionEnumerator(BaseDeferredCollectionEnumerator&& other) noexcept
        : collection(std::exchange(other.collection, nullptr)),
          possibleItems(std::move(other.possibleItems)),
          position(std::exchange(other.position, 0)) {}
    BaseDeferredCollectionEnumerator& operator=(BaseDeferredCollectionEnumerator&&) = delete;

    /// Releases the collection if Dispose was not called. A failure while the released collection
    /// applies its pending changes cannot leave a destructor, so it goes to the engine's log.
    ~BaseDeferredCollectionEnumerator() {
        try {
            Dispose();
        } catch (...) {
            Engine::Debug::LogException(std::current_exception());
        }
    }

    /// Steps to the next snapshot item the collection still contains; false at the end.
    bool MoveNext() {
        if (collection == nullptr) return false;
        while (position < possibleItems.size()) {
            ++position;
            if (collection->Contains(possibleItems[position - 1])) return true;
        }
        return false;
    }

    /// The item reached by the last successful MoveNext.
    const T& Current() const {
        if (position == 0 || position > possibleItems.size())
            throw Engine::InvalidOperationException("Enumeration has either not started or has already finished.");
        return possibleItems[position - 1];
    }

    /// Starts the snapshot walk again.
    void Reset() { position = 0; }

    /// Ends the walk and releases the collection; later calls do nothing.
    void Dispose() {
        IDeferredCollection<T>* released = std::exchange(collection, nullptr);
        position = possibleItems.size() + 1;
        if (released != nullptr) released->Release();
    }

protected:
    /// Acquires `walked` and starts on `snapshot`, taken by the caller just before.
    BaseDeferredCollectionEnumerator(IDeferredCollection<T>& walked, std::vector<T> snapshot)
        : possibleItems(std::move(snapshot)) {
        walked.Acquire();
        collection = &walked;
    }

private:
    IDeferredCollection<T>* collection = nullptr;
    std::vector<T> possibleItems;
    // One past the current item; 0 before the first step.
    std::size_t position = 0;
};

/// The end of a range-for over a deferred collection.
struct DeferredEnumerationEnd {};

/// The range-for iterator of a deferred collection: owns an enumerator, and with it the acquisition.
template <typename TEnumerator>
class DeferredEnumerationIterator {
public:
    using value_type = std::remove_cvref_t<decltype(std::declval<const TEnumerator&>().Current())>;
    using difference_type = std::ptrdiff_t;

    explicit DeferredEnumerationIterator(TEnumerator enumerator) : enumerator_(std::move(enumerator)) {
        valid_ = enumerator_.MoveNext();
    }

    const value_type& operator*() const { return enumerator_.Current(); }
    const value_type* operator->() const { return &enumerator_.Current(); }
    DeferredEnumerationIterator& operator++() {
        valid_ = enumerator_.MoveNext();
        return *this;
    }
    void operator++(int) { ++*this; }
    friend bool operator==(const DeferredEnumerationIterator& iterator, DeferredEnumerationEnd) { return !iterator.valid_; }

private:
    TEnumerator enumerator_;
    bool valid_ = false;
};

} // namespace Kestrune::Collections::Generic
