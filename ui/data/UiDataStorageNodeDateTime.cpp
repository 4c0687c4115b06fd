/*
 * Turns a node's number of seconds into a date text and passes it through the raw text node's
 * formatting. TryGetDateTimeText decides whether there is a date at all, and FormatText falls back
 * to the incoming text when there is none.
 */
#include "ui/data/UiDataStorageNodeDateTime.h"

#include "engine/lang/DateTime.h"
#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

void UiDataStorageNodeDateTime::Reflect(Engine::TypeBuilder<UiDataStorageNodeDateTime>& builder) {
    builder.Field("time", &UiDataStorageNodeDateTime::time);
    builder.Field("relativeLocalTime", &UiDataStorageNodeDateTime::relativeLocalTime);
    builder.Field("format", &UiDataStorageNodeDateTime::format);
}

bool UiDataStorageNodeDateTime::TryGetDateTimeText(std::string& text) const {
    const bool relative = relativeLocalTime.Assigned() && relativeLocalTime.Value();
    if (!relative && !time.Assigned()) {
        text.clear();
        return false;
    }
    // Only a relative node gets here with time unassigned, and it then shows the current moment. A
    // time of 86400 without the relative flag gives 2 January 1970 00:00:00.
    const double offset = time.Assigned() ? static_cast<double>(time.Value()) : 0.0;
    const Engine::DateTime base = relative ? Engine::DateTime::Now() : Engine::DateTime(1970, 1, 1);
    const Engine::DateTime shown = base.AddSeconds(offset);
    text = format.empty() ? shown.ToString("G") : shown.ToString(format);
    return true;
}

std::string UiDataStorageNodeDateTime::FormatText(const std::string& text) {
    std::string date;
    return UiDataStorageNodeRawText::FormatText(TryGetDateTimeText(date) ? date : text);
}

} // namespace Kestrune::Ui
