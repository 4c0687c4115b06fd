#pragma once

#include <string>

namespace Kestrune {

class SystemPath;

/// File names and file addresses of system paths.
class FilenameHelper {
public:
    FilenameHelper() = delete;

    /// "file://" followed, for every non-empty segment, by "/" and the segment URL-escaped (every
    /// byte but ASCII letters, digits and "-._~" as "%XX"; a space as "%20").
    static std::string GetFileUrl(const SystemPath& path);
};

} // namespace Kestrune
