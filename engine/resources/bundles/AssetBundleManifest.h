#pragma once
// The asset bundle manifest: every bundle of a build with its content hash and its dependencies. It
// is the entry "AssetBundleManifest" (kind "manifest") of the bundle named after the platform, and
// loads from there like any bundled asset. Its document:
//
//   {"bundles": [
//     {"name": "characters", "hash": "<32 hex digits>", "size": 20480, "dependencies": ["shared"]},
//     {"name": "shared", "hash": "<32 hex digits>", "size": 4096, "dependencies": []}]}
//
// "hash" is the bundle file's content hash (BundleChecksum.h); "size" its length in bytes (for
// tools; optional). A bundle is listed once; a dependency must be a listed bundle. Dependencies may
// form cycles: GetAllDependencies still ends (see there).

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/object/DataObject.h"
#include "engine/resources/bundles/Hash128.h"

namespace Engine {

/// The manifest of a bundle build (see the top of this header).
class AssetBundleManifest : public DataObject {
    ENGINE_REFLECTED(AssetBundleManifest, DataObject)

public:
    /// The entry name of the manifest in its bundle.
    static constexpr std::string_view kAssetName = "AssetBundleManifest";

    /// What the manifest says of one bundle.
    struct BundleInfo {
        std::string name;
        Hash128 hash;
        std::uint64_t size = 0;
        std::vector<std::string> dependencies;
    };

    AssetBundleManifest() = default;

    /// Every bundle's name, in manifest order.
    std::vector<std::string> GetAllAssetBundles() const;
    /// The bundle's content hash; the zero hash for a bundle the manifest does not list.
    Hash128 GetAssetBundleHash(std::string_view assetBundleName) const;
    /// The bundles this one names itself, in manifest order; empty for an unknown bundle.
    std::vector<std::string> GetDirectDependencies(std::string_view assetBundleName) const;
    /// Every bundle this one needs, directly or through others, each once: breadth first from the
    /// direct ones, each bundle's dependencies in their listed order. The bundle itself is never
    /// listed, not even when a cycle leads back to it. Empty for an unknown bundle.
    std::vector<std::string> GetAllDependencies(std::string_view assetBundleName) const;

    /// The bundles as listed.
    const std::vector<BundleInfo>& Bundles() const { return bundles_; }

    /// Reads a manifest document; `label` names it in messages. DataFileException when it does not fit.
    static std::vector<BundleInfo> Parse(std::string_view json, const std::string& label);
    /// The document of a manifest listing these bundles (what the bundle builder stores).
    static std::string Write(const std::vector<BundleInfo>& bundles);

private:
    friend class AssetBundle;
    void SetBundles(std::vector<BundleInfo> bundles);
    const BundleInfo* Find(std::string_view name) const;

    std::vector<BundleInfo> bundles_;
    std::unordered_map<std::string, std::size_t> index_;
};

} // namespace Engine
