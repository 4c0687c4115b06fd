#pragma once
// A time span as minutes, seconds and milliseconds ("01:05:250"), each part chosen by a mask and
// written with at least two digits; whole hours are not shown.

#include <cstdint>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/lang/TimeSpan.h"
#include "ui/data/UiDataStorageNodeRawText.h"

namespace Kestrune::Ui {

/// A time span text (see the top of this header).
class UiDataStorageNodeTimeSpanText : public UiDataStorageNodeRawText {
    ENGINE_REFLECTED(UiDataStorageNodeTimeSpanText, UiDataStorageNodeRawText)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeTimeSpanText>& builder);

public:
    /// The parts shown.
    enum class TimeMask : std::int32_t { None = 0, Milliseconds = 1, Seconds = 2, Minutes = 4, All = 7 };

    Engine::TimeSpan Duration() const { return duration; }
    /// Stores the span; an assigned text value is set again so views observing it refresh.
    void SetDuration(Engine::TimeSpan value);
    void AddMask(TimeMask mask) { timeMask = static_cast<TimeMask>(static_cast<std::int32_t>(timeMask) | static_cast<std::int32_t>(mask)); }
    void ClearMask() { timeMask = TimeMask::None; }
    /// All bits of `mask` are set; for None, whether no bit is.
    bool IsSet(TimeMask mask) const;

    /// The base formatting of the span's text; the text handed in is not used.
    std::string FormatText(const std::string& text) override;

    TimeMask timeMask = TimeMask::All;

private:
    Engine::TimeSpan duration;
};

} // namespace Kestrune::Ui
