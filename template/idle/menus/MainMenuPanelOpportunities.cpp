// filled by the opportunities work
#include "template/idle/menus/MainMenuPanel.h"

namespace Template {

using MenuPanel = IdleTemplateGameManager::MainMenuPanel;

void MenuPanel::OnMultiplierOpportunityPressed() {}
void MenuPanel::OnBoostOpportunityPressed() {}
void MenuPanel::OnRewardOpportunityPressed() {}
void MenuPanel::ShowMultiplierTimer() {}
void MenuPanel::OnReward(RewardType, DeferredChangePointer) {}
void MenuPanel::OnOpportunityOffer(OpportunityRef) {}
void MenuPanel::OnOpportunityOfferRevoked(OpportunityRef) {}
void MenuPanel::OnOpportunityOfferActivated(OpportunityRef) {}
void MenuPanel::OnOpportunityComplete(OpportunityRef) {}
void MenuPanel::OnOpportunityProgress(OpportunityRef, float, float) {}

} // namespace Template
