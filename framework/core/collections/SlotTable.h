#pragma once
// The store under the deferred hash set and dictionary. Entries sit in slots walked in slot order; a
// removal frees its slot and the next insertion takes the most recently freed one, else a new slot
// at the end. This is the order in which C#'s HashSet and Dictionary enumerate (insertion order until
// something is removed), so walks of the framework's sets are repeatable from run to run.

#include <cstddef>
#include <functional>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace Kestrune::Collections::Generic::Detail {

/// The mapped value of a set's slots.
struct NoValue {};

/// A hashed table of unique keys with values, walked in slot order.
template <typename TKey, typename TValue, typename Hash = std::hash<TKey>>
class SlotTable {
public:
    std::size_t Size() const noexcept { return index_.size(); }
    bool Empty() const noexcept { return index_.empty(); }
    bool Contains(const TKey& key) const { return index_.find(key) != index_.end(); }

    /// The value of `key`, or null.
    const TValue* Find(const TKey& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &slots_[found->second]->value;
    }
    TValue* Find(const TKey& key) {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &slots_[found->second]->value;
    }

    /// Adds a new entry; false, changing nothing, when the key is present.
    bool Insert(const TKey& key, TValue value = TValue()) {
        if (Contains(key)) return false;
        const bool reuse = !free_.empty();
        const std::size_t slot = reuse ? free_.back() : slots_.size();
        index_.emplace(key, slot);
        try {
            if (reuse) slots_[slot].emplace(Entry{key, std::move(value)});
            else slots_.emplace_back(Entry{key, std::move(value)});
        } catch (...) {
            index_.erase(key);
            throw;
        }
        if (reuse) free_.pop_back();
        return true;
    }

    /// Removes the entry of `key`; false when there is none.
    bool Erase(const TKey& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return false;
        const std::size_t slot = found->second;
        index_.erase(found);
        slots_[slot].reset();
        free_.push_back(slot);
        return true;
    }

    void Clear() noexcept {
        slots_.clear();
        free_.clear();
        index_.clear();
    }

    /// Calls `visit(key, value)` for every entry in slot order. The table must not change meanwhile.
    template <typename F>
    void ForEach(F&& visit) const {
        for (const auto& slot : slots_)
            if (slot) visit(slot->key, slot->value);
    }

private:
    struct Entry {
        TKey key;
        TValue value;
    };
    std::vector<std::optional<Entry>> slots_;
    std::vector<std::size_t> free_;
    std::unordered_map<TKey, std::size_t, Hash> index_;
};

/// Commits pending removals, then pending additions, into `items` and empties both.
template <typename TKey, typename TValue, typename Hash>
void CommitPending(SlotTable<TKey, TValue, Hash>& items, SlotTable<TKey, NoValue, Hash>& toRemove,
                   SlotTable<TKey, TValue, Hash>& toAdd) {
    if (!toRemove.Empty()) {
        toRemove.ForEach([&items](const TKey& key, const NoValue&) { items.Erase(key); });
        toRemove.Clear();
    }
    if (!toAdd.Empty()) {
        toAdd.ForEach([&items](const TKey& key, const TValue& value) { items.Insert(key, value); });
        toAdd.Clear();
    }
}

} // namespace Kestrune::Collections::Generic::Detail
