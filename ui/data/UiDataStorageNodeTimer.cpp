#include "ui/data/UiDataStorageNodeTimer.h"

#include <cmath>
#include <limits>

#include "engine/lang/DateTime.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/lang/TypeOf.h"
#include "framework/core/execution/UpdateType.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

namespace {

// A far end time would overflow the 32-bit seconds; NaN counts as none left.
std::int32_t ClampSeconds(double seconds) {
    if (std::isnan(seconds)) return 0;
    if (seconds >= static_cast<double>(std::numeric_limits<std::int32_t>::max())) return std::numeric_limits<std::int32_t>::max();
    if (seconds <= static_cast<double>(std::numeric_limits<std::int32_t>::min())) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(seconds);
}

} // namespace

void UiDataStorageNodeTimer::Reflect(Engine::TypeBuilder<UiDataStorageNodeTimer>& builder) {
    builder.Field("unitLimit", &UiDataStorageNodeTimer::unitLimit);
    builder.Field("disableAtZero", &UiDataStorageNodeTimer::disableAtZero);
}

void UiDataStorageNodeTimer::SetTimerMode(Mode value) {
    if (value == mode) return;
    if (mode == Mode::Epoch && IsRegisteredForUpdate(Execution::UpdateType::Update)) UnregisterForUpdate(Execution::UpdateType::Update);
    mode = value;
    if (mode == Mode::Epoch && !IsRegisteredForUpdate(Execution::UpdateType::Update)) RegisterForUpdate(Execution::UpdateType::Update);
}

double UiDataStorageNodeTimer::CurrentTime() const {
    const UiManager* manager = Manager().TryGet();
    if (manager != nullptr && manager->Initialiser()) return manager->RealEpochSeconds();
    const Engine::DateTime now = Engine::DateTime::UtcNow();
    return static_cast<double>(now.Ticks() - Engine::DateTime::UnixEpochTicks) / 1e7;
}

void UiDataStorageNodeTimer::SetEndTime(double epochSeconds) {
    endTime = epochSeconds;
    SetTimerMode(Mode::Epoch);
}

void UiDataStorageNodeTimer::SetDuration(std::int32_t seconds) {
    endTime = seconds;
    SetTimerMode(Mode::Duration);
}

void UiDataStorageNodeTimer::SetTimeRemaining(std::int32_t seconds) {
    endTime = seconds;
    SetTimerMode(Mode::Relative);
}

void UiDataStorageNodeTimer::ClearEndTime() {
    endTime = 0.0;
    SetTimerMode(Mode::Relative);
}

std::int32_t UiDataStorageNodeTimer::TimeRemaining() const {
    switch (mode) {
    case Mode::None:
        return 0;
    case Mode::Epoch: {
        const double left = std::ceil(endTime - CurrentTime());
        return left > 0.0 ? ClampSeconds(left) : 0;
    }
    case Mode::Duration:
    case Mode::Relative:
        return ClampSeconds(std::trunc(endTime));
    }
    const auto number = static_cast<std::int64_t>(mode);
    const std::string* name = Engine::TypeOf<Mode>().EnumName(number);
    throw Engine::InvalidOperationException("Unsupported mode: " + (name != nullptr ? *name : Engine::Text::ToString(number)));
}

void UiDataStorageNodeTimer::LimitUnits(bool& days, bool& hours, bool& minutes, bool& seconds) const {
    switch (unitLimit) {
    case 1:
        if (days) hours = minutes = seconds = false;
        else if (hours) minutes = seconds = false;
        else if (minutes) seconds = false;
        break;
    case 2:
        if (days) minutes = seconds = false;
        else if (hours) seconds = false;
        break;
    case 3:
        if (days) seconds = false;
        break;
    default:
        break;
    }
}

std::string UiDataStorageNodeTimer::TimerText() const {
    const std::int32_t total = TimeRemaining();
    if (total < 0) return {};
    std::int32_t days = total / SecondsPerDay;
    std::int32_t hours = total % SecondsPerDay / SecondsPerHour;
    std::int32_t minutes = total % SecondsPerHour / SecondsPerMinute;
    std::int32_t seconds = total % SecondsPerMinute;
    // One unit down at three boundaries: 24h rather than 1d 0h, 60m rather than 1h 0m, 60s rather than 1m 0s.
    if (total >= SecondsPerDay && total < SecondsPerDay + SecondsPerHour) {
        days = 0;
        hours = 24;
    } else if (total >= SecondsPerHour && total < SecondsPerHour + SecondsPerMinute) {
        hours = 0;
        minutes = 60;
    } else if (total == SecondsPerMinute) {
        minutes = 0;
        seconds = 60;
    }
    bool showDays = days > 0;
    bool showHours = hours > 0;
    bool showMinutes = minutes > 0;
    bool showSeconds = seconds > 0 || total == 0;
    if (mode == Mode::Duration) {
        if (showDays && (showMinutes || showSeconds)) showHours = true;
        if (showHours && showSeconds) showMinutes = true;
    } else {
        if (showDays) showHours = true;
        if (showHours) showMinutes = true;
        if (showMinutes) showSeconds = true;
    }
    LimitUnits(showDays, showHours, showMinutes, showSeconds);
    std::string text;
    if (showDays) text += Engine::Text::ToString(days) + "d ";
    if (showHours) text += Engine::Text::ToString(hours) + "h ";
    if (showMinutes) text += Engine::Text::ToString(minutes) + "m ";
    if (showSeconds) text += Engine::Text::ToString(seconds) + "s";
    return text;
}

std::string UiDataStorageNodeTimer::FormatText(const std::string& text) {
    if (!disableAtZero || TimeRemaining() != 0) return UiDataStorageNodeRawText::FormatText(TimerText());
    return UiDataStorageNodeRawText::FormatText(text);
}

Execution::UpdateState UiDataStorageNodeTimer::OnUpdate() {
    if (!(endTime > 0.0)) return Execution::UpdateState::Updating;
    const std::int32_t left = TimeRemaining();
    if (left != previousTimeRemaining) {
        previousTimeRemaining = left;
        if (OnChanged) OnChanged.Raise();
    }
    if (CurrentTime() < endTime) return Execution::UpdateState::Updating;
    endTime = 0.0;
    // Leaving Epoch mode ends this registration; a subscriber may start a new countdown.
    SetTimerMode(Mode::Relative);
    if (OnEndTimeReached) OnEndTimeReached.Raise();
    return IsRegisteredForUpdate(Execution::UpdateType::Update) ? Execution::UpdateState::Updating : Execution::UpdateState::Finished;
}

} // namespace Kestrune::Ui
