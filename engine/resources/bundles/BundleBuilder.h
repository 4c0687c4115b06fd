#pragma once
// Writes asset bundle files (BundleFile.h) from named entries: data-file documents, text or bytes,
// and a manifest. Used by tests and by BuildFromFolder, the small tool that packs a folder.
//
//     BundleBuilder builder("characters");
//     builder.AddFile("Hero.json", "source/Hero.json").AddText("notes.txt", "...");
//     builder.Write("out/characters");
//
// Entries keep the order they were added in; names must be unique regardless of case. Documents are
// stored as given: they are checked when they are loaded, not when they are packed.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/resources/bundles/AssetBundleManifest.h"
#include "engine/resources/bundles/BundleFile.h"

namespace Engine {

/// Builds one asset bundle file (see the top of this header).
class BundleBuilder {
public:
    /// A builder of a bundle of that name. ArgumentException for an empty name.
    explicit BundleBuilder(std::string bundleName);

    /// Adds a data-file document (a data asset or an object template).
    BundleBuilder& AddData(std::string name, std::string document);
    /// Adds text or raw bytes (loaded as a TextAsset).
    BundleBuilder& AddText(std::string name, std::string bytes);
    /// Adds the manifest entry "AssetBundleManifest" listing these bundles.
    BundleBuilder& AddManifest(const std::vector<AssetBundleManifest::BundleInfo>& bundles);
    /// Adds an entry of any kind. ArgumentException for an empty name or one already added.
    BundleBuilder& Add(std::string name, BundleFile::EntryKind kind, std::string payload);
    /// Adds a file: a ".json" file as data, any other as text. IOException when it cannot be read.
    BundleBuilder& AddFile(std::string name, const std::filesystem::path& file);
    /// Adds every file below a folder, named by its path relative to the folder with "/" between
    /// parts, in path order. IOException when the folder cannot be read.
    BundleBuilder& AddFolder(const std::filesystem::path& folder);

    /// The bundle file's bytes.
    std::string Build() const;
    /// Writes the bundle file: to a temporary sibling, flushed to disk, then renamed over `file`.
    /// IOException when it cannot be written.
    void Write(const std::filesystem::path& file) const;

    /// What a manifest lists for a bundle of these bytes: name, content hash, size, dependencies.
    static AssetBundleManifest::BundleInfo Describe(std::string name, std::string_view bundleBytes, std::vector<std::string> dependencies = {});
    /// The tool: packs every file below `folder` into a bundle named `bundleName`, written to `output`.
    /// Returns what a manifest lists for it.
    static AssetBundleManifest::BundleInfo BuildFromFolder(const std::filesystem::path& folder, std::string bundleName,
                                                           const std::filesystem::path& output,
                                                           std::vector<std::string> dependencies = {});

private:
    struct Pending {
        std::string name;
        BundleFile::EntryKind kind;
        std::string payload;
    };
    std::string bundleName_;
    std::vector<Pending> entries_;
};

} // namespace Engine
