#pragma once
// A destination or plane button as the menu controller drives it: named, pictured, given its data
// index and unlock level, asked whether it is bought, at its top level or within the player's reach,
// and refreshed. Its price, purchase and saved state are not part of this class yet: a button starts
// and stays locked.

#include <cstdint>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine::UI {
class Sprite;
class Image;
class Text;
} // namespace Engine::UI

namespace Game {

class IdleGameManager;

/// A destination or plane button (see the top of this header).
class CS_Button : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_Button, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_Button>& builder);

public:
    Engine::Ref<Engine::UI::Text> NameText;
    Engine::Ref<Engine::UI::Image> Flag;
    std::string sName;
    std::string sReferenceName;
    std::int32_t iIndex = 0;
    double dUnlockLevel = 0.0;
    std::int32_t iPlane = -1;
    std::int32_t iSeats = 0;
    bool bIsPlane = false;
    bool bUnlocked = false;
    bool bAtMax = false;

    void SetName(const std::string& a_sName, const std::string& a_sReference);
    void SetName(const std::string& a_sName) { SetName(a_sName, a_sName); }
    void SetImage(const Engine::Ref<Engine::UI::Sprite>& sprite);
    void SetButtonData(std::int32_t index, double unlockLevel);
    void SetButtonData(std::int32_t index, double unlockLevel, std::int32_t plane);
    void SetAsPlaneButton() { bIsPlane = true; }
    void SetSeats(std::int32_t seats) { iSeats = seats; }
    void ResetUnlock() { bUnlocked = false; bAtMax = false; }
    bool IsUnlocked() const { return bUnlocked; }
    bool AtMax() const { return bAtMax; }
    /// The player's level (shown 1-based) has reached the unlock level.
    bool CanUnlock() const;
    void UpdateInfo() {}
    void CheckIfCanAfford() {}
};

} // namespace Game
