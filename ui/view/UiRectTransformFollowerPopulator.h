#pragma once
// Drives a rect-transform follower from a follower node each frame: while the followed transform
// node reports a rectangle the follower is enabled and glides onto it; otherwise it is disabled.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeRectTransformFollower.h"
#include "ui/view/UiPopulator.h"
#include "ui/widgets/RectTransformFollower.h"

namespace Kestrune::Ui {

/// The follower's populator (see the top of this header).
class UiRectTransformFollowerPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiRectTransformFollowerPopulator, UiPopulator)

public:
    Engine::Ref<UiDataStorageNodeRectTransformFollower> rectTransformFollowerData;
    Engine::Ref<RectTransformFollower> follower;

    Engine::Ref<UiDataStorageNode> Node() const override { return rectTransformFollowerData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override {
        rectTransformFollowerData = node.As<UiDataStorageNodeRectTransformFollower>();
    }
    bool Setup() override;
    void Refresh() override;

private:
    static void Reflect(Engine::TypeBuilder<UiRectTransformFollowerPopulator>& builder);
};

} // namespace Kestrune::Ui
