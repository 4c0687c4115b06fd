#pragma once
// A number shown as text: rounded as authored, in the UI manager's short form or with a format
// pattern, or nothing while it is zero when so authored. SetTargetNumber counts the shown number
// to a new target over countDuration seconds of UI time (a duration of 0 jumps); SetNumber shows a
// number at once and ends a running count.

#include <cstdint>
#include <string>

#include "engine/lang/Reflected.h"
#include "framework/core/execution/UpdateState.h"
#include "ui/data/UiDataStorageNodeRawText.h"

namespace Kestrune::Ui {

/// A number shown as text (see the top of this header).
class UiDataStorageNodeNumberText : public UiDataStorageNodeRawText {
    ENGINE_REFLECTED(UiDataStorageNodeNumberText, UiDataStorageNodeRawText)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeNumberText>& builder);

public:
    /// The rounding applied to every number the node stores.
    enum class ValueRoundingOption : std::int32_t { None = 0, Floor = 1, Ceiling = 2, Round = 3, RoundToNearest10 = 4 };

    /// Shows `value`, rounded, at once; a running count ends there.
    void SetNumber(double value);
    /// Counts from the shown number to `value`, rounded (see the top of this header). A count
    /// already running to that target goes on unchanged.
    void SetTargetNumber(double value);
    /// `value` rounded by valueRoundingOption (Round: halves to the even neighbour);
    /// InvalidOperationException "Unsupported rounding option: <name>" for an unknown option.
    double Round(double value) const;
    /// The shown number.
    double Number() const { return number; }
    /// Whether a SetTargetNumber count is running.
    bool Counting() const;

    bool Assigned() const override { return true; }
    /// The text value with bypassFormatting; else the short form, the general form or the pattern's.
    std::string AssignedText() override;
    /// Empty while emptyWhenZero and the number is zero; else the base formatting of AssignedText.
    std::string FormatText(const std::string& text) override;
    /// One step of a running count.
    Execution::UpdateState OnUpdate() override;

    float countDuration = 0.0f;
    ValueRoundingOption valueRoundingOption = ValueRoundingOption::Floor;
    std::string stringFormat;
    bool displayShortText = false;
    bool emptyWhenZero = false;

protected:
    double number = 0.0;
    float countTimer = 0.0f;
    double targetNumber = 0.0;
    double startingNumber = 0.0;

private:
    void StopCount();
};

} // namespace Kestrune::Ui
