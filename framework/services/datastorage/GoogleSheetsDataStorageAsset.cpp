/*
 * Describes the spreadsheet record and its link attribute to the reflection system, and passes an
 * editor's fetch request on to whoever subscribed to the event.
 */
#include "framework/services/datastorage/GoogleSheetsDataStorageAsset.h"

#include "engine/lang/Registry.h"
#include "framework/services/datastorage/GoogleSheetsUrlAttribute.h"

namespace Kestrune {

void GoogleSheetsUrlAttribute::Reflect(Engine::TypeBuilder<GoogleSheetsUrlAttribute>& builder) {
    // The attribute is built from a single bool, the same argument that With passes for the
    // record's fields below.
    builder.Constructor<bool>();
    builder.Field("Gid", &GoogleSheetsUrlAttribute::Gid).ReadOnly();
}

void GoogleSheetsDataStorageAsset::FetchSheet(const Engine::Ref<Engine::Object>& editor) {
    // Without a subscriber the request is dropped silently. The busy and allowFetch fields are not
    // consulted here.
    if (FetchSheetCalled) FetchSheetCalled.Raise(editor);
}

void GoogleSheetsDataStorageAsset::Reflect(Engine::TypeBuilder<GoogleSheetsDataStorageAsset>& builder) {
    builder.Field("sheetId", &GoogleSheetsDataStorageAsset::sheetId).With<GoogleSheetsUrlAttribute>(false);
    builder.Field("masterSheetGid", &GoogleSheetsDataStorageAsset::masterSheetGid).With<GoogleSheetsUrlAttribute>(true);
    builder.Field("busy", &GoogleSheetsDataStorageAsset::busy);
    builder.Field("allowFetch", &GoogleSheetsDataStorageAsset::allowFetch);
}

} // namespace Kestrune
