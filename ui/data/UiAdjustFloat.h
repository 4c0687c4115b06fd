/*
 * Supplies the authored list and its reflection for float adjustments, leaving derived classes to
 * find, read and write the actual value.
 */
#pragma once

#include <vector>

#include "engine/lang/Reflected.h"
#include "ui/data/UiAdjustGeneric.h"

namespace Kestrune::Ui {

/// The screen adjustments of a float value.
class UiAdjustFloat : public UiAdjustGeneric<float> {
    ENGINE_COMPONENT(UiAdjustFloat, UiAdjustGeneric<float>)
    static void Reflect(Engine::TypeBuilder<UiAdjustFloat>& builder) { builder.Field("adjustInfos", &UiAdjustFloat::adjustInfos); }

public:
    /// One authored float adjustment.
    struct AdjustInfoFloat : AdjustInfo {
        static void Reflect(Engine::TypeBuilder<AdjustInfoFloat>& builder) { ReflectInfo(builder); }
    };

    std::vector<AdjustInfoFloat> adjustInfos;

    // Copies the records into the base type on each call; the derived record adds no fields, so
    // nothing is lost.
    std::vector<AdjustInfo> AdjustInfos() const override { return AdjustInfoList<float>(adjustInfos); }
};

} // namespace Kestrune::Ui
