/*
 * Composes the version string afresh on each call, then hands it to the raw-text base for
 * formatting.
 */
#include "ui/data/UiDataStorageNodeVersionText.h"

#include "engine/platform/AndroidBridge.h"
#include "framework/services/application/ApplicationInfo.h"

namespace Kestrune::Ui {

std::string UiDataStorageNodeVersionText::AssignedText() {
    if (bypassFormatting) return UiDataStorageNodeRawText::AssignedText();
    std::string version = Engine::AndroidBridge::ApplicationVersion() + Kestrune::ApplicationInfo::BuildNumberSuffix();
    const std::string suffix = Suffix();
    // No dot is put before the build suffix, which brings its own; this one needs it.
    if (!suffix.empty()) version += "." + suffix;
    return version;
}

std::string UiDataStorageNodeVersionText::FormatText(const std::string& /*text*/) {
    return UiDataStorageNodeRawText::FormatText(AssignedText());
}

} // namespace Kestrune::Ui
