/*
 * Pairs a GET request with a download handler that yields an asset bundle, and later takes the
 * bundle out of that handler.
 */
#include "engine/resources/bundles/AssetBundleWebRequest.h"

#include "engine/lang/Exception.h"
#include "engine/platform/web/WebRequest.h"
#include "engine/resources/bundles/AssetBundle.h"
#include "engine/resources/bundles/DownloadHandlerAssetBundle.h"

namespace Engine {

std::shared_ptr<WebRequest> AssetBundleWebRequest::GetAssetBundle(std::string url, const Hash128& hash) {
    // The handler gets its own copy of the URL first; only then may the string be moved into the
    // request.
    auto handler = std::make_shared<DownloadHandlerAssetBundle>(url, hash);
    return WebRequest::Get(std::move(url), std::move(handler));
}

std::shared_ptr<WebRequest> AssetBundleWebRequest::GetAssetBundle(std::string url, std::uint32_t version, std::uint32_t crc) {
    auto handler = std::make_shared<DownloadHandlerAssetBundle>(url, version, crc);
    return WebRequest::Get(std::move(url), std::move(handler));
}

Ref<AssetBundle> AssetBundleWebRequest::GetContent(const WebRequest& request) {
    // A request without a handler gives null here too, so it throws just like one with another
    // kind of handler.
    const auto* handler = dynamic_cast<const DownloadHandlerAssetBundle*>(request.downloadHandler().get());
    if (handler == nullptr) throw ArgumentException("The web request does not download an asset bundle.", "request");
    return request.isDone() ? handler->assetBundle() : Ref<AssetBundle>();
}

} // namespace Engine
