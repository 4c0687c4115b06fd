/*
 * Runs one shop row that sells a country or a plane: first the unlock, then upgrade levels, paid
 * from the idle manager's currency. SetButtonData stores the index and calls SetUpRow, which
 * fetches the manager and shows the row as locked, on offer, bought or maxed. Later calls work
 * from that state: bPlaneButton picks the economy calls, dCost holds the price of the next
 * purchase, and bUnlocked and bAtMax decide what a press may do. SetName and SetImage belong
 * before SetButtonData, because a row already bought passes its reference and flag sprite on
 * during set-up.
 */
#include "game/menus/CS_Button.h"

#include <cmath>
#include <string>

#include "engine/input/Input.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/lang/Text.h"
#include "engine/log/Logger.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/runtime/Time.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/ui/layout/HorizontalLayoutGroup.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/sprites/Sprite.h"
#include "engine/ui/text/Text.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/services/device/HapticFeedback.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/MoneyFormat.h"
#include "game/simulation/PoolManager.h"
#include "game/simulation/data/PlanesData.h"

namespace Game {

using Template::IdleUpgrade;

namespace {

constexpr const char* kLogCategory = "Game.CS_Button";

void Warn(const std::string& message, const Engine::Object* context) {
    Engine::Logger::Default().Log(Engine::LogType::Warning, kLogCategory, message, context);
}

void SetInteractable(const Engine::Ref<Engine::UI::Button>& button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

void SetButtonShown(const Engine::Ref<Engine::UI::Button>& button, bool shown) {
    if (button) button->sceneObject()->SetActive(shown);
}

} // namespace

void CS_Button::Reflect(Engine::TypeBuilder<CS_Button>& builder) {
    builder.Field("NameText", &CS_Button::NameText);
    builder.Field("ValueText", &CS_Button::ValueText);
    builder.Field("PriceText", &CS_Button::PriceText);
    builder.Field("Flag", &CS_Button::Flag);
    builder.Field("PurchaseButton", &CS_Button::PurchaseButton);
    builder.Field("UnlockButton", &CS_Button::UnlockButton);
    builder.Field("Center", &CS_Button::Center);
    builder.Field("DisabledColor", &CS_Button::DisabledColor);
    builder.Field("LockedImage", &CS_Button::LockedImage);
    builder.Field("Confetti", &CS_Button::Confetti);
    builder.Field("Subtitle", &CS_Button::Subtitle);
    builder.Field("Panel", &CS_Button::Panel);
    builder.Method("ButtonPressed", &CS_Button::ButtonPressed);
    builder.Method("SetValueText", &CS_Button::SetValueText);
}

std::string CS_Button::SaveKey(bool plane, std::int32_t index, std::int32_t world) {
    // Plane 2 in world 1 gives "PlaneButton2world1". Unlocks are saved under this text, so
    // changing its form would lose the ones players already have.
    return std::string(plane ? "PlaneButton" : "CountryButton") + std::to_string(index) + "world" + std::to_string(world);
}

void CS_Button::SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}

// ---- Set-up ----

void CS_Button::FindUnlockParts() {
    if (!UnlockButton) return;
    // The button's own image is passed over in favour of the first one below it, and serves only
    // as the fallback when there is no other.
    for (const Engine::Ref<Engine::UI::Image>& image : UnlockButton->sceneObject()->GetComponentsInChildren<Engine::UI::Image>(true))
        if (image->sceneObject() != UnlockButton->sceneObject()) {
            UnlockImage = image;
            break;
        }
    if (!UnlockImage) UnlockImage = UnlockButton->GetComponent<Engine::UI::Image>();
    UnlockText = UnlockButton->sceneObject()->GetComponentInChildren<Engine::UI::Text>(true);
}

void CS_Button::SetName(const std::string& a_sName) { SetName(a_sName, a_sName); }

void CS_Button::SetName(const std::string& a_sName, const std::string& a_sRef) {
    if (NameText) NameText->SetText(IdleGameManager::SetToTitleCase(a_sName));
    // The reference is kept as given, not in title case, because it identifies the row to the
    // economy and in the analytics.
    sRef = a_sRef;
    FindUnlockParts();
}

void CS_Button::SetImage(const Engine::Ref<Engine::UI::Sprite>& sprite) {
    if (!Flag) return;
    Flag->SetSprite(sprite);
    // Kept for SetAsPlaneButton, which looks both up itself when no image was set before it.
    flagRect = Flag->GetComponent<Engine::UI::RectTransform>();
    flagLayout = Flag->GetComponent<Engine::UI::HorizontalLayoutGroup>();
}

void CS_Button::SetAsPlaneButton() {
    // Set ahead of the Flag test, so a row without a picture still counts as a plane row.
    bPlaneButton = true;
    if (!Flag) return;
    Flag->SetColor(Engine::Colour(0.5f, 0.5f, 0.5f, 1.0f));
    Flag->transform()->SetLocalScale(Engine::Vector3(0.83f, 0.83f, 0.83f));
    if (!flagRect) flagRect = Flag->GetComponent<Engine::UI::RectTransform>();
    // The width is set to the height, which makes the picture's rectangle square.
    if (flagRect) flagRect->SetSizeWithCurrentAnchors(Engine::UI::Axis::Horizontal, flagRect->rect().height());
    if (!flagLayout) flagLayout = Flag->GetComponent<Engine::UI::HorizontalLayoutGroup>();
    if (flagLayout) {
        Engine::UI::RectOffset padding = flagLayout->padding();
        padding.left = 77;
        padding.right = 77;
        flagLayout->SetPadding(padding);
    }
}

void CS_Button::SetSeats(std::int32_t a_iSeats) {
    // The bare count stays in iBaseSeats so that later refreshes add the offset to it and not to
    // an earlier sum: base 100 and offset 20 give 120 every time, never 140.
    iSeats = iBaseSeats = a_iSeats;
    if (idleManager) iSeats += idleManager->GetHardCurrencyOffset(IdleUpgrade::ProcessingCapacity1);
}

IdleUpgrade CS_Button::Kind() const { return bPlaneButton ? IdleUpgrade::ProcessingCapacity1 : IdleUpgrade::Product; }

std::int32_t CS_Button::ReadLevel() const {
    if (!idleManager) return 0;
    // Planes are addressed by the last argument, with 0 in the country's place; the country call
    // below leaves the plane out.
    if (bPlaneButton) return idleManager->GetUpgradeLevel(Kind(), idleManager->World(), idleManager->Zone(), 0, iPlane);
    return idleManager->GetUpgradeLevel(Kind(), idleManager->World(), idleManager->Zone(), iCountry);
}

double CS_Button::UpgradePrice() const {
    if (!idleManager) return 0.0;
    if (bPlaneButton) return idleManager->GetUpgradeCost(Kind(), idleManager->World(), idleManager->Zone(), 0, iPlane);
    return idleManager->GetUpgradeCost(Kind(), idleManager->World(), idleManager->Zone(), iCountry);
}

double CS_Button::UnlockPrice() const {
    if (!idleManager) return 0.0;
    return bPlaneButton ? idleManager->GetInitialCost(idleManager->Zone(), iPlane) : idleManager->GetInitialCost(iCountry);
}

void CS_Button::WriteSubtitle() {
    if (!idleManager) return;
    if (!bPlaneButton) {
        if (Subtitle) Subtitle->SetText(MoneyText(idleManager->GetProductValue(idleManager->Zone(), iCountry)));
        return;
    }
    // Adds the seats shown for the level to iSeats, which already holds base and offset: 30 for
    // the level and 120 make 150. The text shows this sum, while the plane's data gets it cut to a
    // whole number.
    const double seats =
        idleManager->GetUpgradeLevelDisplay(IdleUpgrade::ProcessingCapacity1, idleManager->World(), idleManager->Zone(), iLevel) + iSeats;
    if (Subtitle) Subtitle->SetText(Engine::Text::ToString(seats));
    // A plane past the simulation's table has nothing to take the seats.
    if (const Engine::Ref<PlanesData> plane = idleManager->GetAvailablePlane(iPlane)) plane->iCurrentSeats = static_cast<std::int32_t>(std::trunc(seats));
}

void CS_Button::WriteValueText() {
    if (idleManager && ValueText) ValueText->SetText(idleManager->GetPrefix(Kind(), ""));
}

void CS_Button::WritePrice() {
    if (PriceText) PriceText->SetText(MoneyText(dCost));
}

void CS_Button::SetUpPool() {
    const Engine::Ref<PoolManager> pools = PoolManager::poolManager();
    if (!Confetti || !pools) return;
    Engine::Ref<Engine::Transform> parent;
    // Without a centre image or a canvas the parent stays empty and the pool is still created.
    if (Center)
        if (const Engine::Ref<Engine::UI::Canvas> canvas = Center->canvas()) parent = canvas->transform();
    pools->CreatePool(Confetti, ConfettiPoolSize, parent);
}

void CS_Button::SetButtonData(std::int32_t a_iCountry, double a_iUnlockLevel) {
    iCountry = a_iCountry;
    SetUpRow(a_iUnlockLevel);
}

void CS_Button::SetButtonData(std::int32_t a_iCountry, double a_iUnlockLevel, std::int32_t a_iPlane) {
    // A plane row keeps country 0: the economy's plane upgrades do not use it.
    (void)a_iCountry;
    iCountry = 0;
    iPlane = a_iPlane;
    // Must be set before SetUpRow, since the level, prices and save key all depend on the row's
    // kind.
    bPlaneButton = true;
    SetUpRow(a_iUnlockLevel);
}

void CS_Button::SetUpRow(double a_iUnlockLevel) {
    // When there is no director, a manager stored by an earlier set-up stays in use.
    if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) idleManager = director->GetIdleManager();
    if (!idleManager) {
        Warn("No game idle manager: the row stays locked", this);
        return;
    }
    sMax = idleManager->TranslateLocal("loc_titles_maxed");
    dUnlockLevel = a_iUnlockLevel;
    // Worked out again because SetSeats may have run before the manager was known and then left
    // the offset out.
    if (bPlaneButton) iSeats = iBaseSeats + idleManager->GetHardCurrencyOffset(IdleUpgrade::ProcessingCapacity1);
    iLevel = ReadLevel();
    dCost = UpgradePrice();
    WriteSubtitle();
    WriteValueText();

