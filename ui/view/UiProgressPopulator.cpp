/*
 * Setup takes the starting value from the first display that is set, in the order bar, image,
 * Kestrune image, so the first glide begins at what is already on screen. Each Refresh then reads
 * the node, passes the last shown value through Step and writes the result to every display that
 * is set. currentProgress is the state carried from one frame to the next.
 */
#include "ui/view/UiProgressPopulator.h"

#include <algorithm>
#include <cmath>

#include "engine/lang/Registry.h"
#include "engine/runtime/Time.h"

namespace Kestrune::Ui {

bool UiProgressPopulator::Setup() {
    if (!progressData) return MissingReference("progressData");
    if (progressBar)
        currentProgress = progressBar->progress;
    else if (filledImage)
        currentProgress = filledImage->fillAmount();
    else if (filledKestruneImage)
        currentProgress = filledKestruneImage->fillAmount();
    else {
        // One display is enough, so the three names are reported together only when none is set.
        MissingReference("progressBar");
        MissingReference("filledImage");
        return MissingReference("filledKestruneImage");
    }
    progress = std::make_unique<FloatValue>(progressData, &UiDataStorageNodeProgress::progressValue, progressData->defaultValue);
    return true;
}

float UiProgressPopulator::Step(float current, float target, float smoothing, SmoothingDirection direction, float deltaTime) {
    if (std::isnan(target)) return std::isnan(current) ? 0.0f : current;
    if (std::isnan(current)) return target;
    const float gap = target - current;
    const bool smoothed = smoothing > 0.0f && smoothing < 1.0f &&
                          (direction == SmoothingDirection::Both || (direction == SmoothingDirection::Positive && gap > 0.0f) ||
                           (direction == SmoothingDirection::Negative && gap < 0.0f));
    if (!smoothed) return target;
    // With smoothing 0.25 and a 0.5 s frame, 0.25^0.5 is 0.5, so half the gap closes and 0.2 moves
    // towards 0.8 as far as 0.5. Two such frames leave a quarter of the gap, as one frame of a
    // second would, so the pace doesn't depend on the frame rate. A negative delta counts as 0 and
    // holds the value.
    const float t = std::clamp(1.0f - std::pow(smoothing, std::max(deltaTime, 0.0f)), 0.0f, 1.0f);
    const float next = current + gap * t;
    // Near the target the step falls below the float's resolution: land on the target instead of
    // stopping a hair short of it for ever.
    return t > 0.0f && next == current ? target : next;
}

void UiProgressPopulator::Refresh() {
    if (!progressData) return;
    float target = progressData->Progress();
    // Inverting before Step makes the smoothing direction refer to the shown value: a node rising
    // from 0.2 to 0.6 is a fall from 0.8 to 0.4 here, which Negative smooths.
    if (inverted) target = 1.0f - target;
    currentProgress = Step(currentProgress, target, smoothing, smoothingDirection, Engine::Time::deltaTime());
    if (progressBar) progressBar->progress = currentProgress;
    if (filledImage) filledImage->SetFillAmount(currentProgress);
    if (filledKestruneImage) filledKestruneImage->SetFillAmount(currentProgress);
}

void UiProgressPopulator::Reflect(Engine::TypeBuilder<UiProgressPopulator>& builder) {
    builder.Field("progressData", &UiProgressPopulator::progressData);
    builder.Field("progressBar", &UiProgressPopulator::progressBar);
    builder.Field("filledImage", &UiProgressPopulator::filledImage);
    builder.Field("filledKestruneImage", &UiProgressPopulator::filledKestruneImage);
    builder.Field("inverted", &UiProgressPopulator::inverted);
    builder.Field("smoothing", &UiProgressPopulator::smoothing);
    builder.Field("smoothingDirection", &UiProgressPopulator::smoothingDirection);
    builder.Field("currentProgress", &UiProgressPopulator::currentProgress);
}

} // namespace Kestrune::Ui
