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
#include "framework/core/collections/IDeferredCollection.h"
#include "framework/core/collections/ItemText.h"
#include "framework/core/collections/SlotTable.h"
#include "framework/core/pattern/IReferenceCount.h"

namespace Kestrune::Collections::Generic {

/// A dictionary whose changes wait while it, or a view of it, is walked.
template <typename TKey, typename TValue, typename Hash = std::hash<TKey>>
class DeferredDictionary final : public Pattern::IReferenceCount {
public:
    /// A read-only view of the keys, with a snapshot taken when the view is made: the pending
    /// additions' keys, then every committed key. It must outlive its walks.
    class KeyCollection final : public IDeferredCollection<TKey> {
    public:
        /// The walk of the keys: acquires the dictionary, visits the snapshot's keys it still holds.
        class Enumerator final : public BaseDeferredCollectionEnumerator<TKey> {
        public:
            explicit Enumerator(KeyCollection& keys) : BaseDeferredCollectionEnumerator<TKey>(keys, keys.possibleKeys) {}
        };

        explicit KeyCollection(DeferredDictionary& owner) : dictionary(&owner) {
            possibleKeys.reserve(owner.valuesToAddByKey.Size() + owner.items_.Size());
            owner.valuesToAddByKey.ForEach([this](const TKey& key, const TValue&) { possibleKeys.push_back(key); });
            owner.items_.ForEach([this](const TKey& key, const TValue&) { possibleKeys.push_back(key); });
        }

        int referenceCount() const override { return dictionary->referenceCount(); }
        void Acquire() override { dictionary->Acquire(); }
        void Release() override { dictionary->Release(); }
        int Count() const override { return dictionary->Count(); }
        bool IsReadOnly() const override { return true; }
        bool Add(const TKey&) override { throw Engine::InvalidOperationException(kMessage); }
        void Clear() override { throw Engine::InvalidOperationException(kMessage); }
        bool Remove(const TKey&) override { throw Engine::InvalidOperationException(kMessage); }
        bool Contains(const TKey& key) const override { return dictionary->ContainsKey(key); }
        /// Writes the keys a walk of this view would visit.
        void CopyTo(std::span<TKey> array, int arrayIndex) const override {
            std::vector<TKey> keys;
            for (const TKey& key : possibleKeys)
                if (Contains(key)) keys.push_back(key);
            Detail::CopyItems(keys, array, arrayIndex);
        }

        Enumerator GetEnumerator() { return Enumerator(*this); }
        DeferredEnumerationIterator<Enumerator> begin() { return DeferredEnumerationIterator<Enumerator>(GetEnumerator()); }
        DeferredEnumerationEnd end() { return {}; }

    private:
        static constexpr const char* kMessage = "Cannot modify this key-collection";
        DeferredDictionary* dictionary;
        std::vector<TKey> possibleKeys;
    };

    /// A read-only view of the values, with a snapshot taken when the view is made: the pending
    /// additions' values, then every committed value. A value counts as held while a committed
    /// entry has it, pending removal or not. It must outlive its walks.
    class ValueCollection final : public IDeferredCollection<TValue> {
    public:
        /// The walk of the values: acquires the dictionary, visits the snapshot's values still committed.
        class Enumerator final : public BaseDeferredCollectionEnumerator<TValue> {
        public:
            explicit Enumerator(ValueCollection& values)
                : BaseDeferredCollectionEnumerator<TValue>(values, values.possibleValues) {}
        };

        explicit ValueCollection(DeferredDictionary& owner) : dictionary(&owner) {
            possibleValues.reserve(owner.valuesToAddByKey.Size() + owner.items_.Size());
            owner.valuesToAddByKey.ForEach([this](const TKey&, const TValue& value) { possibleValues.push_back(value); });
            owner.items_.ForEach([this](const TKey&, const TValue& value) { possibleValues.push_back(value); });
        }

        int referenceCount() const override { return dictionary->referenceCount(); }
        void Acquire() override { dictionary->Acquire(); }
        void Release() override { dictionary->Release(); }
        int Count() const override { return dictionary->Count(); }
        bool IsReadOnly() const override { return true; }
        bool Add(const TValue&) override { throw Engine::InvalidOperationException(kMessage); }
        void Clear() override { throw Engine::InvalidOperationException(kMessage); }
        bool Remove(const TValue&) override { throw Engine::InvalidOperationException(kMessage); }
        /// Whether a committed entry holds the value (pending additions do not count).
        bool Contains(const TValue& value) const override {
            if constexpr (std::equality_comparable<TValue>) {
                bool found = false;
                dictionary->items_.ForEach([&](const TKey&, const TValue& held) { found = found || held == value; });
                return found;
            } else {
                throw Engine::NotSupportedException("Specified method is not supported.");
            }
        }
        /// Writes the values a walk of this view would visit.
        void CopyTo(std::span<TValue> array, int arrayIndex) const override {
            std::vector<TValue> values;
            for (const TValue& value : possibleValues)
                if (Contains(value)) values.push_back(value);
            Detail::CopyItems(values, array, arrayIndex);
        }

        Enumerator GetEnumerator() { return Enumerator(*this); }
        DeferredEnumerationIterator<Enumerator> begin() { return DeferredEnumerationIterator<Enumerator>(GetEnumerator()); }
        DeferredEnumerationEnd end() { return {}; }

    private:
        static constexpr const char* kMessage = "Cannot modify this value-collection";
        DeferredDictionary* dictionary;
        std::vector<TValue> possibleValues;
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
        } else if (referenceCount_ > 0) {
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
            if (referenceCount_ > 0) keysToRemove.Insert(key);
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
        if (referenceCount_ > 0) throw Engine::InvalidOperationException(Detail::kClearWhileReferencedMessage);
        items_.Clear();
        valuesToAddByKey.Clear();
        keysToRemove.Clear();
    }

    int referenceCount() const override { return referenceCount_; }
    void Acquire() override {
        Refresh();
        ++referenceCount_;
    }
    void Release() override {
        if (referenceCount_ <= 0) throw Engine::InvalidOperationException(Detail::kMoreReleaseCallsMessage);
        --referenceCount_;
        Refresh();
    }

    /// When free: removes the pending removals from the store, then adds the pending pairs.
    void Refresh() {
        if (referenceCount_ > 0) return;
        if (!keysToRemove.Empty()) {
            keysToRemove.ForEach([this](const TKey& key, const Detail::NoValue&) { items_.Erase(key); });
            keysToRemove.Clear();
        }
        if (!valuesToAddByKey.Empty()) {
            valuesToAddByKey.ForEach([this](const TKey& key, const TValue& value) { items_.Insert(key, value); });
            valuesToAddByKey.Clear();
        }
    }

private:
    Detail::SlotTable<TKey, TValue, Hash> items_;
    Detail::SlotTable<TKey, TValue, Hash> valuesToAddByKey;
    Detail::SlotTable<TKey, Detail::NoValue, Hash> keysToRemove;
    int referenceCount_ = 0;
};

} // namespace Kestrune::Collections::Generic
