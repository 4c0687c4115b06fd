#pragma once
// The application's product name as the platform reports it (the raw text with bypassFormatting).

#include <string>

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeRawText.h"

namespace Kestrune::Ui {

/// The application's product name (see the top of this header).
class UiDataStorageNodeApplicationNameText : public UiDataStorageNodeRawText {
    ENGINE_REFLECTED(UiDataStorageNodeApplicationNameText, UiDataStorageNodeRawText)

public:
    bool Assigned() const override { return true; }
    std::string AssignedText() override;
    /// The base formatting of AssignedText; the text handed in is not used.
    std::string FormatText(const std::string& text) override;
};

} // namespace Kestrune::Ui
