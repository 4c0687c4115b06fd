#pragma once
// The system's share sheet: an ACTION_SEND_MULTIPLE intent of type "*/*" with subject and text,
// and either one stream URI (the url) or the files as "file://" URIs, started on the current
// activity, inside a chooser when asked. Errors of the Android calls reach the caller. Main thread.

#include <optional>
#include <string>
#include <vector>

namespace Kestrune {

class SystemPath;

/// The share sheet (static; see the top of this header).
class SocialSharingHelper {
public:
    SocialSharingHelper() = delete;

    /// Shares the text, and the url when not empty, else the files when given.
    static void Share(const std::string& body, const std::string& subject, bool chooser, const std::string& chooserText,
                      const std::string& url, const std::optional<std::vector<std::string>>& filePathList);
    /// Share with the chooser "Select app to share with", no url and the one image file.
    static void ShareImage(const std::string& body, const std::string& subject, const SystemPath& imagePath);
};

} // namespace Kestrune
