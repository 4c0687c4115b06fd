/*
 * Stores a rounded number, optionally moves it to a target over time, and turns it into text.
 * SetTargetNumber records both ends and registers for updates; OnUpdate then recomputes the number
 * from the time left until it reports Finished. Being registered for updates is itself the sign
 * that a count is running, so there is no separate flag to keep in step.
 */
#include "ui/data/UiDataStorageNodeNumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/lang/TypeOf.h"
#include "framework/core/execution/UpdateType.h"
#include "framework/core/helper/TimeHelper.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

namespace {

// The smallest positive float, so comparisons against it are in effect tests for exact equality or
// for zero, not a tolerance for rounding error.
constexpr float Epsilon = std::numeric_limits<float>::denorm_min();

// Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
double RoundHalfToEven(double value) {
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction < 0.5) return floor;
    if (fraction > 0.5) return floor + 1.0;
    // std::fmod keeps the sign of its first argument, so an odd negative floor gives -1; comparing
    // with 0 handles both signs. For -2.5 the floor is -3, which is odd, and the result is -2.
    return std::fmod(floor, 2.0) == 0.0 ? floor : floor + 1.0;
}

} // namespace

void UiDataStorageNodeNumberText::Reflect(Engine::TypeBuilder<UiDataStorageNodeNumberText>& builder) {
    builder.Field("countDuration", &UiDataStorageNodeNumberText::countDuration);
    builder.Field("valueRoundingOption", &UiDataStorageNodeNumberText::valueRoundingOption);
    builder.Field("stringFormat", &UiDataStorageNodeNumberText::stringFormat);
    builder.Field("displayShortText", &UiDataStorageNodeNumberText::displayShortText);
    builder.Field("emptyWhenZero", &UiDataStorageNodeNumberText::emptyWhenZero);
}

double UiDataStorageNodeNumberText::Round(double value) const {
    switch (valueRoundingOption) {
    case ValueRoundingOption::None:
        return value;
    case ValueRoundingOption::Floor:
        return std::floor(value);
    case ValueRoundingOption::Ceiling:
        return std::ceil(value);
    case ValueRoundingOption::Round:
        return RoundHalfToEven(value);
    case ValueRoundingOption::RoundToNearest10:
        // The tie rule applies to the tens: 25 becomes 2.5, then 2, then 20, while 35 becomes 40.
        return RoundHalfToEven(value / 10.0) * 10.0;
    }
    // Reached only for a value outside the enumerators above; its digits stand in when the type
    // has no name for it.
    const auto option = static_cast<std::int64_t>(valueRoundingOption);
    const std::string* name = Engine::TypeOf<ValueRoundingOption>().EnumName(option);
    throw Engine::InvalidOperationException("Unsupported rounding option: " + (name != nullptr ? *name : Engine::Text::ToString(option)));
}

bool UiDataStorageNodeNumberText::Counting() const { return IsRegisteredForUpdate(Execution::UpdateType::Update); }

void UiDataStorageNodeNumberText::StopCount() {
    if (Counting()) UnregisterForUpdate(Execution::UpdateType::Update);
    countTimer = 0.0f;
}

void UiDataStorageNodeNumberText::SetNumber(double value) {
    // Rounding comes first because it can throw, and then a running count is left as it was.
    const double rounded = Round(value);
    // A running count would overwrite the number on its next step.
    StopCount();
    number = rounded;
    targetNumber = rounded;
}

void UiDataStorageNodeNumberText::SetTargetNumber(double value) {
    const double rounded = Round(value);
    // Written as a negation so that a NaN duration also jumps to the target.
    if (!(std::fabs(countDuration) >= Epsilon)) {
        SetNumber(rounded);
        return;
    }
    if (std::fabs(rounded - targetNumber) <= Epsilon) {
        // Only a count that is still on its way there, or a number already shown, is left alone.
        if (Counting() || std::fabs(number - rounded) <= Epsilon) return;
    }
    targetNumber = rounded;
    // A new target in mid-count starts from the number shown at that moment and gets the full
    // duration again, so the display does not leap.
    startingNumber = number;
    countTimer = countDuration;
    if (!Counting()) RegisterForUpdate(Execution::UpdateType::Update);
}

Execution::UpdateState UiDataStorageNodeNumberText::OnUpdate() {
    const UiManager* manager = Manager().TryGet();
    countTimer -= manager != nullptr ? manager->DeltaTime() : Helper::TimeHelper::CappedUnscaledDeltaTime();
    // The share is the part still to go, falling from 1 to 0; the clamp keeps a long last frame
    // from overshooting the target.
    const double share = std::clamp(static_cast<double>(countTimer) / static_cast<double>(countDuration), 0.0, 1.0);
    // From 0 to 100 over 2 seconds with 0.5 left, the share is 0.25 and the number is 100 - 100 *
    // 0.25 = 75. At share 0 the start drops out and the already rounded target remains.
    number = Round(targetNumber + (startingNumber - targetNumber) * share);
    if (countTimer <= 0.0f) {
        countTimer = 0.0f;
        return Execution::UpdateState::Finished;
    }
    return Execution::UpdateState::Updating;
}

std::string UiDataStorageNodeNumberText::AssignedText() {
    if (bypassFormatting) return UiDataStorageNodeRawText::AssignedText();
    if (displayShortText) return UiManager::ShortValue(number, "0");
    if (stringFormat.empty()) return Engine::Text::ToString(number);
    return Engine::Text::Format(number, stringFormat);
}

std::string UiDataStorageNodeNumberText::FormatText(const std::string& /*text*/) {
    // Tests the stored number, which is already rounded: 0.4 under Floor is held as 0 and shows
    // nothing.
    if (emptyWhenZero && std::fabs(number) < Epsilon) return {};
    // The argument is ignored; AssignedText is virtual, so a derived node's wording, such as an
    // ordinal suffix, is what gets formatted.
    return UiDataStorageNodeRawText::FormatText(AssignedText());
}

} // namespace Kestrune::Ui
