#pragma once
// One cell of the gem menu: a hard-currency item's title, description, level, current effect and
// the gem price of its next level, with the button that buys it.
//
// The effect reads as a percentage for a multiplier item and as a whole number for an item whose
// first target is a capacity kind (an offset). The progress slider is level / (levels - 1), 1 for an
// item of one level; the item is maxed once its last level is bought (level + 1 >= levels).
//
// A press buys only when the cell shows the item affordable and the economy's own price and level
// still allow it; a refusal is logged and ends the press.
//
// Ownership: the HardCurrencyHasChanged and HardCurrencyItemHasChangedLevel subscriptions are made
// by Initialise and removed when the cell is destroyed.

#include <cstdint>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/math/Colour.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/ui/controls/ColorBlock.h"
#include "template/idle/economy/IdleEnumerations.h"

namespace Engine {
class ParticleSystem;
}
namespace Engine::UI {
class Button;
class Image;
class Slider;
class Sprite;
class Text;
} // namespace Engine::UI
namespace Template {
class MetaDataStorageIdleHardCurrencyItem;
}

namespace Game {

class CS_HCManager;
class IdleGameManager;

/// A gem menu cell (see the top of this header).
class CS_HCCell : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_HCCell, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_HCCell>& builder);

public:
    Engine::Ref<Engine::UI::Text> LevelNumber;
    Engine::Ref<Engine::UI::Text> Percentage;
    Engine::Ref<Engine::UI::Slider> slider;
    Engine::Ref<Engine::UI::Text> Title;
    Engine::Ref<Engine::UI::Text> Description;
    Engine::Ref<Engine::UI::Image> CentreImage;
    Engine::Ref<Engine::UI::Button> button;
    Engine::Ref<Engine::UI::Text> UpgradeText;
    Engine::Ref<Engine::UI::Text> ValueText;
    Engine::Ref<Engine::UI::Text> MaxedText;
    Engine::Ref<Engine::ParticleSystem> ConfettiCollect;
    Engine::Ref<Engine::UI::Image> BackgroundImage;
    Engine::Colour CantAffordForeground = Engine::Colour::grey();
    Engine::Colour CantAffordBackground = Engine::Colour::grey();
    /// BackgroundImage's colour at set-up.
    Engine::Colour CanAffordBackground = Engine::Colour::white();
    Engine::UI::ColorBlock disabledBlock;
    Engine::UI::ColorBlock enabledBlock;
    Engine::Ref<IdleGameManager> idleManager;
    Template::IdleUpgrade Upgrade1 = Template::IdleUpgrade::InputRate;
    Template::IdleModifier Modifier1{};
    bool bIsMultiplier = true;
    /// The item's number of levels.
    std::int32_t iNumOfUpgrades = 0;
    std::string sIdentifier;
    /// Gem price of the next level.
    double dCost = 0.0;
    bool bCanAfford = false;
    bool bHasUpgrade = false;
    bool bHasModifier = false;
    Engine::Ref<CS_HCManager> HCManager;
    bool bAtMax = false;
    std::string sGem;
    std::string sMax;
    Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem> itemInfo;

    void Initialise(const Engine::Ref<IdleGameManager>& a_idle, const Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem>& a_item,
                    const Engine::Ref<CS_HCManager>& a_manager);
    void UpdateInfo();
    /// The maxed look once the last level is bought; answers whether it applies.
    bool CheckForMax(std::int32_t a_iLevel);
    void CheckIfCanAfford(double currentHC);
    void CheckIfMultiplier();
    void SetGemString(const std::string& s) { sGem = s; }
    void SetImage(const Engine::Ref<Engine::UI::Sprite>& sprite);
    /// Bound to the cell's button (see the top of this header).
    void Upgrade();
    /// The effect text of the item's current level (see the top of this header).
    std::string EffectText() const;
    /// The slider's value for a bought level.
    float Progress(std::int32_t level) const;

protected:
    void DestructionStep() override;

private:
    void Unsubscribe();
    void OnHardCurrencyHasChanged(double previous, double current);
    void OnHardCurrencyItemHasChangedLevel(Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem> item, std::int32_t level);

    Engine::Ref<IdleGameManager> subscribed_;
};

} // namespace Game
