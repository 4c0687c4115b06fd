#pragma once
// Shared by the view binding's tests: the UI data fixture's registry and nodes plus a populator that
// shows a cell's flag and logs what it does ("on"/"off" per refresh, "animate", "shutdown").

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "ui/data/UiDataFixture.h"
#include "ui/view/UiPopulator.h"

namespace ViewTesting {

using UiDataTesting::Cell;
using UiDataTesting::SharedFlag;

/// Shows `cellData->flag` (authored default: `authoredFlag`) in per-frame or observer mode.
class FlagPopulator : public Kestrune::Ui::UiPopulator {
    ENGINE_COMPONENT(FlagPopulator, Kestrune::Ui::UiPopulator)

public:
    Engine::Ref<Cell> cellData;
    bool observe = false;
    bool authoredFlag = true;
    /// Refresh throws while set.
    bool failRefresh = false;
    std::vector<std::string> shown;
    std::unique_ptr<BooleanValue> flagValue;

    bool useObservers() const override { return observe; }
    Engine::Ref<Kestrune::Ui::UiDataStorageNode> Node() const override { return cellData; }
    void Register(const Engine::Ref<Kestrune::Ui::UiDataStorageNode>& node) override { cellData = node.As<Cell>(); }
    bool Setup() override {
        if (!cellData) return MissingReference("cellData");
        flagValue = std::make_unique<BooleanValue>(cellData, &Cell::flag, authoredFlag);
        return true;
    }
    void Refresh() override {
        if (failRefresh) throw Engine::InvalidOperationException("refresh failed");
        shown.push_back(flagValue->Value() ? "on" : "off");
    }
    void OnAnimate() override { shown.push_back("animate"); }
    void RegisterObservers() override { RegisterForObservation(*flagValue); }
    void UnregisterObservers() override { UnregisterForObservation(*flagValue); }
    void Shutdown() override { shown.push_back("shutdown"); }
};

inline void AddViewTestTypes(Engine::Registry& registry) {
    UiDataTesting::AddUiDataTestTypes(registry);
    registry.Class<FlagPopulator>("Test.FlagPopulator");
}

inline Engine::Registry& TestRegistry() { return UiTesting::RegistryWith<&AddViewTestTypes>(); }

} // namespace ViewTesting
