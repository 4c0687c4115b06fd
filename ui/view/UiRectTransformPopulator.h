#pragma once
// Registers its own rect transform in a rect-transform node under `id` at set-up, so code can look
// the element up by name. The node keeps no removal: a destroyed element reads as none there.

#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeRectTransform.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// The rect-transform registration (see the top of this header).
class UiRectTransformPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiRectTransformPopulator, UiPopulator)

public:
    Engine::Ref<UiDataStorageNodeRectTransform> rectTransformData;
    /// The name the element is registered under; required.
    std::string id;

    bool useObservers() const override { return true; }
    Engine::Ref<UiDataStorageNode> Node() const override { return rectTransformData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { rectTransformData = node.As<UiDataStorageNodeRectTransform>(); }
    bool Setup() override;
    void Refresh() override {}

private:
    static void Reflect(Engine::TypeBuilder<UiRectTransformPopulator>& builder);
};

} // namespace Kestrune::Ui
