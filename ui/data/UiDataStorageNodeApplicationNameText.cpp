/*
 * Supplies the platform's product name as the node's text, or the raw text when bypassFormatting
 * is set.
 */
#include "ui/data/UiDataStorageNodeApplicationNameText.h"

#include "engine/platform/AndroidBridge.h"

namespace Kestrune::Ui {

std::string UiDataStorageNodeApplicationNameText::AssignedText() {
    // The flag is read on each call, so a change shows at the next query.
    return bypassFormatting ? UiDataStorageNodeRawText::AssignedText() : Engine::AndroidBridge::ApplicationProductName();
}

std::string UiDataStorageNodeApplicationNameText::FormatText(const std::string& /*text*/) {
    return UiDataStorageNodeRawText::FormatText(AssignedText());
}

} // namespace Kestrune::Ui
