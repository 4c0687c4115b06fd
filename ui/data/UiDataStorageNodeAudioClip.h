#pragma once
// A node naming a sound that other nodes (buttons, animations) ask to be played.

#include "engine/lang/Reflected.h"
#include "framework/core/audio/AudioClipProperties.h"
#include "ui/data/UiDataStorageNode.h"

namespace Kestrune::Ui {

/// A sound other nodes ask to be played (see the top of this header).
class UiDataStorageNodeAudioClip : public UiDataStorageNode {
    ENGINE_REFLECTED(UiDataStorageNodeAudioClip, UiDataStorageNode)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeAudioClip>& builder) {
        builder.Field("audioClipProperties", &UiDataStorageNodeAudioClip::audioClipProperties);
    }

public:
    /// The clip's name, volume, looping and mixer group.
    AudioManagement::AudioClipProperties audioClipProperties;
};

} // namespace Kestrune::Ui
