/*
 * Walks a data folder once and then answers lookups by resource path, folder, relative path and
 * scene name from memory. The constructor puts the resource files at the front of one vector,
 * sorted by key, and remembers how many there are; the resource queries binary-search that front
 * part, while two maps give positions in the same vector for the other lookups. Path queries pass
 * through NormalisePath so that they compare with lower-case keys, but scene names are compared as
 * given. The pointers handed out point into that vector, so they must not be kept once the index
 * is replaced or destroyed.
 */
#include "engine/resources/AssetIndex.h"

#include <algorithm>
#include <system_error>

namespace Engine {

namespace fs = std::filesystem;

namespace {

// The comparisons lower only the path being tested, so these constants must stay in lower case.
constexpr std::string_view kResourcesFolder = "resources/";
constexpr std::string_view kScenesFolder = "scenes/";
constexpr std::string_view kSceneSuffix = ".scene.json";

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

// `prefix` must already be in lower case, since only `text` is lowered.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && Lower(text.substr(0, prefix.size())) == prefix;
}

// The relative path breaks ties, so files that share a key come in a fixed order ("a.json" before
// "a.txt") whatever order the disk lists them in.
bool ByKey(const AssetIndex::File& a, const AssetIndex::File& b) {
    if (a.resourceKey != b.resourceKey) return a.resourceKey < b.resourceKey;
    return a.relative < b.relative;
}

} // namespace

// For example "\Managers\Audio/" becomes "managers/audio"; text made only of separators becomes
// empty. Doubled separators in the middle stay.
std::string AssetIndex::NormalisePath(std::string_view path) {
    std::string normal = Lower(path);
    std::replace(normal.begin(), normal.end(), '\\', '/');
    const std::size_t first = normal.find_first_not_of('/');
    if (first == std::string::npos) return {};
    const std::size_t last = normal.find_last_not_of('/');
    return normal.substr(first, last - first + 1);
}

AssetIndex::AssetIndex(fs::path root) : root_(std::move(root)) {
    fs::path normal = root_.lexically_normal();
    // A path ending in a separator has an empty last part: "game/assets/" would give no name, so
    // its parent "game/assets" is taken.
    if (!normal.has_filename()) normal = normal.parent_path();
    rootName_ = normal.filename().string();

    std::vector<File> resources;
    std::vector<File> others;
    std::error_code error;
    // With the error code a missing folder does not throw: the loop simply never starts. An error
    // while advancing ends the walk, and the files found until then are kept.
    fs::recursive_directory_iterator it(root_, fs::directory_options::skip_permission_denied, error);
    for (; !error && it != fs::recursive_directory_iterator(); it.increment(error)) {
        const std::string name = it->path().filename().string();
        // Hidden files and folders (editor and VCS leftovers) are no assets.
        if (name.starts_with('.')) {
            // Skipping the entry alone would still descend into the folder; this keeps out what
            // lies below it as well.
            if (it->is_directory(error)) it.disable_recursion_pending();
            continue;
        }
        if (!it->is_regular_file(error)) continue;
        File file;
        file.relative = it->path().lexically_relative(root_).generic_string();
        const std::string fileName = it->path().filename().string();
        const std::size_t dot = fileName.rfind('.');
        // Only the last dot splits the name: "Menu.scene.json" has the stem "Menu.scene" and the
        // extension ".json".
        file.stem = dot == std::string::npos || dot == 0 ? fileName : fileName.substr(0, dot);
        file.extension = dot == std::string::npos || dot == 0 ? std::string() : Lower(fileName.substr(dot));
        if (StartsWithIgnoringCase(file.relative, kResourcesFolder)) {
            std::string key = file.relative.substr(kResourcesFolder.size());
            // Lower-casing keeps the length, so the extension's size fits the name on disk:
            // "Managers/Audio.json" loses 5 characters and leaves "Managers/Audio".
            key.resize(key.size() - file.extension.size());
            file.resourceKey = Lower(key);
            resources.push_back(std::move(file));
        } else {
            others.push_back(std::move(file));
        }
    }
    std::sort(resources.begin(), resources.end(), ByKey);
    std::sort(others.begin(), others.end(), ByKey);
    // Counted before the move below empties the vector; the resource queries rely on it as the end
    // of the sorted keys.
    resourceCount_ = resources.size();
    files_ = std::move(resources);
    files_.insert(files_.end(), std::make_move_iterator(others.begin()), std::make_move_iterator(others.end()));

    for (std::size_t i = 0; i < files_.size(); ++i) {
        const File& file = files_[i];
        // The first entry wins when two paths differ only in case, so the file that sorts first is
        // the one found.
        byLowerRelative_.try_emplace(Lower(file.relative), i);
        const std::string_view relative = file.relative;
        // A scene lies directly in the folder and has a name that is not empty.
        // "scenes/Menu.scene.json" has 22 characters; without the prefix (7) and the suffix (11)
        // the 4 of "Menu" remain.
        if (StartsWithIgnoringCase(relative, kScenesFolder) && relative.find('/', kScenesFolder.size()) == std::string_view::npos &&
            relative.size() > kScenesFolder.size() + kSceneSuffix.size() && Lower(relative).ends_with(kSceneSuffix)) {
            const std::string_view name = relative.substr(kScenesFolder.size(), relative.size() - kScenesFolder.size() - kSceneSuffix.size());
            scenes_.try_emplace(std::string(name), i);
        }
    }
}

