// filled by the worlds work
#include "template/idle/menus/MainMenuPanel.h"

namespace Template {

using MenuPanel = IdleTemplateGameManager::MainMenuPanel;

void MenuPanel::AddWorldButton(std::int32_t) {}
void MenuPanel::AddZoneButton(std::int32_t) {}
void MenuPanel::UpdateWorldButtons() {}
void MenuPanel::UpdateZoneButtons() {}
bool MenuPanel::CancelWorldsButtonBounce() const { return cancelWorldsButtonBounce; }
void MenuPanel::SetCancelWorldsButtonBounce(bool value) { cancelWorldsButtonBounce = value; }
bool MenuPanel::CancelZonesButtonBounce() const { return cancelZonesButtonBounce; }
void MenuPanel::SetCancelZonesButtonBounce(bool value) { cancelZonesButtonBounce = value; }
void MenuPanel::OnWorldChanged(std::int32_t, std::int32_t) {}
void MenuPanel::OnZoneUnlocked(std::int32_t) {}
void MenuPanel::OnZoneChanged(std::int32_t, std::int32_t) {}

} // namespace Template
