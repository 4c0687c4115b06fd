#pragma once
// The node of the idle main menu's random reward advert button. It adds nothing of its own: it ties
// the button's populator to the UI manager whose time scale the button's movement follows.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"

namespace Template {

/// The random reward advert button's node (see the top of this header).
class UiDataStorageNodeIdleRandomRewardAdvert : public Kestrune::Ui::UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeIdleRandomRewardAdvert, Kestrune::Ui::UiDataStorageNode)
};

} // namespace Template