std::vector<const AssetIndex::File*> AssetIndex::FindResource(std::string_view resourcePath) const {
    const std::string key = NormalisePath(resourcePath);
    std::vector<const File*> found;
    if (key.empty()) return found;
    const auto begin = files_.begin();
    const auto end = begin + static_cast<std::ptrdiff_t>(resourceCount_);
    // The search stops at the resource part: the files behind it have empty keys, which would
    // break the sorted order.
    auto it = std::lower_bound(begin, end, key, [](const File& file, const std::string& k) { return file.resourceKey < k; });
    for (; it != end && it->resourceKey == key; ++it) found.push_back(&*it);
    return found;
}

std::vector<const AssetIndex::File*> AssetIndex::ResourcesIn(std::string_view folder) const {
    const std::string key = NormalisePath(folder);
    const auto begin = files_.begin();
    const auto end = begin + static_cast<std::ptrdiff_t>(resourceCount_);
    std::vector<const File*> found;
    if (key.empty()) {
        for (auto it = begin; it != end; ++it) found.push_back(&*it);
        return found;
    }
    // The folder's own file (a path may name one asset), then everything below it: keys with the
    // folder and a '/' as prefix sort together.
    auto it = std::lower_bound(begin, end, key, [](const File& file, const std::string& k) { return file.resourceKey < k; });
    for (; it != end && it->resourceKey == key; ++it) found.push_back(&*it);
    const std::string prefix = key + "/";
    // A second search is needed because other keys can sort between a folder's own key and its
    // contents: "ui-old" comes after "ui" but before "ui/menu", as '-' sorts before '/'.
    it = std::lower_bound(it, end, prefix, [](const File& file, const std::string& k) { return file.resourceKey < k; });
    for (; it != end && it->resourceKey.starts_with(prefix); ++it) found.push_back(&*it);
    return found;
}

const AssetIndex::File* AssetIndex::FindFile(std::string_view relativePath) const {
    auto it = byLowerRelative_.find(NormalisePath(relativePath));
    return it == byLowerRelative_.end() ? nullptr : &files_[it->second];
}

const AssetIndex::File* AssetIndex::FindScene(std::string_view name) const {
    auto it = scenes_.find(std::string(name));
    return it == scenes_.end() ? nullptr : &files_[it->second];
}

std::vector<std::string> AssetIndex::SceneNames() const {
    std::vector<std::string> names;
    for (const auto& [name, index] : scenes_) names.push_back(name);
    // The map has no order of its own, so the names are sorted here.
    std::sort(names.begin(), names.end());
    return names;
}

std::string AssetIndex::Label(const File& file) const { return rootName_.empty() ? file.relative : rootName_ + "/" + file.relative; }

} // namespace Engine