    // Taken on the first set-up only: by a later one the centre may already wear the disabled
    // colour, which would then pass for the enabled one.
    if (!bInitialised && Center) EnabledColor = Center->color();

    // Each set-up starts from the locked look, and the branches below open the row as far as it
    // has earned.
    SetShown(LockedImage, true);
    SetShown(Panel, true);
    SetButtonShown(UnlockButton, false);
    if (UnlockImage) UnlockImage->SetColor(DisabledColor);
    SetUpPool();
    SetButtonShown(PurchaseButton, false);
    // A maximum left over from an earlier set-up would make CheckIfCanAfford return early at the
    // end.
    bAtMax = false;

    if (CanUnlock()) {
        const std::int32_t index = bPlaneButton ? iPlane : iCountry;
        // A row counts as bought when its save entry is 1, or when its unlock level is 0 or below,
        // which makes such a row free from the start.
        const bool bought = idleManager->SaveGame().GetInt(SaveKey(bPlaneButton, index, idleManager->World()), 0) == 1 || dUnlockLevel <= 0.0;
        // The maxed look belongs to a bought row only, and is decided once: a row that is not bought
        // is never unlocked by it.
        const bool maxed = bought && CheckForMax(iLevel, Kind());
        if (bought && !maxed) {
            SetButtonShown(PurchaseButton, true);
            SetShown(LockedImage, false);
            SetShown(Panel, false);
            // Also writes the save entry, so a row that was free by its level is stored as bought
            // from now on.
            Unlock();
            bUnlocked = true;
            dCost = UpgradePrice();
            WritePrice();
            SetButtonShown(UnlockButton, false);
            if (UnlockImage) UnlockImage->SetColor(DisabledColor);
        } else if (!bought) {
            ShowUnlockOffer();
        }
        // A maxed row is left alone here: CheckForMax has written its texts and switched the
        // purchase button off, and the last step would switch it on again.
        if (!maxed) {
            iLevel = ReadLevel();
            WriteSubtitle();
            WriteValueText();
            SetInteractable(PurchaseButton, true);
        }
    } else {
        SetButtonShown(PurchaseButton, false);
        SetShown(LockedImage, true);
        SetShown(Panel, true);
        // The level is shown one higher than it is stored, so an unlock level of 4 is displayed as
        // 5.
        if (LockedImage)
            if (const Engine::Ref<Engine::UI::Text> level = LockedImage->GetComponentInChildren<Engine::UI::Text>(true))
                level->SetText(idleManager->GetTranslation(std::string("Level")) + " " + Engine::Text::ToString(dUnlockLevel + 1.0));
    }
    // Comes after the branches because it compares the currency with the price they settled on and
    // skips a maxed row.
    CheckIfCanAfford();
    bInitialised = true;
}

