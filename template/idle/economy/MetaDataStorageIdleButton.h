#pragma once
// The buttons of the idle menus: each authored list names the upgrades it shows.
#include <cstdint>
#include <string>
#include <vector>
#include "engine/lang/Reflected.h"
#include "template/idle/economy/IdleEnumerations.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

namespace Template {

/// A menu button for one upgrade (abstract: each button list has its own node type).
class MetaDataStorageIdleButton : public MetaDataStorageNodeIdle {
    ENGINE_REFLECTED(MetaDataStorageIdleButton, MetaDataStorageNodeIdle)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdleButton>& builder);

public:
    /// True: authoring tools tidy the upgrade's name.
    bool NicifyDisplayName() const override;
    /// The type's name.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;

    IdleUpgrade type = IdleUpgrade::InputRate;
};

/// The bottom bar's buttons.
class MetaDataStorageIdleBottomButton : public MetaDataStorageIdleButton {
    ENGINE_REFLECTED(MetaDataStorageIdleBottomButton, MetaDataStorageIdleButton)
};

/// The first side button list.
class MetaDataStorageIdleSideButton1 : public MetaDataStorageIdleButton {
    ENGINE_REFLECTED(MetaDataStorageIdleSideButton1, MetaDataStorageIdleButton)
};

/// The second side button list.
class MetaDataStorageIdleSideButton2 : public MetaDataStorageIdleButton {
    ENGINE_REFLECTED(MetaDataStorageIdleSideButton2, MetaDataStorageIdleButton)
};

} // namespace Template
