#pragma once
// A fill amount that follows a counting number text: where its raw count stands between the two
// bounds, limited to 0..1 (0 when the bounds are equal); the plain progress without a linked text.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeNumberCountText.h"
#include "ui/data/UiDataStorageNodeProgress.h"

namespace Kestrune::Ui {

/// A fill amount that follows a counting text (see the top of this header).
class UiDataStorageNodeNumberCountProgress : public UiDataStorageNodeProgress {
    ENGINE_REFLECTED(UiDataStorageNodeNumberCountProgress, UiDataStorageNodeProgress)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeNumberCountProgress>& builder);

public:
    float Progress() override;
    void SetProgress(float value) override { UiDataStorageNodeProgress::SetProgress(value); }
    /// The base remapping, then the linked text is pointed at its clone.
    void RemapReferences(const ReferenceMap& map) override;

    Engine::Ref<UiDataStorageNodeNumberCountText> numberCountText;
    float minimumValue = 0.0f;
    float maximumValue = 0.0f;
};

} // namespace Kestrune::Ui
