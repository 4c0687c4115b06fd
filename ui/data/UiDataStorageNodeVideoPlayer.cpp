/*
 * Forwards the player's ready and end callbacks as events and remaps the shared references of the
 * three sources.
 */
#include "ui/data/UiDataStorageNodeVideoPlayer.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

void UiDataStorageNodeVideoPlayer::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNode::RemapReferences(map);
    // A value left out here would keep pointing at the old node after a remap.
    url.RemapReference(map);
    cacheUrl.RemapReference(map);
    videoClip.RemapReference(map);
}

void UiDataStorageNodeVideoPlayer::OnVideoClipReady() {
    // An event that tests false is not raised.
    if (VideoClipIsReady) VideoClipIsReady.Raise();
}

void UiDataStorageNodeVideoPlayer::OnVideoEndReached() {
    if (VideoClipHasReachedEnd) VideoClipHasReachedEnd.Raise();
}

void UiDataStorageNodeVideoPlayer::Reflect(Engine::TypeBuilder<UiDataStorageNodeVideoPlayer>& builder) {
    builder.Field("url", &UiDataStorageNodeVideoPlayer::url);
    builder.Field("cacheUrl", &UiDataStorageNodeVideoPlayer::cacheUrl);
    builder.Field("videoClip", &UiDataStorageNodeVideoPlayer::videoClip);
}

} // namespace Kestrune::Ui
