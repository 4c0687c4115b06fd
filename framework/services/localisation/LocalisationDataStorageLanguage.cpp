#include "framework/services/localisation/LocalisationDataStorageLanguage.h"

#include "engine/lang/Registry.h"

namespace Kestrune {

std::string LocalisationDataStorageLanguage::GetDisplayName(int, const std::vector<Engine::Ref<DataStorageNode>>&) const {
    return code + " (" + languageName + ")";
}

void LocalisationDataStorageLanguage::Reflect(Engine::TypeBuilder<LocalisationDataStorageLanguage>& builder) {
    builder.Field("code", &LocalisationDataStorageLanguage::code);
    builder.Field("languageName", &LocalisationDataStorageLanguage::languageName);
    builder.Field("currencySymbols", &LocalisationDataStorageLanguage::currencySymbols);
}

} // namespace Kestrune
