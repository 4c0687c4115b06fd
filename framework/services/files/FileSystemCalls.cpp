/*
 * Wraps the POSIX file calls so that a failure leaves as an exception, built by Throw from the
 * errno value and the path text. Open hands out a Descriptor, which owns the number; WriteAll,
 * ReadAll and Flush borrow it without closing it. A caller that must hear of a late write failure
 * calls Close itself, because the destructor drops the result. FlushFolder stays silent by design,
 * and the attribute calls work on paths with no open descriptor.
 */
#include "framework/services/files/FileSystemCalls.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>
#include <utility>

#include "engine/lang/Exception.h"

namespace Kestrune::Io {

namespace {

// Follows links, so a link to a folder counts; a failing stat counts as no folder. It may
// overwrite errno, which is harmless in Throw, where the error arrives by value.
bool IsFolder(const std::string& path) {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode);
}

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

/// The last segment of a path text, ignoring trailing separators.
std::string NameOf(const std::string& path) {
    // "/a/b//" gives "b": the end is found first, then the slash before it. A text of slashes
    // alone has no segment and gives an empty name.
    const std::size_t end = path.find_last_not_of('/');
    if (end == std::string::npos) return {};
    const std::size_t slash = path.rfind('/', end);
    const std::size_t start = slash == std::string::npos ? 0 : slash + 1;
    return path.substr(start, end + 1 - start);
}

} // namespace

FileSystemCalls::Descriptor::~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
}

// The source is left at -1, so its destructor closes nothing and the number has one owner.
FileSystemCalls::Descriptor::Descriptor(Descriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

FileSystemCalls::Descriptor& FileSystemCalls::Descriptor::operator=(Descriptor&& other) noexcept {
    // Without this test a self-move would close the descriptor and then keep the closed number.
    if (this != &other) {
        if (fd_ >= 0) ::close(fd_);
        fd_ = std::exchange(other.fd_, -1);
    }
    return *this;
}

void FileSystemCalls::Descriptor::Close(const std::string& path) {
    // The number is given up before close runs, so when Throw leaves this method the destructor
    // does not close it again; by then another thread could have been given the same number.
    const int fd = std::exchange(fd_, -1);
    // The descriptor is gone whatever close answers; EINTR is not retried on Linux.
    if (fd >= 0 && ::close(fd) != 0 && errno != EINTR) Throw(errno, path);
}

void FileSystemCalls::Throw(int error, const std::string& path, bool folder) {
    switch (error) {
        case ENOENT:
            // ENOENT does not tell which part is missing, so the parent is looked up: if it
            // exists, the file itself is what is missing.
            if (!folder && IsFolder(FolderOf(path))) throw Engine::FileNotFoundException("Could not find file " + Quoted(path) + ".");
            throw Engine::DirectoryNotFoundException("Could not find a part of the path " + Quoted(path) + ".");
        case ENOTDIR:
            throw Engine::DirectoryNotFoundException("Could not find a part of the path " + Quoted(path) + ".");
        case EACCES:
        case EPERM:
        case EISDIR:
            throw Engine::IOException("Access to the path " + Quoted(path) + " is denied.");
        case EEXIST:
            throw Engine::IOException("The file " + Quoted(path) + " already exists.");
        case ENOTEMPTY:
            throw Engine::IOException("Directory not empty : " + Quoted(path));
        default:
            throw Engine::IOException(std::generic_category().message(error) + " : " + Quoted(path));
    }
}

FileSystemCalls::Descriptor FileSystemCalls::Open(const std::string& path, int flags, mode_t mode) {
    int fd;
    // A signal can interrupt open before it finishes; the call is then repeated with the same
    // arguments.
    do {
        fd = ::open(path.c_str(), flags | O_CLOEXEC, mode);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) Throw(errno, path);
    return Descriptor(fd);
}

void FileSystemCalls::WriteAll(const Descriptor& file, std::string_view bytes, const std::string& path) {
    std::size_t written = 0;
    // write may take fewer bytes than asked: if 4 of 10 go out, the next round offers the 6 from
    // offset 4. Empty input makes no call.
    while (written < bytes.size()) {
        const ssize_t n = ::write(file.Get(), bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            Throw(errno, path);
        }
        written += static_cast<std::size_t>(n);
    }
}

std::string FileSystemCalls::ReadAll(const Descriptor& file, const std::string& path) {
    std::string bytes;
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(file.Get(), buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR) continue;
            Throw(errno, path);
        }
        // Zero marks the end of the file. Reading starts at the descriptor's current position, not
        // necessarily at the first byte.
        if (n == 0) return bytes;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
}

void FileSystemCalls::Flush(const Descriptor& file, const std::string& path) {
    if (::fsync(file.Get()) != 0) Throw(errno, path);
}

void FileSystemCalls::FlushFolder(const std::string& folder) noexcept {
    // fsync needs a descriptor even for a folder; O_DIRECTORY makes the open fail on anything
    // else.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    static_cast<void>(::fsync(fd));
    ::close(fd);
}

std::string FileSystemCalls::FolderOf(const std::string& path) {
    // "a/b.txt" gives "a" and "/b" gives "/". A bare name gives ".", so the result can still be
    // passed to stat or open.
    const std::size_t last = path.rfind('/');
    if (last == std::string::npos) return ".";
    if (last == 0) return "/";
    return path.substr(0, last);
}

FileAttributes FileSystemCalls::GetAttributes(const std::string& path, bool folder) {
    struct stat link {};
    if (::lstat(path.c_str(), &link) != 0) Throw(errno, path, folder);
    struct stat status = link;
    // A link reports what it points at, plus ReparsePoint; a dangling one reports itself.
    if (S_ISLNK(link.st_mode)) static_cast<void>(::stat(path.c_str(), &status));

    FileAttributes attributes{};
    if (S_ISDIR(status.st_mode)) attributes |= FileAttributes::Directory;
    if (NameOf(path).starts_with('.')) attributes |= FileAttributes::Hidden;
    // ReadOnly means that no write bit is set for owner, group or others: 0444 has it, 0644 does
    // not. Whether this process may write is not asked.
    if ((status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) attributes |= FileAttributes::ReadOnly;
    if (S_ISLNK(link.st_mode)) attributes |= FileAttributes::ReparsePoint;
    // Normal stands alone, for an entry with none of the flags above.
    if (attributes == FileAttributes{}) attributes = FileAttributes::Normal;
    return attributes;
}

void FileSystemCalls::SetAttributes(const std::string& path, FileAttributes attributes, bool folder) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0) Throw(errno, path, folder);
    // Keeps the permission, setuid, setgid and sticky bits and drops the file type, which is not
    // part of a mode for chmod.
    mode_t mode = status.st_mode & 07777;
    // Setting turns 0664 into 0444; clearing then gives 0644, as only the owner's write bit comes
    // back. A mode with some write bit already set is left as it is.
    if (HasFlags(attributes, FileAttributes::ReadOnly)) mode &= static_cast<mode_t>(~(S_IWUSR | S_IWGRP | S_IWOTH));
    else if ((mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) mode |= S_IWUSR;
    if (::chmod(path.c_str(), mode) != 0) Throw(errno, path, folder);
}

} // namespace Kestrune::Io
