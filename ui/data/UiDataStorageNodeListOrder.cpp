#include "ui/data/UiDataStorageNodeListOrder.h"

#include <algorithm>
#include <cstddef>

#include "engine/lang/Exception.h"

namespace Kestrune::Ui {

void UiDataStorageNodeListOrder::AddNode(const Engine::Ref<UiDataStorageNode>& node) {
    nodeList.push_back(node);
    modified = true;
}

void UiDataStorageNodeListOrder::RemoveNode(const Engine::Ref<UiDataStorageNode>& node) {
    const auto found = std::find(nodeList.begin(), nodeList.end(), node);
    if (found != nodeList.end()) nodeList.erase(found);
    modified = true;
}

void UiDataStorageNodeListOrder::Sort(const CompareFunction& compare) {
    if (!compare) throw Engine::ArgumentNullException("compare");
    const Comparer comparer(compare);
    // A bottom-up merge sort on a copy: every index stays in range and every entry is kept whatever
    // the comparison answers (an inconsistent one only gives some order), equal entries keep their
    // order, and a throwing comparison leaves nodeList untouched.
    std::vector<Engine::Ref<UiDataStorageNode>> from = nodeList;
    std::vector<Engine::Ref<UiDataStorageNode>> to(from.size());
    const std::size_t count = from.size();
    for (std::size_t width = 1; width < count; width *= 2) {
        for (std::size_t start = 0; start < count; start += 2 * width) {
            const std::size_t middle = std::min(start + width, count);
            const std::size_t end = std::min(start + 2 * width, count);
            std::size_t left = start;
            std::size_t right = middle;
            std::size_t out = start;
            while (left < middle && right < end) {
                // Take from the right only when it is strictly smaller: equal entries keep their order.
                if (comparer.Compare(from[right], from[left]) < 0)
                    to[out++] = from[right++];
                else
                    to[out++] = from[left++];
            }
            while (left < middle) to[out++] = from[left++];
            while (right < end) to[out++] = from[right++];
        }
        from.swap(to);
    }
    nodeList = std::move(from);
    modified = true;
}

std::int32_t UiDataStorageNodeListOrder::GetIndex(const Engine::Ref<UiDataStorageNode>& node) const {
    for (std::size_t index = 0; index < nodeList.size(); ++index)
        if (nodeList[index].TryGet() == node.TryGet() && node) return static_cast<std::int32_t>(index);
    return -1;
}

bool UiDataStorageNodeListOrder::AcquireModified() {
    const bool was = modified;
    modified = false;
    return was;
}

} // namespace Kestrune::Ui
