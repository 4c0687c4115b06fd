#pragma once
// Synchronous file access by typed path: each call hands the path's text to the file system. Failures
// are the platform's exceptions (see FileSystemCalls.h); GetAttributes, SetAttributes and Copy
// report a missing file as Kestrune::Io::FileNotFoundException instead. Text is UTF-8.

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "framework/services/files/FileAttributes.h"

namespace Kestrune {
class SystemPath;
} // namespace Kestrune

namespace Kestrune::Io {

/// Whole-file and stream access by SystemPath (static; see the top of this header).
class File {
public:
    File() = delete;

    /// The bytes of a file.
    using Bytes = std::vector<std::uint8_t>;

    /// Applies the attributes (only ReadOnly takes effect on this platform).
    static void SetAttributes(const SystemPath& path, FileAttributes fileAttributes);
    /// The file's attributes.
    static FileAttributes GetAttributes(const SystemPath& path);
    /// A binary stream reading the file from its start.
    static std::ifstream OpenRead(const SystemPath& path);
    /// The whole file.
    static Bytes ReadAllBytes(const SystemPath& path);
    /// The whole file as text, without a leading UTF-8 byte-order mark.
    static std::string ReadAllText(const SystemPath& path);
    /// A binary stream writing from the start of the file, made when missing and not truncated.
    static std::ofstream OpenWrite(const SystemPath& path);
    /// Makes or truncates the file and writes the bytes.
    static void WriteAllBytes(const SystemPath& path, const Bytes& bytes);
    /// Appends the text, making the file when missing.
    static void AppendAllText(const SystemPath& path, const std::string& contents);
    /// A text stream appending to the file, made when missing.
    static std::ofstream AppendText(const SystemPath& path);
    /// Makes or truncates the file and writes the text.
    static void WriteAllText(const SystemPath& path, const std::string& contents);
    /// A text stream writing a new or truncated file.
    static std::ofstream CreateText(const SystemPath& path);
    /// Whether something other than a folder exists at the path.
    static bool Exists(const SystemPath& path);
    /// Copies the file with its permissions; IOException when the destination exists and
    /// `overwrite` is false.
    static void Copy(const SystemPath& sourcePath, const SystemPath& destinationPath, bool overwrite);
    /// Deletes the file; nothing when it does not exist (but its folder does).
    static void Delete(const SystemPath& path);
    /// Renames the file; IOException when the destination exists.
    static void Move(const SystemPath& sourcePath, const SystemPath& destinationPath);
    /// Replaces the destination (which must exist) by the source in one step, keeping the old
    /// destination at the backup path when one is given.
    static void Replace(const SystemPath& sourcePath, const SystemPath& destinationPath,
                        const std::optional<SystemPath>& destinationBackupPath);
};

} // namespace Kestrune::Io
