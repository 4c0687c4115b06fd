#pragma once
// Stretches its own rect over its parent (anchors 0,0 to 1,1, pivot at the centre) each frame and
// sets its offsets from a transform-inset node; unassigned, the rect's offsets at set-up are kept.
// An assigned empty inset is ignored.

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeTransformInset.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// The inset populator (see the top of this header).
class UiTransformInsetPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiTransformInsetPopulator, UiPopulator)

public:
    Engine::Ref<UiDataStorageNodeTransformInset> transformInsetData;

    Engine::Ref<UiDataStorageNode> Node() const override { return transformInsetData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { transformInsetData = node.As<UiDataStorageNodeTransformInset>(); }
    bool Setup() override;
    void Refresh() override;

private:
    static void Reflect(Engine::TypeBuilder<UiTransformInsetPopulator>& builder);

    std::unique_ptr<TransformInsetValue> inset;
};

} // namespace Kestrune::Ui
