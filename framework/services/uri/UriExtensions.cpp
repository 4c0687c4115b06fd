/*
 * Looks up one query value by scanning the pieces between "&" signs from left to right, without
 * copying until one matches.
 */
#include "framework/services/uri/UriExtensions.h"

#include <string_view>

#include "engine/platform/Uri.h"

namespace Kestrune {

bool UriExtensions::GetQuery(const Engine::Uri& uri, const std::string& prefix, std::string& value) {
    value.clear();
    const std::string& query = uri.Query();
    if (!query.starts_with('?')) return false;
    // The "=" keeps longer names out: for "id", "?idx=1&id=2" skips "idx=1" and yields "2".
    const std::string start = prefix + "=";
    std::string_view rest = std::string_view(query).substr(1);
    while (true) {
        const std::size_t amp = rest.find('&');
        const std::string_view piece = rest.substr(0, amp);
        if (piece.starts_with(start)) {
            value = std::string(piece.substr(start.size()));
            return true;
        }
        if (amp == std::string_view::npos) return false;
        rest.remove_prefix(amp + 1);
    }
}

} // namespace Kestrune
