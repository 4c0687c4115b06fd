/*
 * Moves two bars during a timeline clip. Setup has to come first, as it records the heights and
 * whether both bars exist; the clip's start and stop then show or hide the bars' parent, and
 * OnFrame works out the positions from the clip time.
 */
#include "framework/services/timeline/CutsceneBarsPlayable.h"

#include <utility>

#include "engine/math/Mathf.h"

namespace Kestrune::Timeline {

void CutsceneBarsPlayable::Setup(EaseType setEaseType, TargetRef<ITimelineRect> setTopBar, TargetRef<ITimelineRect> setBottomBar, float setDuration,
                                 bool setSlideIn, bool setSlideOut) {
    easeType = setEaseType;
    topBar = std::move(setTopBar);
    bottomBar = std::move(setBottomBar);
    duration = setDuration;
    slideIn = setSlideIn;
    slideOut = setSlideOut;
    valid = topBar && bottomBar;
    if (valid) {
        topHeight = topBar->RectHeight();
        bottomHeight = bottomBar->RectHeight();
    }
}

float CutsceneBarsPlayable::Ease(EaseType type, float p) {
    switch (type) {
    // At p = 0.25 EaseIn gives 0.0625, EaseOut 0.4375 and EaseInOut 0.125. Both halves of
    // EaseInOut give 0.5 at p = 0.5, so there is no jump.
    case EaseType::EaseIn: return p * p;
    case EaseType::EaseOut: return p * (2.0f - p);
    case EaseType::EaseInOut: return p < 0.5f ? 2.0f * p * p : p * (4.0f - 2.0f * p) - 1.0f;
    case EaseType::Linear: break;
    }
    return p;
}

void CutsceneBarsPlayable::Place(float top, float bottom) {
    Engine::Vector2 position = topBar->GetAnchoredPosition();
    position.y = top;
    topBar->SetAnchoredPosition(position);
    position = bottomBar->GetAnchoredPosition();
    position.y = bottom;
    bottomBar->SetAnchoredPosition(position);
}

void CutsceneBarsPlayable::ShowAndRest(bool show) {
    // Once a bar has gone, valid stays false until the next Setup.
    valid = valid && topBar && bottomBar;
    if (!valid) return;
    if (const Engine::Ref<Engine::SceneObject> parent = topBar.ParentSceneObject()) parent->SetActive(show);
    Place(0.0f, 0.0f);
}

void CutsceneBarsPlayable::OnClipStart(const Engine::ClipFrameInfo& info) {
    static_cast<void>(info);
    ShowAndRest(true);
}

void CutsceneBarsPlayable::OnClipStop(const Engine::ClipFrameInfo& info) {
    static_cast<void>(info);
    ShowAndRest(false);
}

void CutsceneBarsPlayable::OnFrame(const Engine::ClipFrameInfo& info) {
    if (!valid || !topBar || !bottomBar) return;
    const float t = static_cast<float>(info.time);
    const float clipDuration = static_cast<float>(info.duration);
    const float d = duration;
    const float r = clipDuration - t;
    // The time from the nearer end of the slide: the time left when sliding out, else the time
    // elapsed. In a 10 second clip with d = 1, both t = 0.25 and t = 9.75 give a = 0.25, and
    // Linear then gives p = 0.75.
    const float a = r <= d ? r : t;
    if (a > d) {
        Place(0.0f, 0.0f);
        return;
    }
    const bool slidingIn = r > d;
    EaseType type = easeType;
    // p falls from 1 to 0 on the way in but rises on the way out, so the curves are swapped to
    // keep the same motion. With EaseIn, a quarter of the way through either slide the bars have
    // covered 0.4375 of their height.
    if (!slidingIn) {
        if (type == EaseType::EaseIn) type = EaseType::EaseOut;
        else if (type == EaseType::EaseOut) type = EaseType::EaseIn;
    }
    float p = 0.0f;
    // An easing duration of 0 has no slide: the factor a / d is complete and the bars rest.
    if (slidingIn ? slideIn : slideOut) p = Ease(type, 1.0f - CompleteFraction(a, d));
    // p = 0 is the rest position and p = 1 a full bar height away, upwards for the top bar and
    // downwards for the bottom one.
    Place(Engine::Mathf::Lerp(0.0f, topHeight, p), Engine::Mathf::Lerp(0.0f, -bottomHeight, p));
}

} // namespace Kestrune::Timeline
