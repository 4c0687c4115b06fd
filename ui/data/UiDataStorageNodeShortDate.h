#pragma once
// A calendar date in the short date pattern ("01/31/2026").

#include <string>

#include "engine/lang/DateTime.h"
#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeRawText.h"

namespace Kestrune::Ui {

/// A short date text (see the top of this header).
class UiDataStorageNodeShortDate : public UiDataStorageNodeRawText {
    ENGINE_REFLECTED(UiDataStorageNodeShortDate, UiDataStorageNodeRawText)

public:
    /// 1 January 1970 00:00:00 UTC plus `epochSeconds`.
    void SetDate(double epochSeconds);
    /// Stores the date unchanged.
    void SetDate(Engine::DateTime date) { dateTime = date; }
    /// The date in the short date pattern.
    std::string DateText() const { return dateTime.ToString("d"); }

    bool Assigned() const override { return true; }
    /// FormatText of the empty text.
    std::string AssignedText() override { return FormatText(std::string()); }
    /// The base formatting of DateText; the text handed in is not used.
    std::string FormatText(const std::string& text) override;

    Engine::DateTime dateTime;
};

} // namespace Kestrune::Ui
