/*
 * Supplies the authored list and its reflection for adjustments of 3-vectors, leaving derived
 * classes to say which vector of the element is meant.
 */
#pragma once

#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/math/Vector3.h"
#include "ui/data/UiAdjustGeneric.h"

namespace Kestrune::Ui {

/// The screen adjustments of a 3-vector value.
class UiAdjustVector3 : public UiAdjustGeneric<Engine::Vector3> {
    ENGINE_COMPONENT(UiAdjustVector3, UiAdjustGeneric<Engine::Vector3>)
    static void Reflect(Engine::TypeBuilder<UiAdjustVector3>& builder) { builder.Field("adjustInfos", &UiAdjustVector3::adjustInfos); }

public:
    /// One authored 3-vector adjustment.
    struct AdjustInfoVector3 : AdjustInfo {
        // The fields live in the base record, so the shared helper registers them for this derived
        // type.
        static void Reflect(Engine::TypeBuilder<AdjustInfoVector3>& builder) { ReflectInfo(builder); }
    };

    std::vector<AdjustInfoVector3> adjustInfos;

    // Order is kept by the copy, which matters because AdjustUi applies the first matching entry.
    std::vector<AdjustInfo> AdjustInfos() const override { return AdjustInfoList<Engine::Vector3>(adjustInfos); }
};

} // namespace Kestrune::Ui
