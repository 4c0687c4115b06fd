/*
 * Tells which target each of the item's two slots affects and how many levels the item has. Each
 * slot has one flag for its upgrade and one for its modifier, and the getters go by these flags
 * alone, not by the stored values. The identifier getter returns true exactly when both flags of
 * its slot are false. Nothing here keeps both flags from being set, and then the upgrade getter
 * and the modifier getter both return true.
 */
#include "template/idle/economy/MetaDataStorageIdleHardCurrencyItem.h"

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"

namespace Template {

std::string MetaDataStorageIdleHardCurrencyItem::GetDisplayName(int index, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const {
    return "Level " + Engine::Text::ToString(index);
}

// This is a count, not the highest level: 5 entries give 5 while the levels run from 0 to 4, and
// an empty list gives 0.
std::int32_t MetaDataStorageIdleHardCurrencyItem::GetMaximumUpgrades() const { return static_cast<std::int32_t>(levelList.size()); }

bool MetaDataStorageIdleHardCurrencyItem::GetType1Upgrade(IdleUpgrade& upgrade) const {
    // The output is overwritten on failure too, so an older value in the caller's variable does
    // not survive the call.
    upgrade = type1UpgradeHasValue ? type1Upgrade : IdleUpgrade{};
    return type1UpgradeHasValue;
}

bool MetaDataStorageIdleHardCurrencyItem::GetType2Upgrade(IdleUpgrade& upgrade) const {
    upgrade = type2UpgradeHasValue ? type2Upgrade : IdleUpgrade{};
    return type2UpgradeHasValue;
}

bool MetaDataStorageIdleHardCurrencyItem::GetType1Modifier(IdleModifier& modifier) const {
    modifier = type1ModifierHasValue ? type1Modifier : IdleModifier{};
    return type1ModifierHasValue;
}

bool MetaDataStorageIdleHardCurrencyItem::GetType2Modifier(IdleModifier& modifier) const {
    modifier = type2ModifierHasValue ? type2Modifier : IdleModifier{};
    return type2ModifierHasValue;
}

bool MetaDataStorageIdleHardCurrencyItem::GetType1Identifier(std::string& identifier) const {
    // The stored text is copied even when the result is false, so check the result before using
    // the identifier.
    identifier = type1Id;
    return !type1UpgradeHasValue && !type1ModifierHasValue;
}

bool MetaDataStorageIdleHardCurrencyItem::GetType2Identifier(std::string& identifier) const {
    identifier = type2Id;
    return !type2UpgradeHasValue && !type2ModifierHasValue;
}

void MetaDataStorageIdleHardCurrencyItem::Level::Reflect(Engine::TypeBuilder<MetaDataStorageIdleHardCurrencyItem::Level>& builder) {
    builder.Field("cost", &MetaDataStorageIdleHardCurrencyItem::Level::cost);
    builder.Field("multiplier", &MetaDataStorageIdleHardCurrencyItem::Level::multiplier);
    builder.Field("offset", &MetaDataStorageIdleHardCurrencyItem::Level::offset);
}

void MetaDataStorageIdleHardCurrencyItem::Reflect(Engine::TypeBuilder<MetaDataStorageIdleHardCurrencyItem>& builder) {
    builder.Field("id", &MetaDataStorageIdleHardCurrencyItem::id);
    builder.Field("type1Upgrade", &MetaDataStorageIdleHardCurrencyItem::type1Upgrade);
    // Setting type1Upgrade without this flag leaves the slot without an upgrade.
    builder.Field("type1UpgradeHasValue", &MetaDataStorageIdleHardCurrencyItem::type1UpgradeHasValue);
    builder.Field("type1Modifier", &MetaDataStorageIdleHardCurrencyItem::type1Modifier);
    builder.Field("type1ModifierHasValue", &MetaDataStorageIdleHardCurrencyItem::type1ModifierHasValue);
    builder.Field("type1Id", &MetaDataStorageIdleHardCurrencyItem::type1Id);
    builder.Field("type2Upgrade", &MetaDataStorageIdleHardCurrencyItem::type2Upgrade);
    builder.Field("type2UpgradeHasValue", &MetaDataStorageIdleHardCurrencyItem::type2UpgradeHasValue);
    builder.Field("type2Modifier", &MetaDataStorageIdleHardCurrencyItem::type2Modifier);
    builder.Field("type2ModifierHasValue", &MetaDataStorageIdleHardCurrencyItem::type2ModifierHasValue);
    builder.Field("type2Id", &MetaDataStorageIdleHardCurrencyItem::type2Id);
    builder.Field("levelList", &MetaDataStorageIdleHardCurrencyItem::levelList);
}

} // namespace Template
