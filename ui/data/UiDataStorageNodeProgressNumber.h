#pragma once
// A fill amount that also drives a number text: each read of Progress stores the matching point of
// the range low..high (the progress limited to 0..1) into the linked text, rounded by that text.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeNumberText.h"
#include "ui/data/UiDataStorageNodeProgress.h"

namespace Kestrune::Ui {

/// A fill amount that drives a number text (see the top of this header).
class UiDataStorageNodeProgressNumber : public UiDataStorageNodeProgress {
    ENGINE_REFLECTED(UiDataStorageNodeProgressNumber, UiDataStorageNodeProgress)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeProgressNumber>& builder);

public:
    void SetRange(float low, float high) {
        lowValue = low;
        highValue = high;
    }
    /// The base progress; the linked text shows its point of the range.
    float Progress() override;
    /// The base remapping, then the linked text is pointed at its clone.
    void RemapReferences(const ReferenceMap& map) override;

    Engine::Ref<UiDataStorageNodeNumberText> numberText;
    float lowValue = 0.0f;
    float highValue = 0.0f;
};

} // namespace Kestrune::Ui
