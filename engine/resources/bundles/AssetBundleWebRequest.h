#pragma once
// Web requests that download an asset bundle or take it from the download cache. Asked by content
// hash (the manifest's, for every bundle) or by version and CRC (the manifest bundle's, given at
// set-up); either way the bundle loads only when it verifies (DownloadHandlerAssetBundle.h). The
// request otherwise behaves as any WebRequest: the size limit applies, plain http only to loopback,
// completion in a later frame's operations pass, Dispose() to stop it.
//
//     auto request = AssetBundleWebRequest::GetAssetBundle(baseUrl + "/characters", hash);
//     request->SendWebRequest();
//     ...once request->isDone(): request->error() or AssetBundleWebRequest::GetContent(*request)

#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/Ref.h"
#include "engine/resources/bundles/Hash128.h"

namespace Engine {

class AssetBundle;
class WebRequest;

/// Asset bundle web requests (see the top of this header).
class AssetBundleWebRequest {
public:
    /// A request for the bundle at `url` with that content hash.
    static std::shared_ptr<WebRequest> GetAssetBundle(std::string url, const Hash128& hash);
    /// A request for the bundle at `url` with that version (0 for the manifest bundle) and CRC.
    static std::shared_ptr<WebRequest> GetAssetBundle(std::string url, std::uint32_t version, std::uint32_t crc);
    /// The bundle of a request made here: empty until it has succeeded. ArgumentException for a
    /// request of another kind.
    static Ref<AssetBundle> GetContent(const WebRequest& request);
};

} // namespace Engine
