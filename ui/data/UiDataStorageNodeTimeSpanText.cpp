#include "ui/data/UiDataStorageNodeTimeSpanText.h"

#include <array>

#include "engine/lang/CompositeFormat.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Value.h"

namespace Kestrune::Ui {

void UiDataStorageNodeTimeSpanText::Reflect(Engine::TypeBuilder<UiDataStorageNodeTimeSpanText>& builder) {
    builder.Field("timeMask", &UiDataStorageNodeTimeSpanText::timeMask);
}

void UiDataStorageNodeTimeSpanText::SetDuration(Engine::TimeSpan value) {
    duration = value;
    if (!text.Assigned()) return;
    std::string shown = text.Value();
    text.Unset();
    text.SetValue(std::move(shown));
}

bool UiDataStorageNodeTimeSpanText::IsSet(TimeMask mask) const {
    const auto bits = static_cast<std::int32_t>(mask);
    const auto set = static_cast<std::int32_t>(timeMask);
    return bits == 0 ? set == 0 : (set & bits) == bits;
}

std::string UiDataStorageNodeTimeSpanText::FormatText(const std::string& /*text*/) {
    const bool minutes = IsSet(TimeMask::Minutes);
    const bool seconds = IsSet(TimeMask::Seconds);
    const bool milliseconds = IsSet(TimeMask::Milliseconds);
    std::string format;
    if (minutes) format += "{0:00}";
    if (seconds) format += minutes ? ":{1:00}" : "{1:00}";
    if (milliseconds) format += seconds ? ":{2:00}" : "{2:00}";
    const std::array<Engine::Value, 3> parts{Engine::Value(static_cast<std::int32_t>(duration.Minutes())),
                                             Engine::Value(static_cast<std::int32_t>(duration.Seconds())),
                                             Engine::Value(static_cast<std::int32_t>(duration.Milliseconds()))};
    return UiDataStorageNodeRawText::FormatText(Engine::Text::FormatComposite(format, parts));
}

} // namespace Kestrune::Ui
