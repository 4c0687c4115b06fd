#pragma once
// Drives a layout element's sizes and priority from a layout element node (observer mode): on a
// change of any of its eight values, and once when enabled, it writes ignore-layout, the minimum,
// preferred and flexible widths and heights and the priority, in this order, through the element's
// setters. The defaults are the element's stored values at set-up, so an unassigned value keeps the
// authored layout; stored, not answered, because elements deriving from the engine's (reference
// scaled, resizable, pixel and point elements) answer converted sizes that their setters would
// store again as authored ones.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/layout/LayoutElement.h"
#include "ui/data/UiDataStorageNodeLayoutElement.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// A layout element's sizes from a node (see the top of this header).
class UiLayoutElementPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiLayoutElementPopulator, UiPopulator)

public:
    Engine::Ref<Engine::UI::LayoutElement> layoutElement;
    Engine::Ref<UiDataStorageNodeLayoutElement> layoutElementData;

    bool useObservers() const override { return true; }
    Engine::Ref<UiDataStorageNode> Node() const override { return layoutElementData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { layoutElementData = node.As<UiDataStorageNodeLayoutElement>(); }
    /// Needs the element and the node; makes the element values from the stored sizes.
    bool Setup() override;
    void Refresh() override;
    void RegisterObservers() override;
    void UnregisterObservers() override;

private:
    static void Reflect(Engine::TypeBuilder<UiLayoutElementPopulator>& builder);

    std::unique_ptr<BooleanValue> ignoreLayout;
    std::unique_ptr<FloatValue> minimumWidth;
    std::unique_ptr<FloatValue> minimumHeight;
    std::unique_ptr<FloatValue> preferredWidth;
    std::unique_ptr<FloatValue> preferredHeight;
    std::unique_ptr<FloatValue> flexibleWidth;
    std::unique_ptr<FloatValue> flexibleHeight;
    std::unique_ptr<IntegerValue> layoutPriority;
};

} // namespace Kestrune::Ui
