// filled by the display work
#include "template/idle/menus/MainMenuPanel.h"

namespace Template {

using MenuPanel = IdleTemplateGameManager::MainMenuPanel;

void MenuPanel::UpdateLevelUp(std::int32_t, std::int32_t) {}
void MenuPanel::UpdateCurrencyPrefix(std::int32_t) {}
void MenuPanel::UpdateProductValue() {}
void MenuPanel::OnCurrencyChange(double, double) {}
void MenuPanel::OnHardCurrencyChange(double, double) {}
void MenuPanel::OnLevelUp(std::int32_t) {}
void MenuPanel::OnBoost(BoostType) {}
void MenuPanel::OnBoostEnded(BoostType) {}
void MenuPanel::OnProcessProduct(std::int32_t, double, Engine::Value) {}
void MenuPanel::OnProcessGem(std::int32_t, double, Engine::Value) {}

} // namespace Template
