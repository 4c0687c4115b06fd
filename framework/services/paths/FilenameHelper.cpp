#include "framework/services/paths/FilenameHelper.h"

#include "framework/services/paths/SystemPath.h"

namespace Kestrune {

namespace {

bool IsUnreserved(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~';
}

/// URL escaping of a segment as forms write it: a space becomes "+", other reserved bytes "%XX".
std::string EscapeUrl(const std::string& segment) {
    constexpr char hex[] = "0123456789ABCDEF";
    std::string escaped;
    for (const char c : segment) {
        if (IsUnreserved(c)) {
            escaped += c;
        } else if (c == ' ') {
            escaped += '+';
        } else {
            const auto byte = static_cast<unsigned char>(c);
            escaped += '%';
            escaped += hex[byte >> 4];
            escaped += hex[byte & 0x0F];
        }
    }
    return escaped;
}

} // namespace

std::string FilenameHelper::GetFileUrl(const SystemPath& path) {
    std::string url = "file://";
    for (const std::string& segment : path.Split()) {
        if (segment.empty()) continue;
        url += '/';
        // A literal "+" was escaped as "%2B" above, so every "+" left stands for a space.
        for (const char c : EscapeUrl(segment)) {
            if (c == '+')
                url += "%20";
            else
                url += c;
        }
    }
    return url;
}

} // namespace Kestrune
