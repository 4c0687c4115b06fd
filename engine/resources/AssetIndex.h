#pragma once
// The list of the files under the data folder, made once when the resources service starts, so that
// lookups by path and folder queries never touch the disk. Paths are matched case-insensitively
// (ASCII), as the platforms the data is authored on do.
//
//   resources/<path>.<ext>   loadable by resource path: the path below "resources/" without its last
//                            extension ("Configuration/RuntimeConfiguration.json" is found as
//                            "configuration/runtimeconfiguration")
//   scenes/<name>.scene.json a scene, loadable by its exact name
//   anything else            reachable by its path relative to the data folder, with the extension

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace Engine {

/// The files of one data folder (see the top of this header).
class AssetIndex {
public:
    /// One file of the data folder.
    struct File {
        /// Relative to the data folder, with '/' separators, as on disk ("resources/Managers/Audio.json").
        std::string relative;
        /// Below "resources/", lower case, without the last extension ("managers/audio"); empty elsewhere.
        std::string resourceKey;
        /// The last extension in lower case, with its dot (".json"); empty when there is none.
        std::string extension;
        /// The file name without its last extension, as on disk ("Audio").
        std::string stem;
    };

    /// An empty index (no folder).
    AssetIndex() = default;
    /// Lists every regular file below `root`. A missing folder gives an empty index.
    explicit AssetIndex(std::filesystem::path root);

    /// The data folder.
    const std::filesystem::path& Root() const { return root_; }
    /// The files of a resource path (several when they differ only by extension), in path order.
    std::vector<const File*> FindResource(std::string_view resourcePath) const;
    /// Every resource file at or below a folder (the whole tree for an empty folder), by resource path.
    std::vector<const File*> ResourcesIn(std::string_view folder) const;
    /// The file at a path relative to the data folder, with its extension, or null.
    const File* FindFile(std::string_view relativePath) const;
    /// The file of a scene name ("scenes/<name>.scene.json", exact name), or null.
    const File* FindScene(std::string_view name) const;
    /// The names of the scenes, in file-name order.
    std::vector<std::string> SceneNames() const;
    /// The path of a file on disk.
    std::filesystem::path FullPath(const File& file) const { return root_ / file.relative; }
    /// The file as messages name it: the data folder's own name, '/', the relative path.
    std::string Label(const File& file) const;

    /// A resource path as the index compares it: '\' as '/', no leading or trailing '/', lower case.
    static std::string NormalisePath(std::string_view path);

private:
    std::filesystem::path root_;
    std::string rootName_;
    // Sorted by (resourceKey, relative); files outside resources/ come after those inside.
    std::vector<File> files_;
    std::size_t resourceCount_ = 0;
    std::unordered_map<std::string, std::size_t> byLowerRelative_;
    std::unordered_map<std::string, std::size_t> scenes_;
};

} // namespace Engine
