/*
 * Turns epoch seconds into the stored date, which FormatText reads afresh on each call.
 */
#include "ui/data/UiDataStorageNodeShortDate.h"

namespace Kestrune::Ui {

void UiDataStorageNodeShortDate::SetDate(double epochSeconds) {
    // For example, 86400 gives 2 January 1970.
    dateTime = Engine::DateTime(1970, 1, 1, Engine::DateTimeKind::Utc).AddSeconds(epochSeconds);
}

std::string UiDataStorageNodeShortDate::FormatText(const std::string& /*text*/) { return UiDataStorageNodeRawText::FormatText(DateText()); }

} // namespace Kestrune::Ui
