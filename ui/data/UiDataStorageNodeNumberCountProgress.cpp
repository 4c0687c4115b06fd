/*
 * Derives a fill amount from the linked text's raw count, so the bar moves smoothly even where the
 * text itself shows rounded numbers.
 */
#include "ui/data/UiDataStorageNodeNumberCountProgress.h"

#include <algorithm>
#include <cmath>

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

void UiDataStorageNodeNumberCountProgress::Reflect(Engine::TypeBuilder<UiDataStorageNodeNumberCountProgress>& builder) {
    builder.Field("numberCountText", &UiDataStorageNodeNumberCountProgress::numberCountText);
    builder.Field("minimumValue", &UiDataStorageNodeNumberCountProgress::minimumValue);
    builder.Field("maximumValue", &UiDataStorageNodeNumberCountProgress::maximumValue);
}

float UiDataStorageNodeNumberCountProgress::Progress() {
    const UiDataStorageNodeNumberCountText* text = numberCountText.TryGet();
    if (text == nullptr) return UiDataStorageNodeProgress::Progress();
    // Widened before subtracting, so bounds far apart cannot overflow float.
    const double range = static_cast<double>(maximumValue) - static_cast<double>(minimumValue);
    if (range == 0.0) return 0.0f;
    // Bounds 100 and 300 with a count of 150 give 50 / 200 = 0.25; swapped bounds give -150 / -200
    // = 0.75, a bar that empties as the count rises.
    const double share = (text->RawCurrentValue() - static_cast<double>(minimumValue)) / range;
    // NaN is tested first because std::clamp would pass it through.
    return std::isnan(share) ? 0.0f : static_cast<float>(std::clamp(share, 0.0, 1.0));
}

void UiDataStorageNodeNumberCountProgress::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNodeProgress::RemapReferences(map);
    map.TryRemap(numberCountText);
}

} // namespace Kestrune::Ui