void CS_Button::ShowUnlockOffer() {
    SetShown(LockedImage, false);
    SetShown(Panel, false);
    // From here until the purchase dCost is the unlock price, which both CheckIfCanAfford and the
    // first test in ButtonPressed compare with.
    dCost = UnlockPrice();
    WritePrice();
    if (UnlockText) UnlockText->SetText(MoneyText(dCost));
    SetButtonShown(UnlockButton, true);
    // The offer is shown as ready whatever the balance; greying it out is left to
    // CheckIfCanAfford.
    SetInteractable(UnlockButton, true);
    if (UnlockImage) UnlockImage->SetColor(EnabledColor);
}

bool CS_Button::CanUnlock() const {
    // Falls back on the director's manager, so the question can be answered before SetUpRow has
    // stored one.
    Engine::Ref<IdleGameManager> economy = idleManager;
    if (!economy)
        if (const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance()) economy = director->GetIdleManager();
    // Reaching the level exactly is enough: player level 3 opens a row with unlock level 3.
    return economy && dUnlockLevel <= static_cast<double>(economy->Level());
}

// More than a test: at the maximum it turns the row into its maxed look, marks it unlocked and
// saves that through Unlock. Callers therefore ask it only for rows already bought, and must not
// write a price after it returns true.
bool CS_Button::CheckForMax(std::int32_t a_iLevel, IdleUpgrade a_upgrade) {
    // A saved level past a lowered maximum is maxed too.
    if (!idleManager || a_iLevel < idleManager->GetMaximumUpgradeLevel(a_upgrade)) {
        bAtMax = false;
        return false;
    }
    bUnlocked = true;
    SetButtonShown(PurchaseButton, true);
    SetButtonShown(UnlockButton, false);
    Unlock();
    iLevel = a_iLevel;
    WriteSubtitle();
    if (PriceText) PriceText->SetText(sMax);
    if (Center) Center->SetColor(DisabledColor);
    SetInteractable(PurchaseButton, false);
    // From now on CheckIfCanAfford and ButtonPressed return early, so the disabled look stays and
    // nothing more is sold.
    bAtMax = true;
    return true;
}

