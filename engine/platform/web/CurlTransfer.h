#pragma once
// The settings every transfer of the engine's web clients makes on its curl handle, in one place so
// that none of them can drift: the one scheme UrlPolicy checked, no redirects followed by curl, TLS
// verification always on, no signals, the time and size limits, and the body, header and progress
// callbacks of the caller's context.

#include <curl/curl.h>

#include <climits>
#include <cstdint>
#include <string>

namespace Engine::Detail {

/// `url` over `scheme` only; `timeoutMs` 0 for no limit, `maxBytes` 0 for no cap.
inline void SetTransferLimits(CURL* easy, const std::string& url, const std::string& scheme, bool loopback, long timeoutMs,
                              std::uint64_t maxBytes) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, scheme.c_str());
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    if (loopback) curl_easy_setopt(easy, CURLOPT_NOPROXY, "*");
    if (timeoutMs > 0) curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, timeoutMs);
    if (maxBytes != 0 && maxBytes <= static_cast<std::uint64_t>(LLONG_MAX))
        curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
}

/// The body, header and progress callbacks with `data`, and curl's error text into `errorText`
/// (CURL_ERROR_SIZE bytes).
inline void SetTransferCallbacks(CURL* easy, void* data, char* errorText, curl_write_callback onBody, curl_write_callback onHeader,
                                 curl_xferinfo_callback onProgress) {
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, errorText);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, data);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, onHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, data);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, data);
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
}

} // namespace Engine::Detail
