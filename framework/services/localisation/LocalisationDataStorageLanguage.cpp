/*
 * Labels a language record for display and binds its fields to the columns of the "Languages"
 * sheet.
 */
#include "framework/services/localisation/LocalisationDataStorageLanguage.h"

#include "engine/lang/Registry.h"
#include "framework/services/datastorage/DataStorageNodeAttributes.h"

namespace Kestrune {

// Index and node list play no part: code "fr" with name "French" gives "fr (French)".
std::string LocalisationDataStorageLanguage::GetDisplayName(int, const std::vector<Engine::Ref<DataStorageNode>>&) const {
    return code + " (" + languageName + ")";
}

void LocalisationDataStorageLanguage::Reflect(Engine::TypeBuilder<LocalisationDataStorageLanguage>& builder) {
    using namespace DataStorageNodeAttributes;
    builder.With<SheetAttribute>("Languages");
    builder.Field("code", &LocalisationDataStorageLanguage::code).With<ColumnAttribute>("Code");
    // The name and the symbols keep their letter case because they are display text; the code
    // column carries no such attribute.
    builder.Field("languageName", &LocalisationDataStorageLanguage::languageName).With<ColumnAttribute>("Name").With<PreserveCaseAttribute>();
    builder.Field("currencySymbols", &LocalisationDataStorageLanguage::currencySymbols)
        .With<ColumnAttribute>("Currency Symbols")
        .With<PreserveCaseAttribute>();
}

} // namespace Kestrune
