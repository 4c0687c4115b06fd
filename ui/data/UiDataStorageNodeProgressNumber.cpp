/*
 * Reading the progress here has a side effect: it also writes the matching number into the linked
 * text, so a changed range or progress reaches the text at the next read.
 */
#include "ui/data/UiDataStorageNodeProgressNumber.h"

#include <algorithm>

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

void UiDataStorageNodeProgressNumber::Reflect(Engine::TypeBuilder<UiDataStorageNodeProgressNumber>& builder) {
    builder.Field("numberText", &UiDataStorageNodeProgressNumber::numberText);
    builder.Field("lowValue", &UiDataStorageNodeProgressNumber::lowValue);
    builder.Field("highValue", &UiDataStorageNodeProgressNumber::highValue);
}

float UiDataStorageNodeProgressNumber::Progress() {
    const float progress = UiDataStorageNodeProgress::Progress();
    if (UiDataStorageNodeNumberText* text = numberText.TryGet()) {
        // Only the text's share is clamped: with a range of 10 to 20, a progress of 1.5 stores 20
        // but returns 1.5.
        const float share = std::clamp(progress, 0.0f, 1.0f);
        text->SetNumber(static_cast<double>(lowValue + (highValue - lowValue) * share));
    }
    return progress;
}

void UiDataStorageNodeProgressNumber::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNodeProgress::RemapReferences(map);
    map.TryRemap(numberText);
}

} // namespace Kestrune::Ui
