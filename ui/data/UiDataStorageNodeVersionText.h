#pragma once
// The application's version, its build number and an optional suffix ("1.4.2.57.ab12"); the raw
// text with bypassFormatting. Subclasses supply the suffix (the main menu: the experiment hash).

#include <string>

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeRawText.h"

namespace Kestrune::Ui {

/// The application's version (see the top of this header).
class UiDataStorageNodeVersionText : public UiDataStorageNodeRawText {
    ENGINE_REFLECTED(UiDataStorageNodeVersionText, UiDataStorageNodeRawText)

public:
    bool Assigned() const override { return true; }
    /// The version, "." and the build number when there is one, "." and Suffix when it is not empty.
    std::string AssignedText() override;
    /// The base formatting of AssignedText; the text handed in is not used.
    std::string FormatText(const std::string& text) override;
    /// Appended after a "."; empty here.
    virtual std::string Suffix() const { return {}; }
};

} // namespace Kestrune::Ui
