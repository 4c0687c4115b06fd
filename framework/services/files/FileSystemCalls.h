#pragma once
// The system calls behind the file wrappers and the file manager, and the one place where a failed
// call becomes the exception kind callers test for:
//   a missing file (its folder exists)           FileNotFoundException  "Could not find file '<path>'."
//   a missing folder, or a file where a folder   DirectoryNotFoundException
//   is expected                                  "Could not find a part of the path '<path>'."
//   no permission, or a folder where a file is   IOException "Access to the path '<path>' is denied."
//   expected
//   anything else                                IOException naming the system's error and the path
// Safe on any thread.

#include <sys/types.h>

#include <string>
#include <string_view>

#include "framework/services/files/FileAttributes.h"

namespace Kestrune::Io {

/// File-system calls that throw the platform's exceptions (see the top of this header).
class FileSystemCalls {
public:
    FileSystemCalls() = delete;

    /// An open file descriptor, closed with the object.
    class Descriptor {
    public:
        explicit Descriptor(int fd = -1) noexcept : fd_(fd) {}
        ~Descriptor();
        Descriptor(Descriptor&& other) noexcept;
        Descriptor& operator=(Descriptor&& other) noexcept;
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;

        /// The descriptor; -1 when closed.
        int Get() const noexcept { return fd_; }
        /// Closes it, throwing what the close reports (a late write failure).
        void Close(const std::string& path);

    private:
        int fd_;
    };

    /// Throws the exception of a failed call with `error` (an errno value) on `path`; a folder
    /// operation (`folder`) reports every missing part as a missing folder.
    [[noreturn]] static void Throw(int error, const std::string& path, bool folder = false);

    /// Opens `path` with open(2) flags (close-on-exec added).
    static Descriptor Open(const std::string& path, int flags, mode_t mode = 0666);
    /// Writes every byte.
    static void WriteAll(const Descriptor& file, std::string_view bytes, const std::string& path);
    /// Reads to the end.
    static std::string ReadAll(const Descriptor& file, const std::string& path);
    /// Flushes the file's data to the disk.
    static void Flush(const Descriptor& file, const std::string& path);
    /// Flushes a folder's entries to the disk (so that a rename in it survives a crash); a failure is
    /// ignored, as the entry has already changed.
    static void FlushFolder(const std::string& folder) noexcept;
    /// The folder part of a path text ("/" for a top-level entry).
    static std::string FolderOf(const std::string& path);

    /// The attributes of a file or folder (a `folder` query reports a missing one as a missing folder).
    static FileAttributes GetAttributes(const std::string& path, bool folder);
    /// Applies ReadOnly (the other flags cannot be set here) to a file or folder.
    static void SetAttributes(const std::string& path, FileAttributes attributes, bool folder);
};

} // namespace Kestrune::Io
