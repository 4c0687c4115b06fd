/*
 * Sends a cart back to the start of its path and fades an image, both from FrameStep. Show and
 * Hide start a fade by setting the two flags and resetting fTime; FrameStep then carries it on
 * until a limit is met and clears both flags. The position, path and speed setters do nothing
 * while Dolly is empty.
 */
#include "game/simulation/CS_Arrows.h"

#include "engine/lang/Registry.h"
#include "engine/math/Colour.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/sprites/Image.h"
#include "engine/world/paths/PathCart.h"
#include "engine/world/paths/SplinePath.h"

namespace Game {

void CS_Arrows::Reflect(Engine::TypeBuilder<CS_Arrows>& builder) {
    builder.Field("Dolly", &CS_Arrows::Dolly);
    builder.Field("imag", &CS_Arrows::imag);
}

// References set beforehand are kept; the search only fills the gaps.
Engine::Routine CS_Arrows::FirstFrameStep() {
    if (!Dolly) Dolly = GetComponent<Engine::PathCart>();
    if (!imag) imag = GetComponentInChildren<Engine::UI::Image>(true);
    return Engine::Routine();
}

void CS_Arrows::SetAlpha(float alpha) {
    if (!imag) return;
    Engine::Colour colour = Engine::Colour::green();
    colour.a = alpha;
    imag->SetColor(colour);
}

void CS_Arrows::FrameStep() {
    Behaviour::FrameStep();
    if (Dolly) {
        const Engine::Ref<Engine::SplinePath> path = Dolly->path();
        // The jump comes 0.1 before the end: at 4.9 on a path whose maximum is 5.
        if (path && Dolly->position() >= path->MaxPosition() - 0.1f) Dolly->SetPosition(0.0f);
    }
    if (bHiding) {
        fTime += Engine::Time::deltaTime();
        // Alpha follows 1 - 4t, so the 0.07 limit is met after about 0.23 seconds.
        const float alpha = Engine::Mathf::Lerp(1.0f, 0.0f, fTime * 4.0f);
        SetAlpha(alpha);
        if (alpha <= 0.07f) {
            bHiding = bShowing = false;
            sceneObject()->SetActive(false);
        }
    } else if (bShowing) {
        fTime += Engine::Time::deltaTime();
        const float alpha = Engine::Mathf::Lerp(0.0f, 1.0f, fTime * 4.0f);
        SetAlpha(alpha);
        if (alpha >= 0.93f) {
            SetAlpha(1.0f);
            bHiding = bShowing = false;
        }
    }
}

// Alpha drops to zero before activation, so the arrow does not reappear at its last alpha.
// Activation is needed because a finished hide leaves the object inactive.
void CS_Arrows::Show() {
    SetAlpha(0.0f);
    fTime = 0.0f;
    sceneObject()->SetActive(true);
    bHiding = false;
    bShowing = true;
}

void CS_Arrows::Hide() {
    fTime = 0.0f;
    bShowing = false;
    bHiding = true;
}

void CS_Arrows::SetPosition(int position) {
    if (Dolly) Dolly->SetPosition(static_cast<float>(position));
}

void CS_Arrows::SetPath(const Engine::Ref<Engine::SplinePath>& path) {
    if (Dolly) Dolly->SetPath(path);
}

void CS_Arrows::SetSpeed(float speed) {
    if (Dolly) Dolly->SetSpeed(speed);
}

} // namespace Game
