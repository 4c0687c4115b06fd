/*
 * Reads, writes, copies, moves and deletes files by typed path, mostly through POSIX calls.
 * Whole-file reads and writes use FileSystemCalls descriptors, while the stream methods open the
 * file once as a probe and then again as a standard stream. Copy() and the fallbacks of Move() and
 * Replace() share CopyContents(). SetAttributes(), GetAttributes() and Copy() translate the
 * platform's file-not-found exception into the wrapper's; the other methods let it pass as it is.
 */
#include "framework/services/files/File.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string_view>

#include "engine/lang/Exception.h"
#include "framework/services/files/FileNotFoundException.h"
#include "framework/services/files/FileSystemCalls.h"
#include "framework/services/paths/SystemPath.h"

namespace Kestrune::Io {

namespace {

using Calls = FileSystemCalls;

std::string Text(const SystemPath& path) { return BasePath::Manipulator::GetAsString(path); }

/// Runs the call, turning the platform's file-not-found exception into the wrapper's.
template <typename Call>
auto WrappingFileNotFound(const std::string& path, Call call) {
    try {
        return call();
    } catch (const Engine::FileNotFoundException& exception) {
        throw FileNotFoundException(exception, path);
    }
}

/// Opens the file with open(2) first, so that a failure is reported by its kind, then as a stream.
template <typename Stream>
Stream OpenStream(const std::string& path, int flags, std::ios::openmode mode) {
    // The probe has effects of its own, depending on the flags: O_CREAT makes a missing file and
    // O_TRUNC empties an existing one. The stream opens the path separately, so it can still fail
    // and is checked below.
    Calls::Open(path, flags).Close(path);
    Stream stream(path, mode);
    if (!stream.is_open()) throw Engine::IOException("The file '" + path + "' cannot be opened.");
    return stream;
}

// The caller's flag decides what happens to existing contents: O_TRUNC replaces them, O_APPEND
// adds after them. A missing file is created in both cases.
void WriteWhole(const std::string& path, std::string_view bytes, int flags) {
    Calls::Descriptor file = Calls::Open(path, O_WRONLY | O_CREAT | flags);
    Calls::WriteAll(file, bytes, path);
    file.Close(path);
}

/// Fails like open(2) would when nothing that is not a folder is at the path.
void RequireFile(const std::string& path) {
    struct stat status {};
    // lstat looks at a link itself, so even a dangling link passes; rename likewise acts on the
    // link and not on its target.
    if (::lstat(path.c_str(), &status) != 0) Calls::Throw(errno, path);
    if (S_ISDIR(status.st_mode)) Calls::Throw(ENOENT, path);
}

void CopyContents(const std::string& source, const std::string& destination, bool overwrite) {
    Calls::Descriptor in = Calls::Open(source, O_RDONLY);
    struct stat status {};
    if (::fstat(in.Get(), &status) != 0) Calls::Throw(errno, source);
    // Opening a folder for reading succeeds, so without this test the failure would come only at
    // the first read, after the destination had been created or emptied.
    if (S_ISDIR(status.st_mode)) Calls::Throw(EISDIR, source);
    // Opened after the source has been checked, so a missing source leaves the destination alone.
    // Without `overwrite`, O_EXCL makes an existing destination an error. The mask keeps the
    // permission bits and drops the file type.
    Calls::Descriptor out = Calls::Open(destination, O_WRONLY | O_CREAT | O_TRUNC | (overwrite ? 0 : O_EXCL), status.st_mode & 07777);
    char buffer[65536];
    while (true) {
        const ssize_t n = ::read(in.Get(), buffer, sizeof buffer);
        if (n < 0) {
            // A signal interrupted the read before it delivered any bytes; trying again loses
            // nothing.
            if (errno == EINTR) continue;
            Calls::Throw(errno, source);
        }
        if (n == 0) break;
        Calls::WriteAll(out, std::string_view(buffer, static_cast<std::size_t>(n)), destination);
    }
    // The mode given to open is cut by the process's umask and ignored for an existing file, so
    // the bits are set again. A failure here is ignored on purpose, as the contents are already
    // written.
    static_cast<void>(::fchmod(out.Get(), status.st_mode & 07777));
    out.Close(destination);
}

} // namespace

void File::SetAttributes(const SystemPath& path, FileAttributes fileAttributes) {
    const std::string text = Text(path);
    WrappingFileNotFound(text, [&] { Calls::SetAttributes(text, fileAttributes, false); });
}

FileAttributes File::GetAttributes(const SystemPath& path) {
    const std::string text = Text(path);
    return WrappingFileNotFound(text, [&] { return Calls::GetAttributes(text, false); });
}

std::ifstream File::OpenRead(const SystemPath& path) {
    const std::string text = Text(path);
    return OpenStream<std::ifstream>(text, O_RDONLY, std::ios::in | std::ios::binary);
}

File::Bytes File::ReadAllBytes(const SystemPath& path) {
    const std::string text = Text(path);
    const std::string bytes = Calls::ReadAll(Calls::Open(text, O_RDONLY), text);
    return Bytes(bytes.begin(), bytes.end());
}

std::string File::ReadAllText(const SystemPath& path) {
    const std::string text = Text(path);
    std::string contents = Calls::ReadAll(Calls::Open(text, O_RDONLY), text);
    // A UTF-8 byte order mark is dropped from the start, so it does not appear as text;
    // ReadAllBytes() keeps it.
    if (contents.starts_with("\xEF\xBB\xBF")) contents.erase(0, 3);
    return contents;
}

std::ofstream File::OpenWrite(const SystemPath& path) {
    const std::string text = Text(path);
    // Opening with `in` as well as `out` keeps the existing contents, and writing starts at the
    // beginning: 3 bytes written to a 10-byte file leave the last 7 in place. This mode does not
    // create a file, so the O_CREAT of the probe has to.
    return OpenStream<std::ofstream>(text, O_WRONLY | O_CREAT, std::ios::in | std::ios::out | std::ios::binary);
}

void File::WriteAllBytes(const SystemPath& path, const Bytes& bytes) {
    WriteWhole(Text(path), std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), O_TRUNC);
}

