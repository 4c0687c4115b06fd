/*
 * Describes the report row types to the engine: the Reflect functions list the fields by name, and
 * RegisterReportingTypes enters the enum, the interface and the component classes in the registry
 * it is given.
 */
#include "engine/lang/Registry.h"
#include "engine/log/LogType.h"
#include "framework/services/ServicesTypeLists.h"
#include "framework/services/reporting/IPointerClickHandler.h"
#include "framework/services/reporting/ReportContentSizeFitter.h"
#include "framework/services/reporting/ReportEntry.h"
#include "framework/services/reporting/ReportImage.h"
#include "framework/services/reporting/ReportRichText.h"

namespace Kestrune {

using Reporting::ReportEntry;
using Reporting::ReportImage;
using Reporting::ReportRichText;

// The sprite is not listed, since Fill assigns it at run time.
void ReportImage::Reflect(Engine::TypeBuilder<ReportImage>& builder) { builder.Field("color", &ReportImage::color); }

void ReportRichText::Reflect(Engine::TypeBuilder<ReportRichText>& builder) { builder.Field("text", &ReportRichText::text); }

// The names given here are strings apart from the members, so renaming a member does not rename
// its field. The callback and the kind are not listed; they come from Init.
void ReportEntry::Reflect(Engine::TypeBuilder<ReportEntry>& builder) {
    builder.Field("m_BGImage", &ReportEntry::m_BGImage).Private().Stored();
    builder.Field("m_IconImage", &ReportEntry::m_IconImage).Private().Stored();
    builder.Field("m_LabelRichText", &ReportEntry::m_LabelRichText).Private().Stored();
    builder.Field("m_ContentSizeFitter", &ReportEntry::m_ContentSizeFitter).Private().Stored();
    builder.Field("m_FitToMin", &ReportEntry::m_FitToMin).Private().Stored();
    // Unlike the fields above, this one is not marked Stored(); the second Init sets it.
    builder.Field("m_SpriteIndex", &ReportEntry::m_SpriteIndex).Private();
}

void RegisterReportingTypes(Engine::Registry& registry) {
    using namespace Reporting;
    // The engine's log kinds, boxed by a row's second Init; the engine's own list does not register them yet.
    registry.Enum<Engine::LogType>(ENGINE_ENUM_NAMES(Error, Assert, Warning, Log, Exception));
    registry.Interface<IPointerClickHandler>();
    registry.Class<ReportImage>();
    registry.Class<ReportRichText>();
    registry.Class<ReportContentSizeFitter>();
    // Registered after the interface it implements and the component classes its fields refer to.
    registry.Class<ReportEntry>();
}

} // namespace Kestrune
