/*
 * Labels a menu button after its upgrade and registers that upgrade as a field.
 */
#include "template/idle/economy/MetaDataStorageIdleButton.h"

#include "engine/lang/Registry.h"

namespace Template {

bool MetaDataStorageIdleButton::NicifyDisplayName() const { return true; }

// The index and node list are ignored, so two buttons for one upgrade read alike.
std::string MetaDataStorageIdleButton::GetDisplayName(int, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const { return Template::ToString(type); }

void MetaDataStorageIdleButton::Reflect(Engine::TypeBuilder<MetaDataStorageIdleButton>& builder) {
    builder.Field("type", &MetaDataStorageIdleButton::type);
}

} // namespace Template
