#include "template/idle/data/MetaDataStorageNodeChangelog.h"

#include <cstddef>

#include "engine/lang/Registry.h"

namespace Template {

namespace {

/// The length of a UTF-8 sequence from its first byte (a stray byte counts as one).
std::size_t SequenceLength(unsigned char lead) {
    if (lead >= 0xF0 && lead < 0xF8) return 4;
    if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
    if (lead >= 0xC0) return 2;
    return 1;
}

/// The changes as listed: whole when at most 23 characters, else the first 20 and "...". Characters
/// are counted as the editor's strings count them (UTF-16 units), and no character is cut in two.
std::string Shortened(const std::string& text) {
    constexpr std::size_t kLongest = 23;
    constexpr std::size_t kKept = 20;
    std::size_t units = 0;
    std::size_t keptBytes = 0;
    for (std::size_t at = 0; at < text.size();) {
        std::size_t length = SequenceLength(static_cast<unsigned char>(text[at]));
        if (at + length > text.size()) length = text.size() - at;
        units += length == 4 ? 2 : 1;
        at += length;
        if (units <= kKept) keptBytes = at;
    }
    return units > kLongest ? text.substr(0, keptBytes) + "..." : text;
}

} // namespace

std::string MetaDataStorageNodeChangelog::GetDisplayName(int, const std::vector<Engine::Ref<Kestrune::DataStorageNode>>&) const {
    if (changes.empty()) return version;
    return version + " [" + Shortened(changes) + "]";
}

void MetaDataStorageNodeChangelog::Reflect(Engine::TypeBuilder<MetaDataStorageNodeChangelog>& builder) {
    builder.Field("version", &MetaDataStorageNodeChangelog::version);
    builder.Field("changes", &MetaDataStorageNodeChangelog::changes);
}

} // namespace Template
