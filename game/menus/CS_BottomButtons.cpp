/*
 * Runs a bar that offers either upgrades or an unlock for one selected area and slides sideways to
 * stay with it. ChangeArea and UnlockCurrentArea hand a Select or Deselect routine to StartChange;
 * those routines alone write the selected area, which FrameStep and the purchase methods read. The
 * flag bChanging is raised before a routine starts and lowered at its end, so changes do not
 * overlap. Initialise must run first, because the padding and the sideways limits rest on the
 * sizes it measures.
 */
#include "game/menus/CS_BottomButtons.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/animation/animator/Animator.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/math/Mathf.h"
#include "engine/object/Object.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/VerticalLayoutGroup.h"
#include "engine/ui/text/Text.h"
#include "engine/world/camera/Camera.h"
#include "game/menus/CS_PurchaseButton.h"
#include "game/simulation/CS_TapAreas.h"
#include "game/simulation/GameEnumerations.h"

namespace Game {

namespace {

constexpr const char* kLogCategory = "Game.CS_BottomButtons";

void Warn(const std::string& message, const Engine::Object* context) {
    Engine::Logger::Default().Log(Engine::LogType::Warning, kLogCategory, message, context);
}

void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

} // namespace

void CS_BottomButtons::Reflect(Engine::TypeBuilder<CS_BottomButtons>& builder) {
    builder.Field("Buttons", &CS_BottomButtons::Buttons);
    builder.Field("AreaTitle", &CS_BottomButtons::AreaTitle);
    builder.Field("UnlockSection", &CS_BottomButtons::UnlockSection);
    builder.Field("UpgradeSection", &CS_BottomButtons::UpgradeSection);
    builder.Field("UnlockButton", &CS_BottomButtons::UnlockButton);
    builder.Method("UnlockCurrentArea", &CS_BottomButtons::UnlockCurrentArea);
}

void CS_BottomButtons::EnsureParts() {
    if (partsTaken_) return;
    // Set before the lookups, so they are made once even when the bar lacks one of the components.
    partsTaken_ = true;
    vert = GetComponent<Engine::UI::VerticalLayoutGroup>();
    anim = GetComponent<Engine::Animator>();
}

void CS_BottomButtons::Initialise(const Engine::Ref<IdleGameManager>& idleGame) {
    EnsureParts();
    for (const Engine::Ref<CS_PurchaseButton>& button : Buttons)
        if (button) button->Initialise(idleGame);
    for (const Engine::Ref<CS_TapAreas>& found : Engine::Object::FindObjectsOfType<CS_TapAreas>(true)) {
        if (found && found->GetArea() == Area::SECURITY1) {
            // Select sets up the buttons only after its first wait, by which time the measures
            // below have been taken.
            ChangeArea(found);
            break;
        }
    }
    fHeight = static_cast<float>(Engine::Screen::height());
    const Engine::Ref<Engine::UI::RectTransform> second =
        Buttons.size() > 1 && Buttons[1] ? Buttons[1]->GetComponent<Engine::UI::RectTransform>() : Engine::Ref<Engine::UI::RectTransform>();
    if (!second) Warn("CS_BottomButtons.Buttons needs a second button with a RectTransform to measure the bar", this);
    // Without a second button this is 0, and the button size and padding that follow from it are 0
    // too.
    fMax = second ? 2.0f * second->rect().width() : 0.0f;
    const float width = static_cast<float>(Engine::Screen::width());
    // Scales the doubled button width by the screen's height over its width: 1000 high, 2000 wide
    // and fMax 600 give 300. The test keeps a zero width out of the division.
    fButtonSize = width > 0.0f ? fHeight * fMax / width : 0.0f;
    fDiff = fMax - fButtonSize * 2.0f / 3.0f;
    SetPadding();
    // Half the screen height plus 25 pixels, used by FrameStep as the margin on both sides; a
    // height of 1000 gives 525.
    fSpacing = fHeight / 2.0f + 25.0f;
    if (UnlockButton) UnlockButton->Initialise(idleGame);
}

void CS_BottomButtons::SetUpPool() {
    if (!Buttons.empty() && Buttons.front()) Buttons.front()->SetUpPool();
}

void CS_BottomButtons::SetPadding() {
    EnsureParts();
    if (!vert) return;
    Engine::UI::RectOffset padding = vert->padding();
    // The slack is split evenly and the cast drops any fraction, so an fDiff of 401 gives 200 on
    // each side.
    padding.left = static_cast<std::int32_t>(fDiff / 2.0f);
    padding.right = padding.left;
    vert->SetPadding(padding);
}

void CS_BottomButtons::ChangeToUnlockButtonSize() {
    // Takes off one third of the button size where the upgrade layout takes off two. With fMax 600
    // and fButtonSize 300, fDiff is 500 here and 400 there, so the single unlock button gets the
    // wider padding.
    fDiff = fMax - fButtonSize / 3.0f;
    SetPadding();
}

void CS_BottomButtons::ChangeToUpgradeButtonSize() {
    fDiff = fMax - fButtonSize * 2.0f / 3.0f;
    SetPadding();
}

void CS_BottomButtons::StartChange(Engine::Routine routine) {
    EnsureParts();
    if (!sceneObject()->activeInHierarchy()) {
        // The caller has already raised the flag and no routine will lower it; left up, it would
        // block every later change.
        bChanging = false;
        return;
    }
    if (anim) anim->SetTrigger("change");
    StartRoutine(std::move(routine));
}

void CS_BottomButtons::ChangeArea(const Engine::Ref<CS_TapAreas>& a_area) {
    if (bChanging) return;
    bChanging = true;
    // Passing no area and passing the selected area again both deselect, so a second tap on an
    // area closes the bar.
    if (!a_area || a_area == area) {
        StartChange(Deselect());
    } else if (a_area->UnlockLevelReached()) {
        StartChange(Select(a_area));
    } else {
        bChanging = false;
    }
}

Engine::Routine CS_BottomButtons::Deselect() {
    if (area) area->SetSelected(false);
    co_yield Engine::WaitForSeconds{SwapSeconds};
    area = {};
    SetShown(UnlockSection, false);
    SetShown(UpgradeSection, false);
    if (AreaTitle) AreaTitle->sceneObject()->SetActive(false);
    co_yield Engine::WaitForSeconds{SwapSeconds};
    bChanging = false;
}

// The area is taken by value because the routine outlives the call that started it, and a
// reference could dangle across the waits.
Engine::Routine CS_BottomButtons::Select(Engine::Ref<CS_TapAreas> a_area) {
    // Title and upgrades are read before the first wait, while the caller's area is still there.
    const std::string title = Game::ToString(a_area->GetArea());
    const std::vector<Template::IdleUpgrade> kinds = a_area->GetUpgrades();
    co_yield Engine::WaitForSeconds{SwapSeconds};
    // The area may have gone with its scene meanwhile.
    if (a_area) {
        area = a_area;
        area->SetSelected(true);
        if (AreaTitle) {
            AreaTitle->sceneObject()->SetActive(true);
            AreaTitle->SetText(title);
        }
        const Zone zone = area->GetZone();
        const std::int32_t lane = area->GetZoneNum();
        if (area->IsUnlocked()) {
            ChangeToUpgradeButtonSize();
            SetShown(UpgradeSection, true);
            SetShown(UnlockSection, false);
            // Stops at the smallest of two, the number of buttons and the number of upgrade kinds,
            // so neither list is read past its end.
            for (std::size_t i = 0; i < 2 && i < Buttons.size() && i < kinds.size(); ++i)
                if (Buttons[i]) Buttons[i]->SetUpgradeType(kinds[i], zone, lane);
        } else {
            ChangeToUnlockButtonSize();
            SetShown(UnlockSection, true);
            SetShown(UpgradeSection, false);
            if (UnlockButton) UnlockButton->SetUpgradeType(zone, lane);
        }
    }
    co_yield Engine::WaitForSeconds{SwapSeconds};
    // Reached also when the area has gone, so the bar always takes changes again after a Select
    // that runs to its end.
    bChanging = false;
}

void CS_BottomButtons::UnlockCurrentArea() {
    if (!area || bChanging || area->IsUnlocked()) return;
    if (!UnlockButton) {
        Warn("CS_BottomButtons.UnlockButton is not set: the area cannot be bought", this);
        return;
    }
    // Paid like the zone menu's unlock: the button checks and charges through the economy.
    UnlockButton->SetUpgradeType(area->GetZone(), area->GetZoneNum());
    UnlockButton->ButtonPressed();
    // The area itself tells whether the purchase went through; after a refusal the bar stays as it
    // was.
    if (!area->IsUnlocked()) return;
    bChanging = true;
    // Goes to Select directly, since ChangeArea would take the already selected area as a request
    // to deselect.
    StartChange(Select(area));
}

void CS_BottomButtons::UpgradeCurrentArea(Template::IdleUpgrade a_upgrade) {
    if (!area) return;
    try {
        area->Upgrade(a_upgrade);
    } catch (const Engine::Exception& refusal) {
        Warn(std::string("Upgrade refused: ") + refusal.what(), this);
    }
}

void CS_BottomButtons::FrameStep() {
    if (!area) return;
    const Engine::Ref<Engine::Camera> camera = Engine::Camera::main();
    if (!camera) return;
    const float screenX = camera->WorldToScreenPoint(area->GetPosition()).x;
    // On a screen 2000 wide with fSpacing 525 the bar stays between 525 and 1475, so an area at
    // 100 puts it at 525.
    const float x = Engine::Mathf::Clamp(screenX, fSpacing, static_cast<float>(Engine::Screen::width()) - fSpacing);
    const Engine::Vector3 own = transform()->position();
    transform()->SetPosition(Engine::Vector3(x, own.y, own.z));
}

} // namespace Game
