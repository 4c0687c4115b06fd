#pragma once
// Shows a badge node's count on a Badge widget, each frame; while the node leaves the count
// unassigned the widget's own starting count shows. The widget hides its own object at 0, so a
// populator on that object (or below it) would be switched off with it and never show the badge
// again: set-up warns about such an authoring.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/view/UiPopulator.h"
#include "ui/widgets/Badge.h"
#include "ui/widgets/UiDataStorageNodeBadge.h"

namespace Template {

/// The badge's populator (see the top of this header).
class UiBadgePopulator : public Kestrune::Ui::UiPopulator {
    ENGINE_COMPONENT(UiBadgePopulator, Kestrune::Ui::UiPopulator)

public:
    Engine::Ref<UiDataStorageNodeBadge> badgeData;
    Engine::Ref<Badge> badge;

    Engine::Ref<Kestrune::Ui::UiDataStorageNode> Node() const override { return badgeData; }
    void Register(const Engine::Ref<Kestrune::Ui::UiDataStorageNode>& node) override { badgeData = node.As<UiDataStorageNodeBadge>(); }
    bool Setup() override;
    void Refresh() override;

private:
    static void Reflect(Engine::TypeBuilder<UiBadgePopulator>& builder);

    std::unique_ptr<IntegerValue> count;
};

} // namespace Template
