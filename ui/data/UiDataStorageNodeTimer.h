#pragma once
// A countdown text in days, hours, minutes and seconds ("1d 1h 1m 1s", "24h 5m 3s", "60s"). In
// Epoch mode it counts down to an epoch second on the UI manager's clock, in the every-frame pass
// of data objects exactly while in that mode, raising OnChanged when the whole seconds left change
// and OnEndTimeReached once at the end (then Relative mode); Duration and Relative modes show a
// number of seconds (Duration drops trailing zero units). unitLimit 1 to 3 caps the units shown.

#include <cstdint>
#include <string>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "framework/core/execution/UpdateState.h"
#include "ui/data/UiDataStorageNodeRawText.h"

namespace Kestrune::Ui {

/// A countdown text (see the top of this header).
class UiDataStorageNodeTimer : public UiDataStorageNodeRawText {
    ENGINE_REFLECTED(UiDataStorageNodeTimer, UiDataStorageNodeRawText)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeTimer>& builder);

public:
    /// How endTime is read.
    enum class Mode : std::int32_t { None = 0, Epoch = 1, Duration = 2, Relative = 3 };

    static constexpr std::int32_t SecondsPerMinute = 60;
    static constexpr std::int32_t SecondsPerHour = 3600;
    static constexpr std::int32_t SecondsPerDay = 86400;

    Mode TimerMode() const { return mode; }
    /// Joins the every-frame pass on entering Epoch and leaves it on leaving Epoch.
    void SetTimerMode(Mode value);
    /// The UI manager's epoch seconds (the device's UTC clock while the manager has no initialiser).
    virtual double CurrentTime() const;
    /// Counts down to `epochSeconds` (Epoch mode).
    void SetEndTime(double epochSeconds);
    /// Shows `seconds` with trailing zero units dropped (Duration mode).
    void SetDuration(std::int32_t seconds);
    /// Shows `seconds` (Relative mode).
    void SetTimeRemaining(std::int32_t seconds);
    /// Shows 0s (Relative mode).
    void ClearEndTime();
    /// The whole seconds to show: in Epoch mode rounded up, 0 once passed, and limited to the 32-bit
    /// range for far end times; InvalidOperationException "Unsupported mode: <name>" for an unknown mode.
    std::int32_t TimeRemaining() const;
    /// The countdown text of TimeRemaining; empty for a negative one.
    std::string TimerText() const;
    /// Applies unitLimit to the four show-flags.
    void LimitUnits(bool& days, bool& hours, bool& minutes, bool& seconds) const;

    bool Assigned() const override { return true; }
    /// FormatText of the empty text.
    std::string AssignedText() override { return FormatText(std::string()); }
    /// The base formatting of TimerText; of `text` instead once at zero with disableAtZero.
    std::string FormatText(const std::string& text) override;
    /// One step of an Epoch countdown.
    Execution::UpdateState OnUpdate() override;

    std::int32_t unitLimit = 0;
    bool disableAtZero = false;
    /// Raised once when an Epoch countdown ends.
    Engine::Event<> OnEndTimeReached;
    /// Raised when the whole seconds left of an Epoch countdown change.
    Engine::Event<> OnChanged;

private:
    Mode mode = Mode::None;
    double endTime = 0.0;
    std::int32_t previousTimeRemaining = 0;
};

} // namespace Kestrune::Ui
