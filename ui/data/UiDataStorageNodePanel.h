#pragma once

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"

namespace Kestrune::Ui {

/// The base of every panel's root data node, the node that names the panel's other nodes.
class UiDataStorageNodePanel : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodePanel, UiDataStorageNode)
};

} // namespace Kestrune::Ui
