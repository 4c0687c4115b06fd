#pragma once
// Layout group views (every frame). UiLayoutGroupPopulator sets the group's child alignment from
// the node (default: the group's alignment at set-up). UiRadialLayoutGroupPopulator binds a radial
// group to its node and writes nothing: the group places its children itself.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/layout/LayoutGroup.h"
#include "engine/ui/layout/TextAnchor.h"
#include "ui/data/UiDataStorageNodeLayoutGroup.h"
#include "ui/data/UiDataStorageNodeRadialLayoutGroup.h"
#include "ui/view/UiPopulator.h"
#include "ui/widgets/RadialLayoutGroup.h"

namespace Kestrune::Ui {

/// A layout group's child alignment from a node (see the top of this header).
class UiLayoutGroupPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiLayoutGroupPopulator, UiPopulator)

public:
    Engine::Ref<Engine::UI::LayoutGroup> layoutGroup;
    Engine::Ref<UiDataStorageNodeLayoutGroup> layoutGroupData;

    Engine::Ref<UiDataStorageNode> Node() const override { return layoutGroupData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { layoutGroupData = node.As<UiDataStorageNodeLayoutGroup>(); }
    bool Setup() override;
    void Refresh() override;

private:
    static void Reflect(Engine::TypeBuilder<UiLayoutGroupPopulator>& builder);
    std::unique_ptr<EnumerationValue<Engine::UI::TextAnchor>> childAlignment;
};

/// Binds a radial layout group to its node (see the top of this header).
class UiRadialLayoutGroupPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiRadialLayoutGroupPopulator, UiPopulator)

public:
    Engine::Ref<RadialLayoutGroup> radialLayoutGroup;
    Engine::Ref<UiDataStorageNodeRadialLayoutGroup> radialLayoutGroupData;

    Engine::Ref<UiDataStorageNode> Node() const override { return radialLayoutGroupData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { radialLayoutGroupData = node.As<UiDataStorageNodeRadialLayoutGroup>(); }
    bool Setup() override;
    void Refresh() override {}

private:
    static void Reflect(Engine::TypeBuilder<UiRadialLayoutGroupPopulator>& builder);
};

} // namespace Kestrune::Ui
