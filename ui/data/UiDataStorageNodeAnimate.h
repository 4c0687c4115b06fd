#pragma once
// The UI's playback clock node, so far only the part every node uses: the list of nodes it drives,
// which nodes join while they initialise and leave while they shut down. The clock itself (states,
// normalised time, the per-frame step) is added by the animate node's own implementation.

#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNode.h"

namespace Kestrune::Ui {

/// The UI's playback clock node (see the top of this header).
class UiDataStorageNodeAnimate : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeAnimate, UiDataStorageNode)

public:
    /// Appends the node: a node joins during its own initialisation.
    void RegisterAffectedNode(const Engine::Ref<UiDataStorageNode>& node);
    /// Removes the node's first occurrence.
    void UnregisterAffectedNode(const Engine::Ref<UiDataStorageNode>& node);
    /// The nodes this one drives, in the order they joined.
    const std::vector<Engine::Ref<UiDataStorageNode>>& AffectedNodes() const { return affectedNodeList; }

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeAnimate>& builder);

    // Exists from construction on: other nodes may register before this node initialises.
    std::vector<Engine::Ref<UiDataStorageNode>> affectedNodeList;
};

} // namespace Kestrune::Ui
