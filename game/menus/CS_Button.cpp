#include "game/menus/CS_Button.h"

#include "engine/lang/Registry.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Text.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"

namespace Game {

void CS_Button::Reflect(Engine::TypeBuilder<CS_Button>& builder) {
    builder.Field("NameText", &CS_Button::NameText);
    builder.Field("Flag", &CS_Button::Flag);
}

void CS_Button::SetName(const std::string& a_sName, const std::string& a_sReference) {
    sName = a_sName;
    sReferenceName = a_sReference;
    if (NameText) NameText->SetText(a_sName);
}

void CS_Button::SetImage(const Engine::Ref<Engine::UI::Sprite>& sprite) {
    if (Flag) Flag->SetSprite(sprite);
}

void CS_Button::SetButtonData(std::int32_t index, double unlockLevel) {
    iIndex = index;
    dUnlockLevel = unlockLevel;
}

void CS_Button::SetButtonData(std::int32_t index, double unlockLevel, std::int32_t plane) {
    SetButtonData(index, unlockLevel);
    iPlane = plane;
}

bool CS_Button::CanUnlock() const {
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    const Engine::Ref<IdleGameManager> economy = director ? director->GetIdleManager() : Engine::Ref<IdleGameManager>();
    return economy && economy->Level() + 1 >= dUnlockLevel;
}

} // namespace Game
