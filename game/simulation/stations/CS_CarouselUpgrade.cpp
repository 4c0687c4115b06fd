/*
 * Keeps one carousel stage: shows or hides its object, supplies its belt path and tracks which
 * pick-up points are taken. A user picks from GetAvailablePoints, marks the choice with
 * SetPointToTaken and returns it with SetPointToFree. Points are matched by transform, because the
 * list handed out holds copies.
 */
#include "game/simulation/stations/CS_CarouselUpgrade.h"

#include "engine/lang/Registry.h"
#include "engine/animation/animator/Animator.h"
#include "engine/animation/particles/ParticleSystem.h"
#include "engine/object/SceneObject.h"
#include "engine/world/paths/SplinePath.h"
#include "game/simulation/CS_Gamemanager.h"

namespace Game {

void CS_CarouselUpgrade::Reflect(Engine::TypeBuilder<CS_CarouselUpgrade>& builder) {
    builder.Field("PickUpPoints", &CS_CarouselUpgrade::PickUpPoints);
    builder.Field("path", &CS_CarouselUpgrade::path);
    builder.Field("iMaxBags", &CS_CarouselUpgrade::iMaxBags);
    builder.Field("TapVFX", &CS_CarouselUpgrade::TapVFX);
    builder.Field("UpgradeVFX", &CS_CarouselUpgrade::UpgradeVFX);
    builder.Field("NewSpeedAnim", &CS_CarouselUpgrade::NewSpeedAnim);
}

void CS_CarouselUpgrade::UpgradeTo() { sceneObject()->SetActive(true); }

void CS_CarouselUpgrade::Hide() {
    sceneObject()->SetActive(false);
    if (NewSpeedAnim) NewSpeedAnim->SetBool("BaggageRV", false);
}

Engine::Ref<Engine::SplinePath> CS_CarouselUpgrade::GetPath() {
    // A found path is cached; a failed search is repeated on the next call.
    if (!path) path = GetComponentInChildren<Engine::SplinePath>(true);
    return path;
}

void CS_CarouselUpgrade::ResetPoints() {
    for (Points& p : PickUpPoints) p.bIsTaken = false;
}

std::vector<Points> CS_CarouselUpgrade::GetAvailablePoints() const {
    std::vector<Points> free;
    // Points without a transform are left out, as they have nothing to be matched by later.
    for (const Points& p : PickUpPoints)
        if (!p.bIsTaken && p.transform) free.push_back(p);
    return free;
}

void CS_CarouselUpgrade::SetPointToTaken(const Engine::Ref<Engine::Transform>& point) {
    // Stops at the first match; an unknown point changes nothing.
    for (Points& p : PickUpPoints)
        if (p.transform == point) {
            p.bIsTaken = true;
            return;
        }
}

void CS_CarouselUpgrade::SetPointToFree(const Engine::Ref<Engine::Transform>& point) {
    for (Points& p : PickUpPoints)
        if (p.transform == point) {
            p.bIsTaken = false;
            return;
        }
}

Points CS_CarouselUpgrade::GetPickUpPoint(std::int32_t n) const {
    // With four points, 0 to 3 are valid. Taken points are returned too, unlike in
    // GetAvailablePoints.
    if (n < 0 || n >= GetMaxPickUpPoints()) return {};
    return PickUpPoints[static_cast<std::size_t>(n)];
}

void CS_CarouselUpgrade::ShowUpgrade() {
    if (UpgradeVFX) UpgradeVFX->Play();
}

void CS_CarouselUpgrade::SpeedUp(bool b) {
    if (!NewSpeedAnim) return;
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    // A closed section or a missing director forces false, so even a call with true can switch the
    // flag off.
    const bool value = director && director->LeftSectionUnlocked() ? b : false;
    if (NewSpeedAnim->GetBool("BaggageRV_02") != value) NewSpeedAnim->SetBool("BaggageRV_02", value);
}

} // namespace Game