void CS_Button::Unlock() {
    if (!idleManager) return;
    if (bPlaneButton) idleManager->SetToUnlocked(sRef);
    else idleManager->SetToUnlocked(sRef, Flag ? Flag->sprite() : Engine::Ref<Engine::UI::Sprite>());
    // The 1 is what SetUpRow looks for when it decides whether the row was bought in this world.
    idleManager->SaveGame().SetInt(SaveKey(bPlaneButton, bPlaneButton ? iPlane : iCountry, idleManager->World()), 1);
    if (LockedImage && LockedImage->activeSelf()) {
        SetShown(LockedImage, false);
        SetShown(Panel, false);
    }
}

void CS_Button::CheckIfCanAfford() {
    // At the maximum there is no next price to compare with, and recolouring would undo the maxed
    // look.
    if (!idleManager || bAtMax) return;
    // A balance equal to the price is enough: 500 buys what costs 500.
    const bool affordable = idleManager->Currency() >= dCost;
    const Engine::Colour colour = affordable ? EnabledColor : DisabledColor;
    if (Center) Center->SetColor(colour);
    if (UnlockImage) UnlockImage->SetColor(colour);
    SetInteractable(PurchaseButton, affordable);
    SetInteractable(UnlockButton, affordable);
}

void CS_Button::UpdateValue() {
    // Serves only rows that can be unlocked but are not yet bought; bought rows are refreshed by
    // UpdateInfo.
    if (!idleManager || bAtMax || bUnlocked || !CanUnlock()) return;
    ShowUnlockOffer();
    WriteSubtitle();
    WriteValueText();
    if (bPlaneButton) {
        iLevel = ReadLevel();
        // A plane's subtitle includes the seats of its level, so it is written again once the
        // level has been read.
        WriteSubtitle();
    }
}

void CS_Button::UpdateInfo() {
    if (!idleManager || !CanUnlock()) return;
    // The offset may have changed since set-up, so the sum is rebuilt from the base count.
    if (bPlaneButton) iSeats = iBaseSeats + idleManager->GetHardCurrencyOffset(IdleUpgrade::ProcessingCapacity1);
    iLevel = ReadLevel();
    if (bUnlocked) {
        WriteSubtitle();
        WriteValueText();
        // At the maximum the price text holds the maxed title, which a price would overwrite.
        if (!bAtMax) {
            dCost = UpgradePrice();
            WritePrice();
        }
        LogUpgrade();
        return;
    }
    ShowUnlockOffer();
    WriteSubtitle();
    WriteValueText();
}

