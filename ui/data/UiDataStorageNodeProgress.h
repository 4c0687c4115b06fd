#pragma once
// A fill amount for bars: the progress value while it is assigned, else the authored default.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// A fill amount (see the top of this header).
class UiDataStorageNodeProgress : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeProgress, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeProgress>& builder) {
        builder.Field("defaultValue", &UiDataStorageNodeProgress::defaultValue);
        builder.Field("progressValue", &UiDataStorageNodeProgress::progressValue);
    }

public:
    virtual float Progress() { return progressValue.Assigned() ? progressValue.Value() : defaultValue; }
    virtual void SetProgress(float value) { progressValue.SetValue(value); }
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        progressValue.RemapReference(map);
    }

    float defaultValue = 0.0f;
    FloatValue progressValue;
};

} // namespace Kestrune::Ui
