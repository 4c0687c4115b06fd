/*
 * Feeds a video player from three node values: a URL, a clip, and a cache URL that is downloaded
 * to a file first. The handlers for these values end in an Apply method, which drops the running
 * download before it gives the player a new source. ApplyCacheUrl plays a finished file or calls
 * StartDownload, whose callback returns to OnDownloadEnded to play the file or start the waiting
 * download. `webRequest` and `downloading` are set and cleared together, and `ending` holds
 * aborted requests that may still be writing.
 */
#include "ui/view/UiVideoPlayerPopulator.h"

#include <algorithm>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/platform/web/AbsoluteUri.h"
#include "engine/platform/web/DownloadHandlerFile.h"
#include "engine/runtime/AsyncOperation.h"

namespace Kestrune::Ui {

namespace {

/// The cache value of the player's authored URL; empty when that is no absolute URL.
std::shared_ptr<Kestrune::CacheUrl> CacheOf(const std::string& url) {
    // An exception here would make Setup fail for a player that has no usable authored URL, so
    // such a player gets an empty default instead.
    try {
        return std::make_shared<Kestrune::CacheUrl>(url);
    } catch (const Engine::Exception&) {
        return std::make_shared<Kestrune::CacheUrl>();
    }
}

/// Downloads come from the web only: a file: or other URL would read this machine's files.
bool IsWebUrl(const Kestrune::CacheUrl& cache) {
    try {
        const std::string scheme = Engine::AbsoluteUri::Parse(cache.Url()).Scheme();
        return scheme == "http" || scheme == "https";
    } catch (const Engine::Exception&) {
        return false;
    }
}

// Compares address and file rather than pointers, as an equal value can arrive in a new object.
// Null or empty values are never the same, so an empty assignment still gets through to the stop
// in ApplyCacheUrl.
bool Same(const std::shared_ptr<Kestrune::CacheUrl>& a, const std::shared_ptr<Kestrune::CacheUrl>& b) {
    return a && b && !a->Empty() && a->Url() == b->Url() && a->Path() == b->Path();
}

} // namespace

bool UiVideoPlayerPopulator::Setup() {
    if (!videoPlayer) return MissingReference("videoPlayer");
    if (!videoPlayerData) return MissingReference("videoPlayerData");
    Engine::VideoPlayer& player = *videoPlayer;
    url = std::make_unique<StringValue>(videoPlayerData, &UiDataStorageNodeVideoPlayer::url, player.url());
    cacheUrl = std::make_unique<CacheUrlValue>(videoPlayerData, &UiDataStorageNodeVideoPlayer::cacheUrl, CacheOf(player.url()));
    videoClip = std::make_unique<VideoClipValue>(videoPlayerData, &UiDataStorageNodeVideoPlayer::videoClip, player.clip());
    player.loopPointReached += Engine::VideoPlayer::PlayerEvent::Handler::Bind<&UiVideoPlayerPopulator::OnEndReached>(*this);
    player.prepareCompleted += Engine::VideoPlayer::PlayerEvent::Handler::Bind<&UiVideoPlayerPopulator::OnPrepareCompleted>(*this);
    // Values set before the panel opened raise no change the view could hear.
    if (url->DataAssigned()) ApplyUrl();
    if (videoClip->DataAssigned()) ApplyVideoClip();
    // Each Apply call can replace the player's source, so the last one applied wins. A cache URL
    // that must be downloaded first leaves the earlier source in the player until its file is
    // ready.
    if (cacheUrl->DataAssigned()) ApplyCacheUrl();
    return true;
}

void UiVideoPlayerPopulator::RegisterObservers() {
    url->AddDataValueChanged(StringValue::ChangeHandler::Bind<&UiVideoPlayerPopulator::OnUrlChanged>(*this));
    url->AddStateObserver(StringValue::StateHandler::Bind<&UiVideoPlayerPopulator::OnUrlStateChanged>(*this));
    videoClip->AddDataValueChanged(VideoClipValue::ChangeHandler::Bind<&UiVideoPlayerPopulator::OnVideoClipChanged>(*this));
    videoClip->AddStateObserver(VideoClipValue::StateHandler::Bind<&UiVideoPlayerPopulator::OnVideoClipStateChanged>(*this));
    cacheUrl->AddDataValueAssigned(CacheUrlValue::AssignHandler::Bind<&UiVideoPlayerPopulator::OnCacheUrlAssigned>(*this));
}

// Each handler is bound again to the same method and object as in RegisterObservers, which is how
// the value finds the one to remove. A handler added there needs its counterpart here.
void UiVideoPlayerPopulator::UnregisterObservers() {
    url->RemoveDataValueChanged(StringValue::ChangeHandler::Bind<&UiVideoPlayerPopulator::OnUrlChanged>(*this));
    url->RemoveStateObserver(StringValue::StateHandler::Bind<&UiVideoPlayerPopulator::OnUrlStateChanged>(*this));
    videoClip->RemoveDataValueChanged(VideoClipValue::ChangeHandler::Bind<&UiVideoPlayerPopulator::OnVideoClipChanged>(*this));
    videoClip->RemoveStateObserver(VideoClipValue::StateHandler::Bind<&UiVideoPlayerPopulator::OnVideoClipStateChanged>(*this));
    cacheUrl->RemoveDataValueAssigned(CacheUrlValue::AssignHandler::Bind<&UiVideoPlayerPopulator::OnCacheUrlAssigned>(*this));
}

void UiVideoPlayerPopulator::Shutdown() {
    if (Engine::VideoPlayer* player = videoPlayer.TryGet()) {
        player->loopPointReached -= Engine::VideoPlayer::PlayerEvent::Handler::Bind<&UiVideoPlayerPopulator::OnEndReached>(*this);
        player->prepareCompleted -= Engine::VideoPlayer::PlayerEvent::Handler::Bind<&UiVideoPlayerPopulator::OnPrepareCompleted>(*this);
    }
    // Copied first because AbortCache clears `downloading`.
    const std::shared_ptr<Kestrune::CacheUrl> partial = downloading;
    AbortCache();
    // The transfer removes what it wrote once it has stopped; this removes a file it finished
    // writing but never handed over.
    if (partial) partial->ClearIncomplete();
    waiting = nullptr;
    // A late completion now changes nothing: with `webRequest` and `waiting` both null,
    // OnDownloadEnded neither plays a file nor starts a download.
    ending.clear();
}

void UiVideoPlayerPopulator::OnUrlChanged(const std::string&, const std::string&) { ApplyUrl(); }

void UiVideoPlayerPopulator::OnVideoClipChanged(const Engine::Ref<Engine::VideoClip>&, const Engine::Ref<Engine::VideoClip>&) { ApplyVideoClip(); }

void UiVideoPlayerPopulator::OnCacheUrlAssigned(const std::shared_ptr<Kestrune::CacheUrl>&, const std::shared_ptr<Kestrune::CacheUrl>&) {
    ApplyCacheUrl();
}

void UiVideoPlayerPopulator::ApplyUrl() {
    // Comes before the player is tested, so a cached video still downloading cannot replace this
    // URL when it finishes.
    AbortCache();
    Engine::VideoPlayer* player = videoPlayer.TryGet();
    if (player == nullptr) return;
    const std::string text = url->Value();
    player->SetUrl(text);
    if (!text.empty()) player->Play();
}

void UiVideoPlayerPopulator::ApplyVideoClip() {
    AbortCache();
    Engine::VideoPlayer* player = videoPlayer.TryGet();
    if (player == nullptr) return;
    const Engine::Ref<Engine::VideoClip> clip = videoClip->Value();
    player->SetClip(clip);
    if (clip) player->Play();
}

void UiVideoPlayerPopulator::ApplyCacheUrl() {
    const std::shared_ptr<Kestrune::CacheUrl> cache = cacheUrl->Value();
    // The same address again while it downloads: let that download finish.
    if ((webRequest && Same(cache, downloading)) || Same(cache, waiting)) return;
    // From here the value is a different one or empty, and the old download is dropped even if the
    // new value turns out not to be playable.
    AbortCache();
    Engine::VideoPlayer* player = videoPlayer.TryGet();
    if (player == nullptr) return;
    if (!Kestrune::CacheUrl::Valid(cache.get())) {
        player->Stop();
        return;
    }
    if (cache->Complete()) {
        PlayFile(*cache);
        return;
    }
    if (!IsWebUrl(*cache)) {
        Engine::Debug::LogWarning("A video's cache URL is downloaded only over http or https; it is not played", this);
        return;
    }
    StartDownload(cache);
}

void UiVideoPlayerPopulator::StartDownload(const std::shared_ptr<Kestrune::CacheUrl>& cache) {
    const std::string downloadPath = cache->DownloadPath();
    // Ended requests are dropped first, so only one that may still write can block the file. With
    // an aborted download of A not yet done, a new request for A goes to `waiting`, while B, with
    // another download path, starts at once.
    std::erase_if(ending, [](const Ending& entry) { return entry.request->isDone(); });
    const bool busy = std::any_of(ending.begin(), ending.end(), [&](const Ending& entry) { return entry.downloadPath == downloadPath; });
    if (busy) {
        waiting = cache;
        return;
    }
    // If the leftover partial file cannot be removed, no transfer is started on top of it.
    if (!cache->ClearIncomplete()) return;
    auto handler = std::make_shared<Engine::DownloadHandlerFile>(downloadPath);
    handler->SetRemoveFileOnFailure(true);
    const std::shared_ptr<Engine::WebRequest> request = Engine::WebRequest::Get(cache->Url(), handler);
    // Set before the callback is attached, because OnDownloadEnded recognises the current download
    // by comparing it with `webRequest`.
    webRequest = request;
    downloading = cache;
    const std::shared_ptr<Engine::AsyncOperation> operation = request->SendWebRequest();
    const Engine::Ref<UiVideoPlayerPopulator> self(this);
    // The callback holds the request weakly, so it does not itself keep it alive, and tests the
    // view, which may be gone by the time the transfer ends. The cache value is held strongly
    // because OnDownloadEnded needs its paths.
    const std::weak_ptr<Engine::WebRequest> weak = request;
    operation->AddCompleted(Engine::AsyncOperation::CompletedHandler([self, weak, cache](Engine::AsyncOperation&) {
        UiVideoPlayerPopulator* view = self.TryGet();
        const std::shared_ptr<Engine::WebRequest> ended = weak.lock();
        if (view != nullptr && ended) view->OnDownloadEnded(ended, cache);
    }));
}

// Serves the current download and aborted ones alike. Example: A is downloading, then B and then A
// again are assigned. Both transfers are aborted and the second A waits; B's end changes nothing
// for it, as the paths differ, and A's end starts it.
void UiVideoPlayerPopulator::OnDownloadEnded(const std::shared_ptr<Engine::WebRequest>& request, const std::shared_ptr<Kestrune::CacheUrl>& cache) {
    // The ended request is also matched by identity, so that the StartDownload call below does not
    // find it still blocking the file.
    std::erase_if(ending, [&](const Ending& entry) { return entry.request == request || entry.request->isDone(); });
    if (webRequest == request) {
        webRequest = nullptr;
        downloading = nullptr;
        // Only a request that succeeded, with its file moved into place, plays.
        if (request->result() == Engine::WebRequest::Result::Success && cache->MarkComplete() && cache->Complete()) PlayFile(*cache);
        return;
    }
    // An aborted download has ended: one waiting for its file may start now.
    if (waiting && waiting->DownloadPath() == cache->DownloadPath()) {
        // Emptied before the call, since StartDownload may fill `waiting` again if another aborted
        // transfer of the same file is still running.
        const std::shared_ptr<Kestrune::CacheUrl> next = std::exchange(waiting, nullptr);
        StartDownload(next);
    }
}

void UiVideoPlayerPopulator::PlayFile(const Kestrune::CacheUrl& cache) {
    Engine::VideoPlayer* player = videoPlayer.TryGet();
    if (player == nullptr) return;
    player->SetUrl(cache.Path());
    player->Play();
}

void UiVideoPlayerPopulator::AbortCache() {
    // Cleared even when no request is running, because a waiting download has no `webRequest` of
    // its own.
    waiting = nullptr;
    if (!webRequest) return;
    if (!webRequest->isDone()) {
        webRequest->Abort();
        // Only a request that was not done can still write its file, so only that one is
        // remembered. Its path is stored now because `downloading` is cleared below.
        if (downloading) ending.push_back(Ending{webRequest, downloading->DownloadPath()});
    }
    webRequest = nullptr;
    downloading = nullptr;
}

void UiVideoPlayerPopulator::OnEndReached(const Engine::Ref<Engine::VideoPlayer>&) {
    // The player can raise its events after the node has gone, so the node is looked up at each
    // event.
    if (UiDataStorageNodeVideoPlayer* node = videoPlayerData.TryGet()) node->OnVideoEndReached();
}

void UiVideoPlayerPopulator::OnPrepareCompleted(const Engine::Ref<Engine::VideoPlayer>&) {
    if (UiDataStorageNodeVideoPlayer* node = videoPlayerData.TryGet()) node->OnVideoClipReady();
}

void UiVideoPlayerPopulator::Reflect(Engine::TypeBuilder<UiVideoPlayerPopulator>& builder) {
    builder.Field("videoPlayer", &UiVideoPlayerPopulator::videoPlayer);
    builder.Field("videoPlayerData", &UiVideoPlayerPopulator::videoPlayerData);
}

} // namespace Kestrune::Ui
