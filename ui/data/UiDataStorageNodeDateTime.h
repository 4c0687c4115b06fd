#pragma once
// A date and time from a number of seconds: after 1 January 1970 00:00:00 (no time-zone
// conversion), or after the device's local time now while relativeLocalTime is set. The view's own
// text is shown while nothing is assigned.

#include <optional>
#include <string>

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeDataValue.h"
#include "ui/data/UiDataStorageNodeRawText.h"

namespace Kestrune::Ui {

/// A date and time text (see the top of this header).
class UiDataStorageNodeDateTime : public UiDataStorageNodeRawText {
    ENGINE_REFLECTED(UiDataStorageNodeDateTime, UiDataStorageNodeRawText)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeDateTime>& builder);

public:
    /// The date text written with `format` (the general pattern when empty); false, and `text`
    /// cleared, when neither relativeLocalTime nor time is assigned.
    bool TryGetDateTimeText(std::string& text) const;
    /// The base formatting of the date text, else of the text handed in.
    std::string FormatText(const std::string& text) override;
    void RemapReferences(const ReferenceMap& map) override {
        UiDataStorageNodeRawText::RemapReferences(map);
        time.RemapReference(map);
        relativeLocalTime.RemapReference(map);
    }

    IntegerValue time;
    BooleanValue relativeLocalTime;
    std::string format;
};

} // namespace Kestrune::Ui
