#pragma once
// A hash set that may be changed while it is walked: while acquired, additions and removals wait
// in two pending sets and reach the committed store at the last release. An item is never in both
// pending sets; a pending addition is never committed and a pending removal always is.
// Walks visit pending additions first, then committed items, each in slot order (see SlotTable).

#include <functional>
#include <span>
#include <vector>

#include "engine/lang/Exception.h"
#include "framework/core/collections/BaseDeferredCollectionEnumerator.h"
#include "framework/core/collections/DeferredAcquisition.h"
#include "framework/core/collections/IDeferredCollection.h"
#include "framework/core/collections/SlotTable.h"

namespace Kestrune::Collections::Generic {

/// A set of unique items whose changes wait while it is walked.
template <typename T, typename Hash = std::hash<T>>
class DeferredHashSet final : public Detail::DeferredAcquisition<DeferredHashSet<T, Hash>, IDeferredCollection<T>> {
public:
    /// The walk of a set: acquires it, visits a snapshot of its logical contents.
    class Enumerator final : public BaseDeferredCollectionEnumerator<T> {
    public:
        explicit Enumerator(DeferredHashSet& set) : BaseDeferredCollectionEnumerator<T>(set, set.enumerableItems()) {}
    };

    DeferredHashSet() = default;
    // Walks keep a pointer to the set, so it stays where it was made.
    DeferredHashSet(const DeferredHashSet&) = delete;
    DeferredHashSet& operator=(const DeferredHashSet&) = delete;

    int Count() const override {
        return static_cast<int>(items_.Size() + itemsToAdd.Size() - itemsToRemove.Size());
    }
    bool IsReadOnly() const override { return false; }

    /// Adds the item; false when the logical contents already hold it.
    bool Add(const T& item) override {
        bool added;
        if (items_.Contains(item)) added = itemsToRemove.Erase(item);
        else added = itemsToAdd.Insert(item);
        Refresh();
        return added;
    }

    /// Removes the item; false when the logical contents do not hold it.
    bool Remove(const T& item) override {
        bool removed;
        if (items_.Contains(item)) removed = itemsToRemove.Insert(item);
        else removed = itemsToAdd.Erase(item);
        Refresh();
        return removed;
    }

    bool Contains(const T& item) const override {
        if (items_.Contains(item)) return !itemsToRemove.Contains(item);
        return itemsToAdd.Contains(item);
    }

    /// Empties the set; refused while it is acquired.
    void Clear() override {
        this->RefuseClearWhileAcquired();
        items_.Clear();
        itemsToAdd.Clear();
        itemsToRemove.Clear();
    }

    void CopyTo(std::span<T> array, int arrayIndex) const override { Detail::CopyItems(enumerableItems(), array, arrayIndex); }

    /// When free: removes the pending removals from the store, then adds the pending additions.
    void Refresh() {
        if (!this->IsAcquired()) Detail::CommitPending(items_, itemsToRemove, itemsToAdd);
    }

    /// A walk of the logical contents as they stand now.
    Enumerator GetEnumerator() { return Enumerator(*this); }
    DeferredEnumerationIterator<Enumerator> begin() { return DeferredEnumerationIterator<Enumerator>(GetEnumerator()); }
    DeferredEnumerationEnd end() { return {}; }

    /// The pending additions, then the committed items that are not pending removal.
    std::vector<T> enumerableItems() const {
        std::vector<T> items;
        items.reserve(static_cast<std::size_t>(Count()));
        itemsToAdd.ForEach([&items](const T& item, const Detail::NoValue&) { items.push_back(item); });
        items_.ForEach([&](const T& item, const Detail::NoValue&) {
            if (!itemsToRemove.Contains(item)) items.push_back(item);
        });
        return items;
    }

private:
    Detail::SlotTable<T, Detail::NoValue, Hash> items_;
    Detail::SlotTable<T, Detail::NoValue, Hash> itemsToAdd;
    Detail::SlotTable<T, Detail::NoValue, Hash> itemsToRemove;
};

} // namespace Kestrune::Collections::Generic
