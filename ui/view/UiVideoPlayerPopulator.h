#pragma once
// Plays a video player node on the engine's video player: a streamed URL, a URL downloaded into the
// file cache and played from the file, or a built-in clip; the player's prepared and end events
// reach the node (OnVideoClipReady, OnVideoEndReached).
//
// Observer mode, with no refresh of its own: the view reacts to the node's values only. The
// player's authored URL or clip is left alone at start, but values the node already holds at
// set-up are applied then (URL, then clip, then cache URL).
//   - URL changed (also a first set to the value it held, or an unset): the running download is
//     aborted, the player gets the URL and plays unless it is empty. Clip: the same with the clip.
//   - Cache URL assigned (every assignment, so the same URL can be tried again after a failure;
//     one that is downloading already goes on): the running download is aborted; an empty value
//     stops the player; a complete cache file plays at once; otherwise the partial file is
//     deleted and the URL, when it is http or https, downloaded into the cache's download file,
//     which becomes the cache file when the request succeeded with a file. Only then does the
//     player get the file and play, and only if no newer value came meanwhile.
// At most one download runs. An aborted download of the same file that has not ended yet is
// waited for before the file is downloaded again, so two transfers never write one file. Failed
// or aborted transfers remove what they wrote; destroying the view aborts its download and
// removes the partial file.

#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/platform/web/WebRequest.h"
#include "engine/render/VideoPlayer.h"
#include "ui/data/UiDataStorageNodeVideoPlayer.h"
#include "ui/view/UiPopulator.h"

namespace Kestrune::Ui {

/// A video player node on the engine's video player (see the top of this header).
class UiVideoPlayerPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiVideoPlayerPopulator, UiPopulator)

public:
    Engine::Ref<Engine::VideoPlayer> videoPlayer;
    Engine::Ref<UiDataStorageNodeVideoPlayer> videoPlayerData;

    bool useObservers() const override { return true; }
    Engine::Ref<UiDataStorageNode> Node() const override { return videoPlayerData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { videoPlayerData = node.As<UiDataStorageNodeVideoPlayer>(); }
    /// Needs the player and the node; subscribes to the player's events and applies what the node holds.
    bool Setup() override;
    /// Nothing: the view follows its values' changes.
    void Refresh() override {}
    /// Removes the player subscriptions, aborts the download and removes its partial file.
    void Shutdown() override;
    void RegisterObservers() override;
    void UnregisterObservers() override;

    /// Aborts and forgets a running download.
    void AbortCache();
    /// The running download, or null.
    const std::shared_ptr<Engine::WebRequest>& WebRequest() const { return webRequest; }

private:
    static void Reflect(Engine::TypeBuilder<UiVideoPlayerPopulator>& builder);

    /// An aborted download that has not ended yet (kept until it has), with the file it writes.
    struct Ending {
        std::shared_ptr<Engine::WebRequest> request;
        std::string downloadPath;
    };

    void OnUrlChanged(const std::string& oldValue, const std::string& newValue);
    void OnVideoClipChanged(const Engine::Ref<Engine::VideoClip>& oldValue, const Engine::Ref<Engine::VideoClip>& newValue);
    void OnUrlStateChanged() { ApplyUrl(); }
    void OnVideoClipStateChanged() { ApplyVideoClip(); }
    void OnCacheUrlAssigned(const std::shared_ptr<Kestrune::CacheUrl>& oldValue, const std::shared_ptr<Kestrune::CacheUrl>& newValue);
    void OnEndReached(const Engine::Ref<Engine::VideoPlayer>& player);
    void OnPrepareCompleted(const Engine::Ref<Engine::VideoPlayer>& player);

    void ApplyUrl();
    void ApplyVideoClip();
    void ApplyCacheUrl();
    /// Starts the download of `cache` unless an aborted one of the same file has yet to end.
    void StartDownload(const std::shared_ptr<Kestrune::CacheUrl>& cache);
    /// A download ended (any request this view started).
    void OnDownloadEnded(const std::shared_ptr<Engine::WebRequest>& request, const std::shared_ptr<Kestrune::CacheUrl>& cache);
    void PlayFile(const Kestrune::CacheUrl& cache);

    std::unique_ptr<StringValue> url;
    std::unique_ptr<CacheUrlValue> cacheUrl;
    std::unique_ptr<VideoClipValue> videoClip;
    std::shared_ptr<Engine::WebRequest> webRequest;
    /// What webRequest downloads.
    std::shared_ptr<Kestrune::CacheUrl> downloading;
    /// A download waiting for an aborted one of the same file to end.
    std::shared_ptr<Kestrune::CacheUrl> waiting;
    std::vector<Ending> ending;
};

} // namespace Kestrune::Ui
