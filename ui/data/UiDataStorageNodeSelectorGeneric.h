#pragma once

#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeSelector.h"

namespace Kestrune::Ui {

/// A selector holding any string code sets (empty until then); it lists no states and raises no
/// stateSetAction.
class UiDataStorageNodeSelectorGeneric : public UiDataStorageNodeSelector {
    ENGINE_REFLECTED(UiDataStorageNodeSelectorGeneric, UiDataStorageNodeSelector)

public:
    const std::vector<std::string>& StateStringList() const override {
        static const std::vector<std::string> none;
        return none;
    }
    const std::string& CurrentStateString() const override { return state; }
    void SetCurrentStateString(const std::string& value) override { state = value; }

private:
    std::string state;
};

} // namespace Kestrune::Ui
