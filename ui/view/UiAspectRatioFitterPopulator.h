#pragma once
// Sets an aspect-ratio fitter's mode, then its ratio, from a node every frame (defaults: the
// fitter's values at set-up).

#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "ui/data/UiDataStorageNodeAspectRatioFitter.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// An aspect-ratio fitter from a node (see the top of this header).
class UiAspectRatioFitterPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiAspectRatioFitterPopulator, UiPopulator)

public:
    using AspectMode = Engine::UI::AspectRatioFitter::AspectMode;

    Engine::Ref<Engine::UI::AspectRatioFitter> aspectRatioFitter;
    Engine::Ref<UiDataStorageNodeAspectRatioFitter> aspectRatioFitterData;

    Engine::Ref<UiDataStorageNode> Node() const override { return aspectRatioFitterData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { aspectRatioFitterData = node.As<UiDataStorageNodeAspectRatioFitter>(); }
    bool Setup() override;
    void Refresh() override;

private:
    static void Reflect(Engine::TypeBuilder<UiAspectRatioFitterPopulator>& builder);
    std::unique_ptr<EnumerationValue<AspectMode>> aspectMode;
    std::unique_ptr<FloatValue> aspectRatio;
};

} // namespace Kestrune::Ui
