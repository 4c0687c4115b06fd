#pragma once
// Binds a TabView to a tab-view node, each frame: the node's current tab, tab count and minimised
// flag (the widget's own while unassigned) and its badge numbers go to the widget; a tab picked on
// the widget is registered with the node under `id`.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/view/UiPopulator.h"
#include "ui/widgets/TabView.h"
#include "ui/widgets/UiDataStorageNodeTabView.h"

namespace Template {

/// The tab view's populator (see the top of this header).
class UiTabViewPopulator : public Kestrune::Ui::UiPopulator {
    ENGINE_COMPONENT(UiTabViewPopulator, Kestrune::Ui::UiPopulator)

public:
    Engine::Ref<UiDataStorageNodeTabView> tabViewData;
    Engine::Ref<TabView> tabView;
    /// The widget's identifier in the node.
    std::string id;

    Engine::Ref<Kestrune::Ui::UiDataStorageNode> Node() const override { return tabViewData; }
    void Register(const Engine::Ref<Kestrune::Ui::UiDataStorageNode>& node) override { tabViewData = node.As<UiDataStorageNodeTabView>(); }
    bool Setup() override;
    void Refresh() override;
    void Shutdown() override;

private:
    static void Reflect(Engine::TypeBuilder<UiTabViewPopulator>& builder);
    void OnCurrentHasChanged(std::int32_t value);

    std::unique_ptr<IntegerValue> current;
    std::unique_ptr<IntegerValue> count;
    std::unique_ptr<BooleanValue> minimised;
    std::int32_t currentValue = -1;
    std::int32_t countValue = -1;
    Engine::Ref<TabView> subscribed;
};

} // namespace Template
