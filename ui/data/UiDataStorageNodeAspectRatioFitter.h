#pragma once
// An aspect ratio fitter's mode and ratio, applied while assigned. The mode may be shared through a
// UiDataStorageNodeAspectModeValue, which a clone follows to its clone when both were cloned together.

#include "engine/lang/Reflected.h"
#include "engine/ui/layout/AspectRatioFitter.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeDataValue.h"

namespace Kestrune::Ui {

/// An aspect ratio fitter's values (see the top of this header).
class UiDataStorageNodeAspectRatioFitter : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeAspectRatioFitter, UiDataStorageNode)

public:
    /// The engine's aspect mode, optionally shared through a UiDataStorageNodeAspectModeValue.
    class AspectModeValue : public UiDataStorageNode::EnumerationValue<Engine::UI::AspectRatioFitter::AspectMode> {};

    AspectModeValue aspectMode;
    FloatValue aspectRatio;

    /// The base remapping, then the shared references of both values.
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNode::RemapReferences(map);
        aspectMode.RemapReference(map);
        aspectRatio.RemapReference(map);
    }

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeAspectRatioFitter>& builder) {
        builder.Field("aspectMode", &UiDataStorageNodeAspectRatioFitter::aspectMode);
        builder.Field("aspectRatio", &UiDataStorageNodeAspectRatioFitter::aspectRatio);
    }
};

} // namespace Kestrune::Ui
