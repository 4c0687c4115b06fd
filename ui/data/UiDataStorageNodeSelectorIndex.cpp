/*
 * Turns the index value into a state string: 0 to 31 come from a table shared by all index
 * selectors, other numbers from a buffer in the selector itself.
 */
#include "ui/data/UiDataStorageNodeSelectorIndex.h"

#include <cstdint>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"

namespace Kestrune::Ui {

const std::vector<std::string>& UiDataStorageNodeSelectorIndex::IndexStrings() {
    // Built once, on the first call; entry n holds the text of n, so CurrentStateString can use
    // the index as subscript.
    static const std::vector<std::string> strings = [] {
        std::vector<std::string> list;
        list.reserve(32);
        for (std::int32_t number = 0; number < 32; ++number) list.push_back(Engine::Text::ToString(static_cast<std::int64_t>(number)));
        return list;
    }();
    return strings;
}

const std::string& UiDataStorageNodeSelectorIndex::CurrentStateString() const {
    if (!index.Assigned()) return IndexStrings().front();
    const std::int32_t value = index.Value();
    if (value >= 0 && value < 32) return IndexStrings()[static_cast<std::size_t>(value)];
    // The caller gets a reference, so the text needs a member to live in: 32 is stored as "32",
    // until the next out-of-range read overwrites it.
    currentText = Engine::Text::ToString(static_cast<std::int64_t>(value));
    return currentText;
}

void UiDataStorageNodeSelectorIndex::SetCurrentStateString(const std::string&) {
    throw Engine::InvalidOperationException("Set the index with index.Value");
}

void UiDataStorageNodeSelectorIndex::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNodeSelector::RemapReferences(map);
    index.RemapReference(map);
}

void UiDataStorageNodeSelectorIndex::Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorIndex>& builder) {
    builder.Field("index", &UiDataStorageNodeSelectorIndex::index);
}

} // namespace Kestrune::Ui
