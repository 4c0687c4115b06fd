#pragma once
// An absolute URI as the transfer library's parser reads it: its normalised text, scheme and local
// path (the path with percent-escapes decoded), and the file URI of a local path. Safe on any thread.

#include <string>
#include <string_view>

namespace Engine {

/// A parsed absolute URI (see the top of this header).
class AbsoluteUri {
public:
    /// The URI; FormatException ("Invalid URI: The format of the URI could not be determined.") for
    /// text that is not an absolute URI (no scheme, control characters, malformed).
    static AbsoluteUri Parse(std::string_view text);
    /// "file://" and the absolute path, percent-encoded but for '/'.
    static std::string FileUri(std::string_view absolutePath);

    /// The whole URI, normalised.
    const std::string& Text() const { return text_; }
    /// Lower case ("https").
    const std::string& Scheme() const { return scheme_; }
    /// The path, decoded ("/media/movie.mp4").
    const std::string& LocalPath() const { return localPath_; }

private:
    AbsoluteUri() = default;

    std::string text_;
    std::string scheme_;
    std::string localPath_;
};

} // namespace Engine
