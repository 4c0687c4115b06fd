#pragma once
// Gives one page of a paged scroll view the priority priority + modifier from its node (observer
// mode); an unassigned priority is the page's authored one, an unassigned modifier 0.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeScrollViewPagePriority.h"
#include "ui/view/UiPopulator.h"
#include "ui/widgets/ScrollViewPagePriority.h"

namespace Kestrune::Ui {

/// The page priority populator (see the top of this header).
class UiScrollViewPagePriorityPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiScrollViewPagePriorityPopulator, UiPopulator)

public:
    bool useObservers() const override { return true; }
    Engine::Ref<UiDataStorageNode> Node() const override { return scrollViewPagePagePriorityData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override {
        scrollViewPagePagePriorityData = node.As<UiDataStorageNodeScrollViewPagePriority>();
    }
    bool Setup() override;
    void Refresh() override;
    void RegisterObservers() override;
    void UnregisterObservers() override;

    Engine::Ref<UiDataStorageNodeScrollViewPagePriority> scrollViewPagePagePriorityData;
    Engine::Ref<ScrollViewPagePriority> scrollViewPagePriority;

private:
    static void Reflect(Engine::TypeBuilder<UiScrollViewPagePriorityPopulator>& builder);

    std::unique_ptr<IntegerValue> priority;
    std::unique_ptr<IntegerValue> modifier;
};

} // namespace Kestrune::Ui
