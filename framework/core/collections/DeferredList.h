#pragma once
// A list that may be changed while it is walked. The committed store holds the items; while the
// list is acquired (every walk acquires it) additions, insertions and removals are recorded in
// order and reach the store when the last acquisition is released. Count and Contains always
// answer for the logical contents: the store with the recorded changes applied.

#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <span>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Exception.h"
#include "framework/core/collections/BaseDeferredCollectionEnumerator.h"
#include "framework/core/collections/DeferredAcquisition.h"
#include "framework/core/collections/IDeferredCollection.h"

namespace Kestrune::Collections::Generic {

/// An ordered list with duplicates whose changes wait while it is walked.
template <typename T, typename Hash = std::hash<T>>
class DeferredList final : public Detail::DeferredAcquisition<DeferredList<T, Hash>, IDeferredCollection<T>> {
public:
    /// Gives the index at which `item` goes into `list`; asked when the insertion is applied.
    using InsertionCalculationDelegate = Engine::Delegate<int(const std::vector<T>& list, const T& item)>;

    /// A pending append.
    struct InsertAtEnd {
        T item;
        void Apply(std::vector<T>& list) const { list.push_back(item); }
    };
    /// A pending insertion at the index its delegate gives against the list it is applied to;
    /// an index at or past the end appends.
    struct InsertAtIndex {
        T item;
        InsertionCalculationDelegate insertionDelegate;
        void Apply(std::vector<T>& list) const {
            const int index = insertionDelegate(list, item);
            if (index < 0) throw Engine::ArgumentOutOfRangeException("index", "Index must be within the bounds of the List.");
            if (static_cast<std::size_t>(index) < list.size()) list.insert(list.begin() + index, item);
            else list.push_back(item);
        }
    };
    /// A pending removal of the first occurrence.
    struct RemoveItem {
        T item;
        void Apply(std::vector<T>& list) const {
            const auto found = std::find(list.begin(), list.end(), item);
            if (found != list.end()) list.erase(found);
        }
    };

    /// The walk of a list: acquires it, visits a snapshot of its logical contents.
    class Enumerator final : public BaseDeferredCollectionEnumerator<T> {
    public:
        explicit Enumerator(DeferredList& list) : BaseDeferredCollectionEnumerator<T>(list, list.enumerableItems()) {}
    };

    DeferredList() = default;
    // Walks keep a pointer to the list, so it stays where it was made.
    DeferredList(const DeferredList&) = delete;
    DeferredList& operator=(const DeferredList&) = delete;

    int Count() const override { return count_; }
    bool IsReadOnly() const override { return false; }

    /// Appends the item (at once when free, else at the last release). Always true.
    bool Add(const T& item) override {
        Record(InsertAtEnd{item});
        CountIn(item);
        return true;
    }

    /// Inserts the item where `insertionDelegate` says, asked when the insertion is applied.
    void Insert(const T& item, InsertionCalculationDelegate insertionDelegate) {
        Record(InsertAtIndex{item, std::move(insertionDelegate)});
        CountIn(item);
    }

    /// Inserts at a position of the committed store; refused while the list is acquired.
    void Insert(int index, const T& item) {
        if (this->IsAcquired())
            throw Engine::InvalidOperationException("Cannot insert an item when the list has already been acquired elsewhere.");
        if (index < 0 || static_cast<std::size_t>(index) > items_.size())
            throw Engine::ArgumentOutOfRangeException("index", "Index must be within the bounds of the List.");
        items_.insert(items_.begin() + index, item);
        CountIn(item);
    }

    /// Removes the first occurrence; true while occurrences remain. Refused for an item the
    /// logical contents do not hold.
    bool Remove(const T& item) override {
        const auto found = referenceCountsByItem.find(item);
        if (found == referenceCountsByItem.end())
            throw Engine::InvalidOperationException("ReleaseReferenceCount() is call more times than AcquireReferenceCount().");
        const int left = --found->second;
        if (left == 0) referenceCountsByItem.erase(found);
        --count_;
        Record(RemoveItem{item});
        return left > 0;
    }

    bool Contains(const T& item) const override { return referenceCountsByItem.find(item) != referenceCountsByItem.end(); }

    /// Empties the list; refused while it is acquired.
    void Clear() override {
        this->RefuseClearWhileAcquired();
        items_.clear();
        operations.clear();
        referenceCountsByItem.clear();
        count_ = 0;
    }

    void CopyTo(std::span<T> array, int arrayIndex) const override { Detail::CopyItems(enumerableItems(), array, arrayIndex); }

    /// Applies the pending changes in the order recorded when the list is free. Should one of them
    /// fail (an insertion delegate that throws), the others still apply, the counts are taken again
    /// from the store and the first failure is rethrown.
    void Refresh() {
        if (this->IsAcquired() || operations.empty()) return;
        std::vector<Operation> pending = std::move(operations);
        operations.clear();
        std::exception_ptr failure;
        for (const Operation& operation : pending) {
            try {
                std::visit([this](const auto& o) { o.Apply(items_); }, operation);
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
        if (failure) {
            Recount();
            std::rethrow_exception(failure);
        }
    }

    /// A walk of the logical contents as they stand now.
    Enumerator GetEnumerator() { return Enumerator(*this); }
    DeferredEnumerationIterator<Enumerator> begin() { return DeferredEnumerationIterator<Enumerator>(GetEnumerator()); }
    DeferredEnumerationEnd end() { return {}; }

    /// A copy of the committed store with every pending change applied in order.
    std::vector<T> enumerableItems() const {
        std::vector<T> items = items_;
        for (const Operation& operation : operations) std::visit([&items](const auto& o) { o.Apply(items); }, operation);
        return items;
    }

private:
    using Operation = std::variant<InsertAtEnd, InsertAtIndex, RemoveItem>;

    // A free list has nothing pending, so a change applies at once, as recording and refreshing would.
    template <typename TOperation>
    void Record(TOperation operation) {
        if (this->IsAcquired()) operations.emplace_back(std::move(operation));
        else operation.Apply(items_);
    }
    void CountIn(const T& item) {
        ++referenceCountsByItem[item];
        ++count_;
    }
    void Recount() {
        referenceCountsByItem.clear();
        for (const T& item : items_) ++referenceCountsByItem[item];
        count_ = static_cast<int>(items_.size());
    }

    std::vector<T> items_;
    std::vector<Operation> operations;
    std::unordered_map<T, int, Hash> referenceCountsByItem;
    int count_ = 0;
};

} // namespace Kestrune::Collections::Generic