void CS_Button::LogUpgrade() {
    if (!idleManager) return;
    idleManager->LogAnalytics({bPlaneButton ? "Upgrade Planes" : "Upgrade Destinations", sRef, std::to_string(iLevel),
                               "Player Level " + std::to_string(idleManager->Level())});
}

void CS_Button::ButtonPressed() {
    // Comes before the tests, so a press that buys nothing is felt as well.
    Kestrune::HapticFeedback::ImpactVibrate(Kestrune::HapticFeedback::ImpactStyle::Heavy);
    // A quick refusal on the cached price; the branches below ask the economy again before
    // anything is bought.
    if (!idleManager || bAtMax || idleManager->Currency() < dCost) return;
    // One purchase per frame: a second tap in the same frame sees a price it has not paid yet.
    if (lastPressFrame_ == Engine::Time::frameCount()) return;
    // Noted before the purchase is tried, so an attempt that is refused further down also uses up
    // this frame.
    lastPressFrame_ = Engine::Time::frameCount();

    if (const Engine::Ref<PoolManager> pools = PoolManager::poolManager(); pools && Confetti) {
        // The confetti starts at the mouse position unless a finger is down, in which case the
        // first touch replaces it.
        Engine::Vector3 at = Engine::Input::mousePosition();
        if (Engine::Input::touchCount() > 0) {
            const Engine::Vector2 touch = Engine::Input::GetTouch(0).position;
            at = Engine::Vector3(touch.x, touch.y, 0.0f);
        }
        pools->ReuseObject(Confetti, at.x, at.y, 0.0f, 0.0f, 0.0f);
    }

    try {
        const std::int32_t world = idleManager->World();
        const std::int32_t zone = idleManager->Zone();
        if (bUnlocked) {
            // The economy's own price and maximum decide, not the cached price.
            const bool sells = bPlaneButton ? idleManager->CanUpgrade(Kind(), world, zone, 0, iPlane) : idleManager->CanUpgrade(Kind(), world, zone, iCountry);
            if (!sells) return;
            if (bPlaneButton) idleManager->Upgrade(Kind(), world, zone, 0, iPlane);
            else idleManager->Upgrade(Kind(), world, zone, iCountry);
            iLevel = ReadLevel();
            // The new level is tested first, because only a row below the maximum has a next price
            // to show.
            if (!CheckForMax(iLevel, Kind())) {
                WriteSubtitle();
                WriteValueText();
                dCost = UpgradePrice();
                WritePrice();
            }
        } else {
            if (!CanUnlock()) return;
            // Asked afresh, since dCost may date from an earlier refresh and the charge must match
            // the current price.
            const double price = UnlockPrice();
            if (idleManager->Currency() < price) return;
            // The unlock is charged right here: a balance of 1000 and a price of 300 leave 700.
            idleManager->SetCurrency(idleManager->Currency() - price);
            bUnlocked = true;
            Unlock();
            if (bPlaneButton) iSeats = iBaseSeats + idleManager->GetHardCurrencyOffset(IdleUpgrade::ProcessingCapacity1);
            iLevel = ReadLevel();
            WriteSubtitle();
            WriteValueText();
            // The row now sells levels, so dCost moves from the unlock price to the first upgrade
            // price.
            dCost = UpgradePrice();
            WritePrice();
            SetButtonShown(UnlockButton, false);
            if (UnlockImage) UnlockImage->SetColor(DisabledColor);
            SetButtonShown(PurchaseButton, true);
            // Runs after the price and buttons are set, because for a row already at its maximum
            // it has to replace that price and switch the purchase button off.
            CheckForMax(iLevel, Kind());
        }
        LogUpgrade();
        // Both balance and price have just changed, so the colours and buttons are judged anew; a
        // maxed row is skipped.
        CheckIfCanAfford();
    } catch (const Engine::Exception& refusal) {
        // An engine exception ends here as a warning and does not travel on into the code that
        // reported the press.
        Warn(std::string("Purchase refused: ") + refusal.what(), this);
    }
}

void CS_Button::SetValueText(std::int32_t value) {
    (void)value;
    if (!idleManager) return;
    if (Subtitle) Subtitle->SetText(MoneyText(idleManager->GetProductValue(0, 0)));
    if (ValueText) ValueText->SetText(idleManager->GetPrefix(IdleUpgrade::Product, ""));
}

} // namespace Game
