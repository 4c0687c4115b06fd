#pragma once

#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeSelector.h"

namespace Kestrune::Ui {

/// A selector naming the device's platform: always "Android" here; assignments are ignored.
class UiDataStorageNodeSelectorDevice : public UiDataStorageNodeSelector {
    ENGINE_REFLECTED(UiDataStorageNodeSelectorDevice, UiDataStorageNodeSelector)

public:
    const std::vector<std::string>& StateStringList() const override {
        static const std::vector<std::string> states = {"iOS", "Android", "Unknown"};
        return states;
    }
    const std::string& CurrentStateString() const override { return StateStringList()[1]; }
    void SetCurrentStateString(const std::string&) override {}
};

} // namespace Kestrune::Ui
