#pragma once
// A number text that counts from StartValue to TargetValue while its linked playback clock plays:
// the clock's normalised time is the share of the way, and every formatting of the text stores the
// number reached. A count of no length (or without a clock) shows its target at once.

#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeAnimate.h"
#include "ui/data/UiDataStorageNodeNumberText.h"

namespace Kestrune::Ui {

/// A number text counting with a playback clock (see the top of this header).
class UiDataStorageNodeNumberCountText : public UiDataStorageNodeNumberText {
    ENGINE_REFLECTED(UiDataStorageNodeNumberCountText, UiDataStorageNodeNumberText)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeNumberCountText>& builder);

public:
    /// Stores both ends and gives the clock the count's length: linearDuration, or with perInterval
    /// linearDuration per unit of difference. The count starts when the caller sets the clock's state.
    void SetCountValues(double start, double target);
    /// SetCountValues, then the clock (if any) is rewound and played forward: the count runs.
    void Count(double start, double target);
    /// Counts from what the text shows now to `target`.
    void CountTo(double target) { Count(RawCurrentValue(), target); }
    double StartValue() const { return startValue; }
    void SetStartValue(double value) { startValue = value; }
    double TargetValue() const { return targetValue; }
    void SetTargetValue(double value) { targetValue = value; }

    /// StartValue in the clock's Start state, TargetValue in End, the point the clock's time gives
    /// in between; TargetValue for a count of no length or without a clock.
    double RawCurrentValue() const;
    /// RawCurrentValue rounded down for Floor, up for Ceiling, unchanged otherwise.
    double CurrentValue() const;

    /// Stores Round(CurrentValue) as the number, then the number text's formatting.
    std::string FormatText(const std::string& text) override;
    /// The text's remapping, then the clock is pointed at its clone.
    void RemapReferences(const ReferenceMap& map) override;

    Engine::Ref<UiDataStorageNodeAnimate> animateCountDataStorage;
    float linearDuration = 1.0f;
    bool perInterval = false;

private:
    double startValue = 0.0;
    double targetValue = 0.0;
};

} // namespace Kestrune::Ui
