#pragma once
// A selector whose state is the decimal text of its `index` value: views follow the value itself,
// so nothing here raises stateSetAction. An index outside 0 to 31 gives a state string that is not
// in the state list.

#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeDataValue.h"
#include "ui/data/UiDataStorageNodeSelector.h"

namespace Kestrune::Ui {

/// A selector over the indices 0 to 31 (see the top of this header).
class UiDataStorageNodeSelectorIndex : public UiDataStorageNodeSelector {
    ENGINE_REFLECTED(UiDataStorageNodeSelectorIndex, UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorIndex>& builder);

public:
    /// The 32 strings "0" to "31", shared by every index selector.
    static const std::vector<std::string>& IndexStrings();

    const std::vector<std::string>& StateStringList() const override { return IndexStrings(); }
    /// The index's decimal text; "0" while the index is not assigned.
    const std::string& CurrentStateString() const override;
    /// InvalidOperationException: the state follows the index value.
    void SetCurrentStateString(const std::string& state) override;
    /// The selector's remapping, then the index value's shared reference.
    void RemapReferences(const ReferenceMap& map) override;

    /// The selected index.
    IntegerValue index;

private:
    mutable std::string currentText;
};

} // namespace Kestrune::Ui
