/*
 * Throws NotImplementedException, without a message, for the per-class questions, the combined
 * menu subtitle and both currency amounts. The product class is left unnamed because it is not
 * looked at: the outcome is the same for each class. Activate, defined in the header, is the one
 * override that returns normally.
 */
#include "game/scaffolds/GameStoreManager.h"

#include "engine/lang/Exception.h"
#include "engine/scene/SceneObjectTemplate.h"

namespace Game {

std::int32_t GameStoreManager::GetProductClassCost(ProductClass) const { throw Engine::NotImplementedException(); }
std::string GameStoreManager::GetProductClassTitle(ProductClass) const { throw Engine::NotImplementedException(); }
std::string GameStoreManager::GetProductClassSubtitle(ProductClass) const { throw Engine::NotImplementedException(); }
std::string GameStoreManager::CombinedMenuSubtitle() const { throw Engine::NotImplementedException(); }
std::string GameStoreManager::GetProductClassMenuSubtitle(ProductClass) const { throw Engine::NotImplementedException(); }
// Throws instead of returning false, which a caller could not tell from a product class that is
// merely unavailable.
bool GameStoreManager::IsProductClassAvailable(ProductClass) const { throw Engine::NotImplementedException(); }
bool GameStoreManager::UseCombinedButtonForProductClass(ProductClass) const { throw Engine::NotImplementedException(); }
GameStoreManager::SelectMode GameStoreManager::GetProductClassSelectMode(ProductClass) const { throw Engine::NotImplementedException(); }
GameStoreManager::PageMode GameStoreManager::GetProductClassPageMode(ProductClass) const { throw Engine::NotImplementedException(); }
Engine::Ref<Engine::SceneObjectTemplate> GameStoreManager::GetPurchaseEffectObject(ProductClass) const {
    throw Engine::NotImplementedException();
}
bool GameStoreManager::ShowPurchaseEffect(ProductClass) const { throw Engine::NotImplementedException(); }
// The currency amounts throw as well, so neither can be mistaken for a real amount of zero.
std::int32_t GameStoreManager::DefaultCurrency() const { throw Engine::NotImplementedException(); }
std::int32_t GameStoreManager::RewardCurrency() const { throw Engine::NotImplementedException(); }

} // namespace Game
