#pragma once
// Writes the body of a web request straight into a file (made, with its folder, when the body
// begins; replaced when it exists). The file is the caller's download place: it is not renamed, so
// a caller that must tell a complete file from a partial one downloads to a place of its own and
// moves the file once the request succeeded. After a failure the partial file stays, unless
// SetRemoveFileOnFailure(true).

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/platform/web/DownloadHandler.h"

namespace Engine {

/// The body into a file (see the top of this header).
class DownloadHandlerFile : public DownloadHandler {
public:
    explicit DownloadHandlerFile(std::filesystem::path path);
    ~DownloadHandlerFile() override;

    /// The file written.
    const std::filesystem::path& path() const { return path_; }
    /// Whether a failed request removes what it wrote (off by default).
    bool removeFileOnFailure() const { return removeOnFailure_; }
    void SetRemoveFileOnFailure(bool remove) { removeOnFailure_ = remove; }

protected:
    bool OnReceive(std::string_view chunk, std::string& error) override;
    bool OnFinish(bool succeeded, std::string& error) override;

private:
    bool Open(std::string& error);
    void Close();

    std::filesystem::path path_;
    bool removeOnFailure_ = false;
    int fd_ = -1;
};

} // namespace Engine
