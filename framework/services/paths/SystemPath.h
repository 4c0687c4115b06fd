#pragma once
// Absolute file-system paths. The text is always the full path: relative text is resolved against
// the current directory and "." and ".." segments and repeated separators are folded by the text
// alone, never by asking the file system (links are not followed, the path need not exist).

#include <string>

#include "framework/services/paths/BaseAbsolutePath.h"
#include "framework/services/paths/BaseRelativePath.h"

namespace Kestrune {

/// An absolute file-system path (see the top of this header).
class SystemPath : public BaseAbsolutePath<SystemPath> {
    ENGINE_REFLECTED(SystemPath, BaseAbsolutePath<SystemPath>)

public:
    /// The current directory: the value a JSON read starts from before it sets the text.
    SystemPath();
    /// The full path of the text; ArgumentException for empty text or forbidden characters.
    explicit SystemPath(std::string pathString);

    /// The process's current directory (read once).
    static SystemPath CurrentPath();
    /// The engine's application data folder (read once).
    static SystemPath DataPath();
    /// The folder above DataPath (read once).
    static SystemPath ProjectPath();
    /// The "Data" folder in the engine's persistent data folder, made when missing (on every read).
    static SystemPath PersistentDataPath();
    /// The "Logs" folder in the engine's persistent data folder, made when missing (on every read).
    static SystemPath LogPath();
    /// The engine's streaming assets folder (read once).
    static SystemPath StreamingAssetsPath();
    /// The engine's temporary cache folder (read once).
    static SystemPath TemporaryCachePath();

    /// The full path of the relative path's text, resolved against the current directory.
    static SystemPath CreateFullPath(const BaseRelativePath<void>& relativePath);

protected:
    /// The base rules, then the full path.
    std::string ValidateAndFixupPathString(std::string pathStringToFix) const override;
    SystemPath CreatePathFromString(const std::string& text) const override { return SystemPath(text); }
};

} // namespace Kestrune

template <>
struct std::hash<Kestrune::SystemPath> {
    std::size_t operator()(const Kestrune::SystemPath& path) const noexcept {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(path.GetHashCode()));
    }
};
