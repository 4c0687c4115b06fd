/*
 * Advances a playback clock each frame and turns it into one cell of the sprite's inner rectangle.
 * FrameStep derives currentFrame from timer and marks the vertices dirty only when the frame
 * changes; GetUv then reads currentFrame when the quad asks for its UVs. Playing guards both, so
 * neither divides by an empty grid or a zero rate.
 */
#include "ui/widgets/KestruneImageSheet.h"

#include <algorithm>

#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"

namespace Kestrune::Ui {

using Engine::Mathf;

bool KestruneImageSheet::Playing() const { return gridWidth > 0 && gridHeight > 0 && frameRate > Mathf::Epsilon; }

void KestruneImageSheet::EnableStep() {
    KestruneImage::EnableStep();
    SetType(Type::Simple);
}

void KestruneImageSheet::FrameStep() {
    KestruneImage::FrameStep();
    if (!Playing()) {
        currentFrame = 0;
        return;
    }
    const std::int32_t frames = gridWidth * gridHeight;
    const float delta = unscaledTime ? Engine::Time::unscaledDeltaTime() : Engine::Time::deltaTime();
    // The clock wraps at the length of one cycle: 8 frames at 10 per second last 0.8 s, so 0.75 +
    // 0.1 wraps to 0.05 and gives frame 0.
    timer = Mathf::Repeat(timer + delta, static_cast<float>(frames) / frameRate);
    // Rounding may put the wrapped time on the cycle's end.
    const std::int32_t frame = std::clamp(static_cast<std::int32_t>(timer * frameRate), 0, frames - 1);
    if (frame == currentFrame) return;
    currentFrame = frame;
    SetVerticesDirty();
}

Engine::Vector4 KestruneImageSheet::GetUv() const {
    if (!Playing()) return KestruneImage::GetUv();
    const Engine::Vector4 inner = GetInnerUv();
    // currentFrame is a public, reflected field and may lie outside the grid until the next
    // FrameStep.
    const std::int32_t frame = std::clamp(currentFrame, 0, gridWidth * gridHeight - 1);
    const auto columns = static_cast<float>(gridWidth);
    const auto rows = static_cast<float>(gridHeight);
    const auto column = static_cast<float>(frame % gridWidth);
    // V grows upwards while frames count from the top, so the row is flipped and names the cell's
    // upper edge. In a 4 x 2 grid, frame 5 has column 1 and row 1: a quarter to a half across, and
    // the lower half.
    const auto row = static_cast<float>(gridHeight - frame / gridWidth);
    return {Mathf::Lerp(inner.x, inner.z, column / columns), Mathf::Lerp(inner.y, inner.w, (row - 1.0f) / rows),
            Mathf::Lerp(inner.x, inner.z, (column + 1.0f) / columns), Mathf::Lerp(inner.y, inner.w, row / rows)};
}

void KestruneImageSheet::Reflect(Engine::TypeBuilder<KestruneImageSheet>& builder) {
    builder.Field("gridWidth", &KestruneImageSheet::gridWidth);
    builder.Field("gridHeight", &KestruneImageSheet::gridHeight);
    builder.Field("frameRate", &KestruneImageSheet::frameRate);
    builder.Field("unscaledTime", &KestruneImageSheet::unscaledTime);
    builder.Field("timer", &KestruneImageSheet::timer);
    builder.Field("currentFrame", &KestruneImageSheet::currentFrame);
}

} // namespace Kestrune::Ui
