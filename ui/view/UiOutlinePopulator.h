#pragma once
// Shows an outline node's colour as the outline effect's colour, each frame.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/graphics/Outline.h"
#include "ui/data/UiDataStorageNodeOutline.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// Shows an outline node's colour as the outline effect's colour, each frame.
class UiOutlinePopulator : public UiPopulator {
    ENGINE_COMPONENT(UiOutlinePopulator, UiPopulator)

public:
    Engine::Ref<Engine::UI::Outline> outline;
    Engine::Ref<UiDataStorageNodeOutline> outlineData;

    Engine::Ref<UiDataStorageNode> Node() const override { return outlineData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { outlineData = node.As<UiDataStorageNodeOutline>(); }
    bool Setup() override;
    void Refresh() override;

private:
    static void Reflect(Engine::TypeBuilder<UiOutlinePopulator>& builder);

    std::unique_ptr<ColourValue> colorValue;
};

} // namespace Kestrune::Ui
