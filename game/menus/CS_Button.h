#pragma once
// One row of the destinations menu or of the planes menu. A destination row buys its destination
// once, then upgrades its ticket value (Product of that country); a plane row buys its plane once,
// then upgrades its seats (ProcessingCapacity1 of that plane).
//
// States: locked (overlay with the level it needs) -> unlockable (unlock button with the unlock
// price) -> bought (upgrade button with the upgrade price; saved per world under "CountryButton" or
// "PlaneButton" + index + "world" + world) -> maxed (maxed text, greyed).
//
// A press gives a heavy haptic pulse and then buys at most once per frame, and only what the economy
// itself would sell: an upgrade when the economy's CanUpgrade says so (its own price), an unlock only
// for a row that is not bought, whose level is reached and whose unlock price the balance covers. An
// economy refusal is logged and ends the press. The maxed look is given only to a bought row, so a
// row is never bought for free by its set-up.
//
// Economy events reach the rows through the menu controller (UpdateValue after a level-up,
// CheckIfCanAfford after a currency change): a row lives in a menu that may never have been shown,
// so it could not be relied on to remove a subscription of its own.

#include <cstdint>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/math/Colour.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "template/idle/economy/IdleEnumerations.h"

namespace Engine {
class Object;
class SceneObject;
} // namespace Engine
namespace Engine::UI {
class Button;
class HorizontalLayoutGroup;
class Image;
class RectTransform;
class Sprite;
class Text;
} // namespace Engine::UI

namespace Game {

class IdleGameManager;

/// A destination or plane row (see the top of this header).
class CS_Button : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_Button, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_Button>& builder);

public:
    /// Confetti copies pooled per template.
    static constexpr std::int32_t ConfettiPoolSize = 3;

    // ---- Fields, in declaration order ----
    Engine::Ref<Engine::UI::Text> NameText;
    Engine::Ref<Engine::UI::Text> ValueText;
    Engine::Ref<Engine::UI::Text> PriceText;
    Engine::Ref<Engine::UI::Image> Flag;
    Engine::Ref<Engine::UI::Button> PurchaseButton;
    Engine::Ref<Engine::UI::Button> UnlockButton;
    Engine::Ref<Engine::UI::Image> Center;
    Engine::Colour DisabledColor = Engine::Colour::grey();
    Engine::Colour EnabledColor = Engine::Colour::white();
    Engine::Ref<Engine::SceneObject> LockedImage;
    Engine::Ref<Engine::Object> Confetti;
    Engine::Ref<Engine::UI::Text> Subtitle;
    Engine::Ref<Engine::SceneObject> Panel;
    /// Unlock price while not bought, upgrade price once bought.
    double dCost = 0.0;
    /// The player level (0-based) from which the row can be bought.
    double dUnlockLevel = 0.0;
    bool bPlaneButton = false;
    std::int32_t iCountry = 0;
    std::int32_t iPlane = 0;
    bool bUnlocked = false;
    /// The plane's base seats plus the gem seat offset.
    std::int32_t iSeats = 0;
    bool bAtMax = false;
    std::int32_t iLevel = 0;
    /// The untranslated name the economy knows the row by.
    std::string sRef;
    std::string sMax;
    Engine::Ref<IdleGameManager> idleManager;
    Engine::Ref<Engine::UI::RectTransform> flagRect;
    Engine::Ref<Engine::UI::HorizontalLayoutGroup> flagLayout;
    Engine::Ref<Engine::UI::Image> UnlockImage;
    Engine::Ref<Engine::UI::Text> UnlockText;
    bool bInitialised = false;
    std::int32_t iBaseSeats = 0;

    /// The save key of a destination or plane row: "CountryButton" or "PlaneButton" + index +
    /// "world" + world.
    static std::string SaveKey(bool plane, std::int32_t index, std::int32_t world);

    void SetName(const std::string& a_sName);
    void SetName(const std::string& a_sName, const std::string& a_sRef);
    void SetImage(const Engine::Ref<Engine::UI::Sprite>& sprite);
    /// Greys and shrinks the picture into a square plane picture.
    void SetAsPlaneButton();
    void SetSeats(std::int32_t a_iSeats);
    void SetButtonData(std::int32_t a_iCountry, double a_iUnlockLevel);
    void SetButtonData(std::int32_t a_iCountry, double a_iUnlockLevel, std::int32_t a_iPlane);
    /// The player's level has reached the unlock level.
    bool CanUnlock() const;
    double GetUnlockLevel() const { return dUnlockLevel; }
    bool AtMax() const { return bAtMax; }
    bool Unlocked() const { return bUnlocked; }
    void ResetUnlock() { bUnlocked = false; }
    /// The maxed look when the level has reached the kind's maximum; answers whether it applies.
    /// Only for a bought row (see the top of this header).
    bool CheckForMax(std::int32_t a_iLevel, Template::IdleUpgrade a_upgrade);
    /// Records the row as bought with the economy and saves its key.
    void Unlock();
    void CheckIfCanAfford();
    /// After a level-up: a locked row whose level is now reached offers its unlock.
    void UpdateValue();
    /// After a gem item changed prices or seats.
    void UpdateInfo();
    /// Bound to both buttons of the row.
    void ButtonPressed();
    /// Writes the first destination's value into the texts; for a scene binding.
    void SetValueText(std::int32_t value);

private:
    /// The set-up both SetButtonData forms share.
    void SetUpRow(double a_iUnlockLevel);
    Template::IdleUpgrade Kind() const;
    /// The economy's level of the row's upgrade.
    std::int32_t ReadLevel() const;
    double UpgradePrice() const;
    double UnlockPrice() const;
    /// Destination: "$" + the product value; plane: the seat count, also written to the plane.
    void WriteSubtitle();
    void WriteValueText();
    void WritePrice();
    void ShowUnlockOffer();
    void LogUpgrade();
    void FindUnlockParts();
    void SetUpPool();
    static void SetShown(const Engine::Ref<Engine::SceneObject>& object, bool shown);

    std::int32_t lastPressFrame_ = -1;
};

} // namespace Game
