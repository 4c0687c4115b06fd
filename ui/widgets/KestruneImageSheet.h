#pragma once
// A framework image that plays a sprite sheet: the sprite's inner rectangle is a grid of
// `gridWidth` x `gridHeight` frames, shown left to right, then top to bottom, at `frameRate` frames
// per second (unscaled time by default). It always draws the simple quad, the mode that reads GetUv.
// A frame rate not above the float epsilon, or an empty grid, shows the whole sprite; the frame
// shown always lies in the grid, whatever was authored.

#include <cstdint>

#include "ui/widgets/KestruneImage.h"

namespace Kestrune::Ui {

/// A sprite-sheet animation (see the top of this header).
class KestruneImageSheet : public KestruneImage {
    ENGINE_COMPONENT(KestruneImageSheet, KestruneImage)
    static void Reflect(::Engine::TypeBuilder<KestruneImageSheet>& builder);

public:
    KestruneImageSheet() = default;

    /// Columns and rows of the sheet.
    std::int32_t gridWidth = 1;
    std::int32_t gridHeight = 1;
    /// Frames per second.
    float frameRate = 10.0f;
    /// Advance with the unscaled frame time.
    bool unscaledTime = true;
    /// Playback position in seconds, wrapped to one cycle.
    float timer = 0.0f;
    /// The frame shown, 0 = the top-left cell.
    std::int32_t currentFrame = 0;

    /// The current frame's cell of the inner UVs; the outer UVs without a running sheet.
    Engine::Vector4 GetUv() const override;

protected:
    void EnableStep() override;
    /// Advances the sheet.
    void FrameStep() override;

private:
    bool Playing() const;
};

} // namespace Kestrune::Ui
