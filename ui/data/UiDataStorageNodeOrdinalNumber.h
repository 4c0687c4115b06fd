#pragma once
// A whole number with its English ordinal suffix ("1st", "12th", "23rd"); 0 and negative numbers
// show their digits only.

#include <string>

#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeNumberText.h"

namespace Kestrune::Ui {

/// A number with its ordinal suffix (see the top of this header).
class UiDataStorageNodeOrdinalNumber : public UiDataStorageNodeNumberText {
    ENGINE_REFLECTED(UiDataStorageNodeOrdinalNumber, UiDataStorageNodeNumberText)

public:
    /// The number toward zero, limited to the 32-bit range, and its suffix.
    std::string AssignedText() override;
};

} // namespace Kestrune::Ui
