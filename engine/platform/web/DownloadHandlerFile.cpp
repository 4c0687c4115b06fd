/*
 * Streams the body to disk through one POSIX descriptor. The first piece opens the file, later
 * pieces append to it, and OnFinish closes it or, after a failure, may remove it. The descriptor
 * is -1 whenever no file is open.
 */
#include "engine/platform/web/DownloadHandlerFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>
#include <system_error>

namespace Engine {

DownloadHandlerFile::DownloadHandlerFile(std::filesystem::path path) : path_(std::move(path)) {}

DownloadHandlerFile::~DownloadHandlerFile() { Close(); }

bool DownloadHandlerFile::Open(std::string& error) {
    // Opening truncates, so later pieces must reuse the open file or they would wipe the earlier
    // ones.
    if (fd_ >= 0) return true;
    std::error_code made;
    // An error here is not reported by itself: without the folder the open below fails and gives
    // the reason.
    if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), made);
    fd_ = ::open(path_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        error = "The download file '" + path_.string() + "' cannot be opened: " + std::strerror(errno);
        return false;
    }
    return true;
}

void DownloadHandlerFile::Close() {
    // The field is cleared as the descriptor is closed, so a second Close, as from the destructor,
    // does nothing.
    if (fd_ >= 0) ::close(std::exchange(fd_, -1));
}

bool DownloadHandlerFile::OnReceive(std::string_view chunk, std::string& error) {
    if (!Open(error)) return false;
    while (!chunk.empty()) {
        const ssize_t n = ::write(fd_, chunk.data(), chunk.size());
        if (n < 0) {
            if (errno == EINTR) continue;
            error = "The download file '" + path_.string() + "' cannot be written: " + std::strerror(errno);
            return false;
        }
        // write may take only part: of 100 bytes with 60 written, the loop goes on with the last
        // 40.
        chunk.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

bool DownloadHandlerFile::OnFinish(bool succeeded, std::string& error) {
    if (!succeeded) {
        Close();
        if (removeOnFailure_) {
            std::error_code ignored;
            std::filesystem::remove(path_, ignored);
        }
        return true;
    }
    // An empty body still makes its (empty) file.
    if (!Open(error)) return false;
    // Closing can still report a write error, so its result decides whether the download
    // succeeded.
    if (::close(std::exchange(fd_, -1)) != 0) {
        error = "The download file '" + path_.string() + "' cannot be written: " + std::strerror(errno);
        return false;
    }
    return true;
}

} // namespace Engine
