/*
 * Writes a file so that its name shows either the old contents or the complete new ones. The bytes
 * go to a uniquely named sibling in the same folder, which is flushed, closed and then renamed
 * over the target. Errors up to the rename throw an IOException, and a sibling already opened is
 * removed first.
 */
#include "engine/resources/bundles/AtomicFileWriter.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <utility>
#include <system_error>

#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"

namespace Engine {

namespace {

// Together with the process id this gives each write its own sibling name, also across threads,
// such as "data.part-4120-0" and then "data.part-4120-1".
std::atomic<std::uint64_t> nextSibling{0};

[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what, int error) {
    throw IOException("The file '" + file.string() + "' cannot be written (" + what + "): " + std::strerror(error));
}

// Closes the descriptor (when open), removes the sibling and throws.
[[noreturn]] void Discard(int fd, const std::filesystem::path& sibling, const std::filesystem::path& file, const std::string& what, int error) {
    if (fd >= 0) ::close(fd);
    std::error_code ignored;
    // A failure to remove is ignored so that the first error is the one reported.
    std::filesystem::remove(sibling, ignored);
    Fail(file, what, error);
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return fd_; }
    // Hands the descriptor to the caller and leaves -1, so the destructor does not close it a
    // second time.
    int Release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

} // namespace

void AtomicFileWriter::WriteAtomically(const std::filesystem::path& file, std::string_view bytes) {
    // A bare file name has an empty parent path, which cannot be opened as a folder, so "." stands
    // in.
    const std::filesystem::path folder = file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (made) throw IOException("The folder '" + folder.string() + "' cannot be made: " + made.message());

    const std::filesystem::path sibling =
        file.string() + ".part-" + Text::ToString(static_cast<std::int64_t>(::getpid())) + "-" + Text::ToString(nextSibling.fetch_add(1));
    Descriptor out(::open(sibling.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
    if (out.Get() < 0) Fail(file, "open", errno);
    std::size_t written = 0;
    // One write may take fewer bytes than asked: after 4096 of 10000, the next call starts at 4096
    // with 5904 left.
    while (written < bytes.size()) {
        const ssize_t n = ::write(out.Get(), bytes.data() + written, bytes.size() - written);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved at once, because closing and removing in Discard may overwrite errno.
            const int error = errno;
            Discard(out.Release(), sibling, file, "write", error);
        }
        written += static_cast<std::size_t>(n);
    }
    // The data is flushed before the rename, so that after a crash the final name does not lead to
    // unwritten contents.
    if (::fsync(out.Get()) != 0) {
        const int error = errno;
        Discard(out.Release(), sibling, file, "flush", error);
    }
    if (::close(out.Release()) != 0) {
        const int error = errno;
        Discard(-1, sibling, file, "close", error);
    }
    if (::rename(sibling.c_str(), file.c_str()) != 0) {
        const int error = errno;
        Discard(-1, sibling, file, "rename", error);
    }
    // The rename lives in the folder's entries; flush them too so that it survives a crash.
    Descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Failing to open or flush the folder is not reported, as the new file is already in place.
    if (dir.Get() >= 0) ::fsync(dir.Get());
}

} // namespace Engine
