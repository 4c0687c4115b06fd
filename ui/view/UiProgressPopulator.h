#pragma once
// Shows a progress node as a bar (ProgressBarScaler) and/or an image fill, every frame: the target
// is the node's Progress (1 - it when inverted); with smoothing s in (0, 1) and a change in a
// smoothed direction the shown value moves towards it by 1 - s^dt of the gap (dt the scaled frame
// time, so a paused game freezes the glide but still applies unsmoothed directions at once).
// A smoothing of 1 or more would never move (or move away) and counts as none; a glide whose step
// no longer changes the float lands on the target. A shown value that
// is not a number (a NaN once written to a display) is reset to the target; a target that is not a
// number leaves the shown value as it is (0 when that is not a number either).

#include <cstdint>
#include <memory>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/ui/sprites/Image.h"
#include "ui/data/UiDataStorageNodeProgress.h"
#include "ui/view/UiPopulator.h"
#include "ui/widgets/KestruneImage.h"
#include "ui/widgets/ProgressBarScaler.h"

namespace Kestrune::Ui {

/// The progress node's populator (see the top of this header).
class UiProgressPopulator : public UiPopulator {
    ENGINE_COMPONENT(UiProgressPopulator, UiPopulator)

public:
    /// Which changes glide.
    enum class SmoothingDirection : std::int32_t { Both = 0, Positive = 1, Negative = 2 };

    Engine::Ref<UiDataStorageNodeProgress> progressData;
    Engine::Ref<ProgressBarScaler> progressBar;
    Engine::Ref<Engine::UI::Image> filledImage;
    Engine::Ref<KestruneImage> filledKestruneImage;
    bool inverted = false;
    /// The share of the remaining gap left after one second of smoothing; 0 means none.
    float smoothing = 0.0f;
    SmoothingDirection smoothingDirection = SmoothingDirection::Both;
    /// The value shown.
    float currentProgress = 0.0f;

    Engine::Ref<UiDataStorageNode> Node() const override { return progressData; }
    void Register(const Engine::Ref<UiDataStorageNode>& node) override { progressData = node.As<UiDataStorageNodeProgress>(); }
    bool Setup() override;
    void Refresh() override;

    /// The value one frame of `deltaTime` shows, from `current` towards `target` (see the top of this header).
    static float Step(float current, float target, float smoothing, SmoothingDirection direction, float deltaTime);

private:
    static void Reflect(Engine::TypeBuilder<UiProgressPopulator>& builder);

    /// The node's progress value, kept for observation.
    std::unique_ptr<FloatValue> progress;
};

} // namespace Kestrune::Ui
