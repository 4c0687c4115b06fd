#pragma once
// A tab of the idle main menu and the items it lists.
#include <cstdint>
#include <string>
#include <vector>
#include "engine/lang/Reflected.h"
#include "template/idle/economy/IdleEnumerations.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

namespace Template {

/// A menu tab (see the top of this header).
class MetaDataStorageIdleTab : public MetaDataStorageNodeIdle {
    ENGINE_REFLECTED(MetaDataStorageIdleTab, MetaDataStorageNodeIdle)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdleTab>& builder);

public:
    /// What the tab lists.
    enum class TabType : std::int32_t { Upgrade = 0, Ornament = 1, Custom = 2 };

    /// One listed item.
    class Item {
    public:
        IdleUpgrade upgrade = IdleUpgrade::InputRate;
        std::string id;

        static void Reflect(Engine::TypeBuilder<Item>& builder);
    };

    /// The id.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;
    /// The localisation key of the tab's name: sheet "idle", key "tab_" + id.
    std::string NameKey() const;

    std::string id;
    TabType type = TabType::Upgrade;
    std::vector<Item> itemList;
};

std::string ToString(MetaDataStorageIdleTab::TabType value);

} // namespace Template