void File::AppendAllText(const SystemPath& path, const std::string& contents) { WriteWhole(Text(path), contents, O_APPEND); }

std::ofstream File::AppendText(const SystemPath& path) {
    const std::string text = Text(path);
    return OpenStream<std::ofstream>(text, O_WRONLY | O_CREAT | O_APPEND, std::ios::out | std::ios::app);
}

void File::WriteAllText(const SystemPath& path, const std::string& contents) { WriteWhole(Text(path), contents, O_TRUNC); }

std::ofstream File::CreateText(const SystemPath& path) {
    const std::string text = Text(path);
    return OpenStream<std::ofstream>(text, O_WRONLY | O_CREAT | O_TRUNC, std::ios::out | std::ios::trunc);
}

bool File::Exists(const SystemPath& path) {
    struct stat status {};
    // Anything but a folder counts, after following links; a dangling link or a failed stat gives
    // false.
    return ::stat(Text(path).c_str(), &status) == 0 && !S_ISDIR(status.st_mode);
}

void File::Copy(const SystemPath& sourcePath, const SystemPath& destinationPath, bool overwrite) {
    const std::string source = Text(sourcePath);
    WrappingFileNotFound(source, [&] { CopyContents(source, Text(destinationPath), overwrite); });
}

void File::Delete(const SystemPath& path) {
    const std::string text = Text(path);
    if (::unlink(text.c_str()) == 0) return;
    // Saved at once, because the stat below may overwrite errno.
    const int error = errno;
    // A file that is already gone is no failure, unless its folder is gone too.
    if (error == ENOENT) {
        struct stat status {};
        const std::string folder = Calls::FolderOf(text);
        if (::stat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return;
    }
    Calls::Throw(error, text);
}

void File::Move(const SystemPath& sourcePath, const SystemPath& destinationPath) {
    const std::string source = Text(sourcePath);
    const std::string destination = Text(destinationPath);
    RequireFile(source);
    // A plain rename would silently replace an existing destination. With this flag the kernel
    // does the test and the rename as one step and reports EEXIST instead.
    if (::renameat2(AT_FDCWD, source.c_str(), AT_FDCWD, destination.c_str(), RENAME_NOREPLACE) == 0) return;
    int error = errno;
    if (error == EINVAL || error == ENOSYS) {
        // A file system without the no-replace rename: test, then rename.
        struct stat status {};
        // lstat makes a dangling link at the destination count as taken too.
        if (::lstat(destination.c_str(), &status) == 0) Calls::Throw(EEXIST, destination);
        if (::rename(source.c_str(), destination.c_str()) == 0) return;
        // Taken afresh, so that an EXDEV from this second attempt also reaches the copy below.
        error = errno;
    }
    if (error == EXDEV) {
        // Across file systems: copy, then remove the source.
        CopyContents(source, destination, false);
        // The source goes only after the copy is complete, so a failed copy leaves it in place. If
        // the removal itself fails, both files exist and the caller gets the error.
        if (::unlink(source.c_str()) != 0) Calls::Throw(errno, source);
        return;
    }
    Calls::Throw(error, destination);
}

void File::Replace(const SystemPath& sourcePath, const SystemPath& destinationPath, const std::optional<SystemPath>& destinationBackupPath) {
    const std::string source = Text(sourcePath);
    const std::string destination = Text(destinationPath);
    // Both files are checked before the backup is touched, so a missing source does not cost the
    // caller the previous backup.
    RequireFile(source);
    RequireFile(destination);
    if (destinationBackupPath) {
        // The backup is a second name of the old destination, so the destination never goes missing.
        const std::string backup = Text(*destinationBackupPath);
        // link refuses a name that exists, so an old backup is removed first; ENOENT only means
        // that there was none.
        if (::unlink(backup.c_str()) != 0 && errno != ENOENT) Calls::Throw(errno, backup);
        // Where a hard link cannot be made, for instance on a file system without them, the
        // contents are copied instead.
        if (::link(destination.c_str(), backup.c_str()) != 0) CopyContents(destination, backup, true);
    }
    // The rename replaces the name in one step, and a linked backup still refers to the old
    // contents. There is no copying fallback as in Move(), so source and destination must be on
    // the same file system. If it fails, the backup made above remains.
    if (::rename(source.c_str(), destination.c_str()) != 0) Calls::Throw(errno, destination);
}

} // namespace Kestrune::Io
