/*
 * Creates video clips and validates their values. Both ways of filling a clip, Create and
 * deserialisation, go through the same Problem check but report failure with different exception
 * types.
 */
#include "engine/render/VideoClip.h"

#include <cmath>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"

namespace Engine {

namespace {

/// What is wrong with the values, naming the member; empty when nothing is.
std::string Problem(double seconds, std::int32_t width, std::int32_t height) {
    // Finiteness is tested separately because NaN < 0.0 is false and would otherwise pass.
    if (!std::isfinite(seconds) || seconds < 0.0)
        return "length: a clip lasts a finite number of seconds, 0 or more, not " + Text::ToString(seconds);
    if (width < 0) return "width: a frame is 0 or more pixels wide, not " + Text::ToString(static_cast<std::int64_t>(width));
    if (height < 0) return "height: a frame is 0 or more pixels high, not " + Text::ToString(static_cast<std::int64_t>(height));
    return {};
}

} // namespace

Ref<VideoClip> VideoClip::Create(std::string name, double lengthSeconds, std::int32_t width, std::int32_t height) {
    const std::string problem = Problem(lengthSeconds, width, height);
    if (!problem.empty()) {
        // The message starts with the member's name and a colon, so a width of -1 gives "width".
        // Only "length" needs mapping, as the parameter is called lengthSeconds.
        const std::string member = problem.substr(0, problem.find(':'));
        throw ArgumentOutOfRangeException(member == "length" ? "lengthSeconds" : member, problem);
    }
    Ref<VideoClip> clip = DataObject::CreateInstance<VideoClip>();
    clip->SetName(std::move(name));
    clip->length_ = lengthSeconds;
    clip->width_ = width;
    clip->height_ = height;
    return clip;
}

void VideoClip::OnAfterDeserialise() {
    // The reader names the file and the class; the message names the member.
    const std::string problem = Problem(length_, width_, height_);
    if (!problem.empty()) throw ArgumentException(problem);
}

void VideoClip::Reflect(TypeBuilder<VideoClip>& builder) {
    // These bindings write the private fields directly, past the check in Create, which is why
    // OnAfterDeserialise repeats it.
    builder.Field("length", &VideoClip::length_).Private().Stored();
    builder.Field("width", &VideoClip::width_).Private().Stored();
    builder.Field("height", &VideoClip::height_).Private().Stored();
}

} // namespace Engine
