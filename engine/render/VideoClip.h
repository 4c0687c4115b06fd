#pragma once
// A video as the headless engine knows it: a named asset with a length in seconds and a frame
// size, no frames. Clips are data assets, so a descriptor under assets/resources/ is all a clip
// needs:
//
//   {"class": "Engine.VideoClip", "fields": {"length": 12.5, "width": 720, "height": 1280}}
//
// The asset's name is the file's stem unless the descriptor gives "name". A length that is
// negative or not finite, or a negative size, fails the load, naming the file and the member.

#include <cstdint>
#include <string>

#include "engine/object/DataObject.h"
#include "engine/scene/ISerialisationCallbackReceiver.h"

namespace Engine {

/// A video clip asset (see the top of this header).
class VideoClip : public DataObject, public ISerialisationCallbackReceiver {
    ENGINE_REFLECTED(VideoClip, DataObject)
    static void Reflect(TypeBuilder<VideoClip>& builder);

public:
    VideoClip() = default;

    /// A new clip made at run time. ArgumentOutOfRangeException for a negative or non-finite
    /// length or a negative size.
    static Ref<VideoClip> Create(std::string name, double lengthSeconds, std::int32_t width, std::int32_t height);

    /// The clip's length in seconds.
    double length() const { return length_; }
    /// The frame size in pixels.
    std::int32_t width() const { return width_; }
    std::int32_t height() const { return height_; }

    void OnBeforeSerialise() override {}
    void OnAfterDeserialise() override;

private:
    double length_ = 0.0;
    std::int32_t width_ = 0;
    std::int32_t height_ = 0;
};

} // namespace Engine
