#pragma once
// One URL mapped to a completed file and an in-progress download file:
//   <persistent data folder>/Kestrune/CacheUrl/<Category>/<Id><Extension>      (complete)
//   the same followed by ".dl"                                                  (downloading)
// Category and Id hold only letters and digits. The extension comes from the URL: the last segment
// of its path only, and only when what follows its last dot is letters and digits, so nothing in
// a URL can put a separator, a NUL or ".." into the path.

#include <optional>
#include <string>

#include "engine/platform/web/AbsoluteUri.h"

namespace Kestrune {

/// A URL's place in the download cache (see the top of this header).
class CacheUrl {
public:
    /// An empty value.
    CacheUrl();
    /// Category "Internal", id GetId(url).
    explicit CacheUrl(const std::string& url);
    /// An empty url makes an empty value. ArgumentException "Parameters 'category' and 'id' must be
    /// alpha-numeric strings"; FormatException for a URL that is not an absolute URI.
    CacheUrl(const std::string& url, const std::string& category, const std::string& id);

    /// The upper-case hexadecimal MD5 of the URL's ASCII bytes.
    static std::string GetId(const std::string& url);
    /// The value exists and is not empty.
    static bool Valid(const CacheUrl* cacheUrl) { return cacheUrl != nullptr && !cacheUrl->Empty(); }

    bool Empty() const { return !uri.has_value(); }
    /// The absolute URI text; empty for an empty value.
    std::string Url() const;
    /// ".mp4" and the like; empty without a usable one or for an empty value.
    std::string Extension() const;
    std::string Path() const;
    std::string DownloadPath() const { return Path() + ".dl"; }
    /// The file URI of Path.
    std::string FileUrl() const;
    /// A file exists at Path.
    bool Complete() const;
    /// A file exists at DownloadPath.
    bool Incomplete() const;
    /// Moves the download file to Path; true when there is none. False when the move fails.
    bool MarkComplete() const;
    /// Deletes the download file; true when there is none. False when the deletion fails.
    bool ClearIncomplete() const;

    const std::string& Category() const { return category_; }
    const std::string& Id() const { return id_; }

private:
    std::optional<Engine::AbsoluteUri> uri;
    std::string category_;
    std::string id_;
};

} // namespace Kestrune
