#pragma once

#include <cstdint>

namespace Kestrune::Io {

/// Attribute flags of a file or folder. On this platform only ReadOnly can be set; reading gives
/// ReadOnly (no write permission for anyone), Hidden (a name beginning with '.'), Directory,
/// ReparsePoint (a symbolic link) or, when none of these holds, Normal.
enum class FileAttributes : std::int32_t {
    ReadOnly = 1,
    Hidden = 2,
    System = 4,
    Directory = 16,
    Archive = 32,
    Device = 64,
    Normal = 128,
    Temporary = 256,
    SparseFile = 512,
    ReparsePoint = 1024,
    Compressed = 2048,
    Offline = 4096,
    NotContentIndexed = 8192,
    Encrypted = 16384,
};

/// The union of two sets of flags.
constexpr FileAttributes operator|(FileAttributes lhs, FileAttributes rhs) {
    return static_cast<FileAttributes>(static_cast<std::int32_t>(lhs) | static_cast<std::int32_t>(rhs));
}
/// The flags both sets hold.
constexpr FileAttributes operator&(FileAttributes lhs, FileAttributes rhs) {
    return static_cast<FileAttributes>(static_cast<std::int32_t>(lhs) & static_cast<std::int32_t>(rhs));
}
/// Every flag the set does not hold.
constexpr FileAttributes operator~(FileAttributes attributes) {
    return static_cast<FileAttributes>(~static_cast<std::int32_t>(attributes));
}
constexpr FileAttributes& operator|=(FileAttributes& lhs, FileAttributes rhs) { return lhs = lhs | rhs; }
constexpr FileAttributes& operator&=(FileAttributes& lhs, FileAttributes rhs) { return lhs = lhs & rhs; }

/// Whether `attributes` holds every flag of `flags`.
constexpr bool HasFlags(FileAttributes attributes, FileAttributes flags) { return (attributes & flags) == flags; }

} // namespace Kestrune::Io
