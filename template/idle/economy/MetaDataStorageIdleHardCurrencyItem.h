#pragma once
// A permanent boost bought with hard currency. Each item has two targets; a target is an upgrade, a
// modifier or, when it has neither, a custom identifier.
#include <cstdint>
#include <string>
#include <vector>
#include "engine/lang/Reflected.h"
#include "template/idle/economy/IdleEnumerations.h"
#include "template/idle/economy/MetaDataStorageNodeIdle.h"

namespace Template {

/// A hard-currency item (see the top of this header).
class MetaDataStorageIdleHardCurrencyItem : public MetaDataStorageNodeIdle {
    ENGINE_REFLECTED(MetaDataStorageIdleHardCurrencyItem, MetaDataStorageNodeIdle)
    static void Reflect(Engine::TypeBuilder<MetaDataStorageIdleHardCurrencyItem>& builder);

public:
    /// One item level.
    class Level {
    public:
        /// Hard-currency price of the step from this level to the next.
        double cost = 0;
        /// Factor of the target while the item is at this level.
        float multiplier = 0;
        /// Amount added to the target at this level.
        std::int32_t offset = 0;

        static void Reflect(Engine::TypeBuilder<Level>& builder);
    };

    /// "Level " and the index.
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>& nodeList) const override;

    /// The length of levelList (the highest level is one less).
    std::int32_t GetMaximumUpgrades() const;
    /// Whether target 1 (2) is an upgrade, giving it (InputRate when not).
    bool GetType1Upgrade(IdleUpgrade& upgrade) const;
    bool GetType2Upgrade(IdleUpgrade& upgrade) const;
    /// Whether target 1 (2) is a modifier, giving it (InputRateCost when not).
    bool GetType1Modifier(IdleModifier& modifier) const;
    bool GetType2Modifier(IdleModifier& modifier) const;
    /// Gives the custom identifier of target 1 (2); true only when the target has neither an upgrade
    /// nor a modifier.
    bool GetType1Identifier(std::string& identifier) const;
    bool GetType2Identifier(std::string& identifier) const;

    /// The item's identifier (key of its saved level).
    std::string id;
    IdleUpgrade type1Upgrade = IdleUpgrade::InputRate;
    bool type1UpgradeHasValue = false;
    IdleModifier type1Modifier = IdleModifier::InputRateCost;
    bool type1ModifierHasValue = false;
    std::string type1Id;
    IdleUpgrade type2Upgrade = IdleUpgrade::InputRate;
    bool type2UpgradeHasValue = false;
    IdleModifier type2Modifier = IdleModifier::InputRateCost;
    bool type2ModifierHasValue = false;
    std::string type2Id;
    /// One entry per item level.
    std::vector<Level> levelList;
};

} // namespace Template
