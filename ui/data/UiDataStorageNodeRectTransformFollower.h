#pragma once
// Reads the first reported rectangle of a transform node; a clone follows the clone of its followed
// node when both were cloned together.

#include "engine/lang/Exception.h"
#include "engine/lang/Reflected.h"
#include "engine/math/Rect.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeTransform.h"

namespace Kestrune::Ui {

/// The first reported rectangle of a transform node (see the top of this header).
class UiDataStorageNodeRectTransformFollower : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeRectTransformFollower, UiDataStorageNode)

public:
    Engine::Ref<UiDataStorageNodeTransform> followedTransform;

    /// The followed node's first reported rectangle. InvalidOperationException when no node is
    /// followed or it has no report (test HasRectangle first).
    Engine::Rect Rectangle() const {
        if (!followedTransform) throw Engine::InvalidOperationException("The follower '" + identifier + "' follows no transform node");
        return followedTransform->FirstInstanceRectangle();
    }
    /// Whether the followed node has at least one report.
    bool HasRectangle() const { return followedTransform && followedTransform->InstanceCount() > 0; }

    /// The base remapping, then the followed node is replaced by its clone when mapped.
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        map.TryRemap(followedTransform);
    }

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeRectTransformFollower>& builder) {
        builder.Field("followedTransform", &UiDataStorageNodeRectTransformFollower::followedTransform);
    }
};

} // namespace Kestrune::Ui
