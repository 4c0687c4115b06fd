/*
 * Types a text into a UI element while fading it in and later out. Setup stores the inputs, the
 * clip start creates the typewriter, and each frame advances it, copies its text to the UI and
 * sets the alpha. Typing moves by frame time while the fades follow clip time, so Alpha needs the
 * typewriter's duration and completion as well as the clip time.
 */
#include "framework/services/timeline/FadeTypewritePlayable.h"

#include <algorithm>
#include <utility>

#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "engine/runtime/Time.h"

namespace Kestrune::Timeline {

void FadeTypewritePlayable::AnimationParameters::Reflect(Engine::TypeBuilder<AnimationParameters>& builder) {
    builder.Field("letterPause", &AnimationParameters::letterPause);
    builder.Field("fadeInTime", &AnimationParameters::fadeInTime);
    builder.Field("readDelay", &AnimationParameters::readDelay);
    builder.Field("fadeOutTime", &AnimationParameters::fadeOutTime);
    builder.Field("targetAlpha", &AnimationParameters::targetAlpha);
}

void FadeTypewritePlayable::Setup(TargetRef<ITimelineText> setTextUi, std::string setText, AnimationParameters setParameters) {
    textUi = std::move(setTextUi);
    text = std::move(setText);
    animParams = setParameters;
}

float FadeTypewritePlayable::Alpha(const AnimationParameters& parameters, float t, float typedFor, bool complete) {
    // The read delay counts from the later of typing end and fade-in end, so the fade-out cannot
    // begin while the text is still fading in.
    const float m = std::max(typedFor, parameters.fadeInTime);
    // With fadeInTime 0.5, typedFor 2, readDelay 1, fadeOutTime 2 and targetAlpha 1, time 4 gives
    // m = 2 and a fraction of (4 - 2 - 1) / 2 = 0.5, so the alpha is 0.5.
    if (complete && t - m > parameters.readDelay)
        return Engine::Mathf::Lerp(parameters.targetAlpha, 0.0f, CompleteFraction(t - m - parameters.readDelay, parameters.fadeOutTime));
    return Engine::Mathf::Lerp(0.0f, parameters.targetAlpha, CompleteFraction(t, parameters.fadeInTime));
}

// Changes only the alpha and keeps the element's other colour channels. Callers must check textUi
// first.
void FadeTypewritePlayable::SetAlpha(float alpha) {
    Engine::Colour colour = textUi->GetColour();
    colour.a = alpha;
    textUi->SetColour(colour);
}

void FadeTypewritePlayable::OnClipStart(const Engine::ClipFrameInfo& info) {
    static_cast<void>(info);
    // No typewriter is created for an empty text.
    if (text.empty()) return;
    typewrite = std::make_unique<AnimationTypewrite>(text, animParams.letterPause);
    typewrite->Play();
}

void FadeTypewritePlayable::OnFrame(const Engine::ClipFrameInfo& info) {
    if (!typewrite || !textUi) return;
    typewrite->Update(Engine::Time::deltaTime());
    textUi->SetText(typewrite->Text());
    SetAlpha(Alpha(animParams, static_cast<float>(info.time), typewrite->TotalDuration(), typewrite->Complete()));
}

void FadeTypewritePlayable::OnClipStop(const Engine::ClipFrameInfo& info) {
    if (typewrite) typewrite->Stop();
    // The text is hidden here only when the clip is evaluated by hand; otherwise the alpha stays
    // as it was last set.
    if (info.evaluatedByHand && textUi) SetAlpha(0.0f);
}

void FadeTypewritePlayable::OnDestruction() { typewrite.reset(); }

} // namespace Kestrune::Timeline
