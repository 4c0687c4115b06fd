#pragma once
// A dictionary that may be changed while it is walked. While acquired, new pairs wait in
// valuesToAddByKey and removals in keysToRemove; both reach the committed store at the last
// release (removals first). A pending addition's key is never committed; a pending removal's key
// always is. The pairs themselves are not walked: callers walk Keys() and look the values up.

#include <algorithm>
#include <concepts>
#include <functional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Exception.h"
#include "framework/core/collections/BaseDeferredCollectionEnumerator.h"
#include "framework/core/collections/DeferredAcquisition.h"
#include "framework/core/collections/IDeferredCollection.h"
#include "framework/core/collections/ItemText.h"
#include "framework/core/collections/SlotTable.h"
#include "framework/core/pattern/IReferenceCount.h"

namespace Kestrune::Collections::Generic {

/// A dictionary whose changes wait while it, or a view of it, is walked.
template <typename TKey, typename TValue, typename Hash = std::hash<TKey>>
class DeferredDictionary final
    : public Detail::DeferredAcquisition<DeferredDictionary<TKey, TValue, Hash>, Pattern::IReferenceCount> {
    /// What both views share: acquisition and size go to the dictionary, changes are refused, and
    /// walks and copies visit the snapshot's items that Contains still finds.
    template <typename TItem>
    class View : public IDeferredCollection<TItem> {
    public:
        /// The walk of a view: acquires the dictionary, visits the snapshot's items the view still holds.
        class Enumerator final : public BaseDeferredCollectionEnumerator<TItem> {
        public:
            explicit Enumerator(View& view) : BaseDeferredCollectionEnumerator<TItem>(view, view.snapshot) {}
        };

        int referenceCount() const override { return dictionary->referenceCount(); }
        void Acquire() override { dictionary->Acquire(); }
        void Release() override { dictionary->Release(); }
        int Count() const override { return dictionary->Count(); }
        bool IsReadOnly() const override { return true; }
        bool Add(const TItem&) override { throw Engine::InvalidOperationException(refusal); }
        void Clear() override { throw Engine::InvalidOperationException(refusal); }
        bool Remove(const TItem&) override { throw Engine::InvalidOperationException(refusal); }
        /// Writes the items a walk of this view would visit.
        void CopyTo(std::span<TItem> array, int arrayIndex) const override {
            std::vector<TItem> held;
            for (const TItem& item : snapshot)
                if (this->Contains(item)) held.push_back(item);
            Detail::CopyItems(held, array, arrayIndex);
        }

        Enumerator GetEnumerator() { return Enumerator(*this); }
        DeferredEnumerationIterator<Enumerator> begin() { return DeferredEnumerationIterator<Enumerator>(GetEnumerator()); }
        DeferredEnumerationEnd end() { return {}; }

    protected:
        View(DeferredDictionary& owner, const char* refusalMessage) : dictionary(&owner), refusal(refusalMessage) {
            snapshot.reserve(owner.valuesToAddByKey.Size() + owner.items_.Size());
        }

        DeferredDictionary* dictionary;
        std::vector<TItem> snapshot;

    private:
        const char* refusal;
    };

public:
    /// A read-only view of the keys, with a snapshot taken when the view is made: the pending
    /// additions' keys, then every committed key; its walks visit the snapshot's keys the dictionary
    /// still holds. It must outlive its walks.
    class KeyCollection final : public View<TKey> {
    public:
        explicit KeyCollection(DeferredDictionary& owner) : View<TKey>(owner, "Cannot modify this key-collection") {
            owner.valuesToAddByKey.ForEach([this](const TKey& key, const TValue&) { this->snapshot.push_back(key); });
            owner.items_.ForEach([this](const TKey& key, const TValue&) { this->snapshot.push_back(key); });
        }

        bool Contains(const TKey& key) const override { return this->dictionary->ContainsKey(key); }
    };

    /// A read-only view of the values, with a snapshot taken when the view is made: the pending
    /// additions' values, then every committed value. A value counts as held while a committed
    /// entry has it, pending removal or not; its walks visit the snapshot's values still committed.
    /// It must outlive its walks.
    class ValueCollection final : public View<TValue> {
    public:
        explicit ValueCollection(DeferredDictionary& owner) : View<TValue>(owner, "Cannot modify this value-collection") {
            owner.valuesToAddByKey.ForEach([this](const TKey&, const TValue& value) { this->snapshot.push_back(value); });
            owner.items_.ForEach([this](const TKey&, const TValue& value) { this->snapshot.push_back(value); });
        }

        /// Whether a committed entry holds the value (pending additions do not count).
        bool Contains(const TValue& value) const override {
            if constexpr (std::equality_comparable<TValue>) {
                bool found = false;
                this->dictionary->items_.ForEach([&](const TKey&, const TValue& held) { found = found || held == value; });
                return found;
            } else {
                throw Engine::NotSupportedException();
            }
        }
    };

    DeferredDictionary() = default;
    // Views and walks keep a pointer to the dictionary, so it stays where it was made.
    DeferredDictionary(const DeferredDictionary&) = delete;
    DeferredDictionary& operator=(const DeferredDictionary&) = delete;

    /// Adds a pair; ArgumentException when the key is held or pending. A key pending removal takes
    /// the new value and stays.
    void Add(const TKey& key, TValue value) {
        TValue* committed = items_.Find(key);
        const bool removing = committed != nullptr && keysToRemove.Contains(key);
        if ((committed != nullptr && !removing) || valuesToAddByKey.Contains(key))
            throw Engine::ArgumentException("The key '" + Detail::ItemText(key) + "' already exists in this dictionary.");
        if (removing) {
            keysToRemove.Erase(key);
            *committed = std::move(value);
        } else if (this->IsAcquired()) {
            valuesToAddByKey.Insert(key, std::move(value));
        } else {
            // Free: nothing is pending, so the pair goes straight into the store as a refresh would put it.
            items_.Insert(key, std::move(value));
        }
    }

    /// Removes the pair of `key`; false when the logical contents do not hold it.
    bool Remove(const TKey& key) {
        if (items_.Contains(key)) {
            if (keysToRemove.Contains(key)) return false;
            if (this->IsAcquired()) keysToRemove.Insert(key);
            else items_.Erase(key);
            return true;
        }
        return valuesToAddByKey.Erase(key);
    }

    bool ContainsKey(const TKey& key) const {
        if (items_.Contains(key)) return !keysToRemove.Contains(key);
        return valuesToAddByKey.Contains(key);
    }

    /// The value of `key`. A committed key pending removal gives its committed value with the result false.
    bool TryGetValue(const TKey& key, TValue& value) const {
        if (const TValue* committed = items_.Find(key)) {
            value = *committed;
            return !keysToRemove.Contains(key);
        }
        if (const TValue* pending = valuesToAddByKey.Find(key)) {
            value = *pending;
            return true;
        }
        value = TValue();
        return false;
    }

    /// The indexer's get: KeyNotFoundException for a key the logical contents do not hold. The
    /// reference lasts until the dictionary next changes.
    const TValue& operator[](const TKey& key) const {
        if (const TValue* committed = items_.Find(key)) {
            if (!keysToRemove.Contains(key)) return *committed;
        } else if (const TValue* pending = valuesToAddByKey.Find(key)) {
            return *pending;
        }
        throw Engine::KeyNotFoundException("Cannot find key " + Detail::ItemText(key));
    }

    /// The indexer's set: removes the key when held, then adds the pair.
    void Set(const TKey& key, TValue value) {
        if (ContainsKey(key)) Remove(key);
        Add(key, std::move(value));
    }

    int Count() const { return static_cast<int>(items_.Size() + valuesToAddByKey.Size() - keysToRemove.Size()); }

    /// A new key view with its snapshot.
    KeyCollection Keys() { return KeyCollection(*this); }
    /// A new value view with its snapshot.
    ValueCollection Values() { return ValueCollection(*this); }

    /// Refused: walking the pairs of a deferred dictionary is not offered.
    [[noreturn]] void GetEnumerator() const {
        throw Engine::InvalidOperationException("Don't call GetEnumerator() on a dictionary - it's not an optimal thing to do.");
    }

    /// Empties the dictionary; refused while it is acquired.
    void Clear() {
        this->RefuseClearWhileAcquired();
        items_.Clear();
        valuesToAddByKey.Clear();
        keysToRemove.Clear();
    }

    /// When free: removes the pending removals from the store, then adds the pending pairs.
    void Refresh() {
        if (!this->IsAcquired()) Detail::CommitPending(items_, keysToRemove, valuesToAddByKey);
    }

private:
    Detail::SlotTable<TKey, TValue, Hash> items_;
    Detail::SlotTable<TKey, TValue, Hash> valuesToAddByKey;
    Detail::SlotTable<TKey, Detail::NoValue, Hash> keysToRemove;
};

} // namespace Kestrune::Collections::Generic
