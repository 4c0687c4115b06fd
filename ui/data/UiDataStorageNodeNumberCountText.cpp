/*
 * Computes a counting number on demand rather than stepping it: only the two ends are stored, and
 * the position between them is read from the linked clock whenever it is asked for. FormatText
 * pulls that position into the inherited number, so the number is as fresh as the last formatting.
 */
#include "ui/data/UiDataStorageNodeNumberCountText.h"

#include <cmath>

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

void UiDataStorageNodeNumberCountText::Reflect(Engine::TypeBuilder<UiDataStorageNodeNumberCountText>& builder) {
    builder.Field("animateCountDataStorage", &UiDataStorageNodeNumberCountText::animateCountDataStorage);
    builder.Field("linearDuration", &UiDataStorageNodeNumberCountText::linearDuration);
    builder.Field("perInterval", &UiDataStorageNodeNumberCountText::perInterval);
}

void UiDataStorageNodeNumberCountText::SetCountValues(double start, double target) {
    // CountTo reads the current position as its argument before this line runs, so replacing the
    // ends here does not disturb the start it passes.
    startValue = start;
    targetValue = target;
    // With perInterval, counting from 10 to 30 at a linearDuration of 0.5 takes 20 * 0.5 = 10; the
    // absolute difference gives a downward count the same positive length.
    const float duration = perInterval ? static_cast<float>(std::fabs(target - start)) * linearDuration : linearDuration;
    // The clock treats a length of 0 or less as an instant run.
    if (UiDataStorageNodeAnimate* clock = animateCountDataStorage.TryGet()) clock->SetAnimationTimeValues(duration);
}

void UiDataStorageNodeNumberCountText::Count(double start, double target) {
    SetCountValues(start, target);
    if (UiDataStorageNodeAnimate* clock = animateCountDataStorage.TryGet()) {
        // The length has been set by now, and Start comes before Forward so that a clock left at
        // its end by an earlier count begins again.
        clock->SetAnimateState(UiDataStorageNodeAnimate::State::Start);
        clock->SetAnimateState(UiDataStorageNodeAnimate::State::Forward);
    }
}

double UiDataStorageNodeNumberCountText::RawCurrentValue() const {
    const UiDataStorageNodeAnimate* clock = animateCountDataStorage.TryGet();
    // Stays at 1 without a clock, which puts the result on the target.
    double share = 1.0;
    if (clock != nullptr) {
        switch (clock->AnimateState()) {
        case UiDataStorageNodeAnimate::State::Start:
            share = 0.0;
            break;
        case UiDataStorageNodeAnimate::State::End:
            share = 1.0;
            break;
        case UiDataStorageNodeAnimate::State::Forward:
        case UiDataStorageNodeAnimate::State::Backward:
            // A count of no length is at its target at once, never at a time that is not a number.
            share = clock->PlaybackSpeed() > 0.0f ? static_cast<double>(clock->NormalizedPlaybackTime()) : 1.0;
            // Catches infinity as well as NaN; either would spread through the interpolation below
            // into the shown number.
            if (!std::isfinite(share)) share = 1.0;
            break;
        }
    }
    // From 10 to 30 at a share of 0.25 this gives 10 + 0.25 * 20 = 15; a lower target makes the
    // difference negative and the count falls.
    return startValue + share * (targetValue - startValue);
}

double UiDataStorageNodeNumberCountText::CurrentValue() const {
    const double raw = RawCurrentValue();
    if (valueRoundingOption == ValueRoundingOption::Floor) return std::floor(raw);
    if (valueRoundingOption == ValueRoundingOption::Ceiling) return std::ceil(raw);
    return raw;
}

std::string UiDataStorageNodeNumberCountText::FormatText(const std::string& text) {
    // Replaces whatever number was stored before, so a value given to SetNumber lasts only until
    // the next formatting. Round also applies the options that CurrentValue leaves alone, such as
    // RoundToNearest10.
    number = Round(CurrentValue());
    return UiDataStorageNodeNumberText::FormatText(text);
}

void UiDataStorageNodeNumberCountText::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNodeNumberText::RemapReferences(map);
    map.TryRemap(animateCountDataStorage);
}

} // namespace Kestrune::Ui
