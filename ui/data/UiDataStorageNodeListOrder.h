#pragma once
// A display order of a list's entries that may differ from their order of insertion. The list node
// keeps it in step with its entries; game code sorts it and the order view polls AcquireModified
// once per refresh and puts every view element at the position GetIndex gives its entry.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNode.h"

namespace Kestrune::Ui {

/// The display order of a list's entries (see the top of this header).
class UiDataStorageNodeListOrder : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeListOrder, UiDataStorageNode)

public:
    /// A comparison of two nodes: negative, zero or positive.
    using CompareFunction = Engine::Func<const Engine::Ref<UiDataStorageNode>&, const Engine::Ref<UiDataStorageNode>&, std::int32_t>;

    /// Answers every comparison by calling its function.
    class Comparer {
    public:
        explicit Comparer(CompareFunction function) : compareFunction(std::move(function)) {}
        std::int32_t Compare(const Engine::Ref<UiDataStorageNode>& a, const Engine::Ref<UiDataStorageNode>& b) const { return compareFunction(a, b); }
        const CompareFunction& Function() const { return compareFunction; }

    private:
        CompareFunction compareFunction;
    };

    /// The entries in display order; empty in every new node object, a clone included.
    std::vector<Engine::Ref<UiDataStorageNode>> nodeList;
    /// The order changed since the view last acquired it.
    bool modified = false;

    /// Appends the node; sets modified.
    void AddNode(const Engine::Ref<UiDataStorageNode>& node);
    /// Removes the first occurrence; sets modified, also when the node was absent.
    void RemoveNode(const Engine::Ref<UiDataStorageNode>& node);
    /// Sorts the entries with the comparison; sets modified. The sort is stable and stays within the
    /// list whatever the comparison answers; when the comparison throws the order is left as it was.
    /// ArgumentNullException for an empty comparison.
    void Sort(const CompareFunction& compare);
    /// The position of the first entry that is this node object; -1 when absent.
    std::int32_t GetIndex(const Engine::Ref<UiDataStorageNode>& node) const;
    /// Answers modified and clears it.
    bool AcquireModified();
};

} // namespace Kestrune::Ui
