#pragma once

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "ui/data/UiDataStorageNodeDataValue.h"
#include "ui/data/UiDataStorageNodeVideoClipValue.h"

namespace Kestrune::Ui {

/// What a video view plays (a URL, a URL served through the file cache, or a clip) and the
/// readiness and end events its player reports through the view.
class UiDataStorageNodeVideoPlayer : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeVideoPlayer, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeVideoPlayer>& builder);

public:
    /// The base remapping, then the values' shared references.
    void RemapReferences(const ReferenceMap& map) override;

    /// The player has prepared the clip: raises VideoClipIsReady.
    void OnVideoClipReady();
    /// The player reached the clip's end: raises VideoClipHasReachedEnd.
    void OnVideoEndReached();

    StringValue url;
    CacheUrlValue cacheUrl;
    VideoClipValue videoClip;
    Engine::Event<> VideoClipIsReady;
    Engine::Event<> VideoClipHasReachedEnd;
};

} // namespace Kestrune::Ui
