#pragma once
// A wanted screen position and rectangle, applied while assigned.

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeDataValue.h"
#include "ui/data/UiDataStorageNodeScreenPosition.h"

namespace Kestrune::Ui {

/// A wanted screen position and rectangle, applied while assigned.
class UiDataStorageNodeScreenRectangle : public UiDataStorageNodeScreenPosition {
    ENGINE_REFLECTED(UiDataStorageNodeScreenRectangle, UiDataStorageNodeScreenPosition)

public:
    RectangleValue screenRectangle;

    /// The position's remapping, then the rectangle's shared reference.
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNodeScreenPosition::RemapReferences(map);
        screenRectangle.RemapReference(map);
    }

private:
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeScreenRectangle>& builder) {
        builder.Field("screenRectangle", &UiDataStorageNodeScreenRectangle::screenRectangle);
    }
};

} // namespace Kestrune::Ui
