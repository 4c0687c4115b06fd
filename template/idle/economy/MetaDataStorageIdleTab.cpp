/*
 * Supplies a menu tab's label and localisation key, both derived from its id, and registers the
 * tab and its items for reflection.
 */
#include "template/idle/economy/MetaDataStorageIdleTab.h"

#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "framework/services/localisation/LocalisationHelper.h"

namespace Template {

std::string MetaDataStorageIdleTab::GetDisplayName(int, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const { return id; }

// Changing a tab's id also changes the key its name is looked up by.
std::string MetaDataStorageIdleTab::NameKey() const { return Kestrune::LocalisationHelper::FormatLocalisationKey("idle", "tab_" + id); }

std::string ToString(MetaDataStorageIdleTab::TabType value) {
    // With no default label, a compiler that checks enum switches can report a TabType that has no
    // name here.
    switch (value) {
    case MetaDataStorageIdleTab::TabType::Upgrade: return "Upgrade";
    case MetaDataStorageIdleTab::TabType::Ornament: return "Ornament";
    case MetaDataStorageIdleTab::TabType::Custom: return "Custom";
    }
    // Reached only by a value outside the enum, such as 3.
    return Engine::Text::ToString(static_cast<std::int32_t>(value));
}

// Items register their own fields; the tab registers only the list that holds them.
void MetaDataStorageIdleTab::Item::Reflect(Engine::TypeBuilder<MetaDataStorageIdleTab::Item>& builder) {
    builder.Field("upgrade", &MetaDataStorageIdleTab::Item::upgrade);
    builder.Field("id", &MetaDataStorageIdleTab::Item::id);
}

void MetaDataStorageIdleTab::Reflect(Engine::TypeBuilder<MetaDataStorageIdleTab>& builder) {
    builder.Field("id", &MetaDataStorageIdleTab::id);
    builder.Field("type", &MetaDataStorageIdleTab::type);
    builder.Field("itemList", &MetaDataStorageIdleTab::itemList);
}

} // namespace Template
