#pragma once
// The level-based flavour's store manager of the game. This game runs the idle flavour, so nothing
// creates it: it has no products, and every per-class setting refuses with a not-implemented error.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "template/level/TemplateStoreManager.h"

namespace Game {

/// The level-based store manager of the game (see the top of this header).
class GameStoreManager : public Template::TemplateStoreManager {
    ENGINE_COMPONENT(GameStoreManager, Template::TemplateStoreManager)

public:
    GameStoreManager() = default;

    std::int32_t GetProductClassCost(ProductClass productClass) const override;
    std::string GetProductClassTitle(ProductClass productClass) const override;
    std::string GetProductClassSubtitle(ProductClass productClass) const override;
    std::string CombinedMenuSubtitle() const override;
    std::string GetProductClassMenuSubtitle(ProductClass productClass) const override;
    bool IsProductClassAvailable(ProductClass productClass) const override;
    bool UseCombinedButtonForProductClass(ProductClass productClass) const override;
    SelectMode GetProductClassSelectMode(ProductClass productClass) const override;
    PageMode GetProductClassPageMode(ProductClass productClass) const override;
    Engine::Ref<Engine::SceneObjectTemplate> GetPurchaseEffectObject(ProductClass productClass) const override;
    bool ShowPurchaseEffect(ProductClass productClass) const override;
    std::int32_t DefaultCurrency() const override;
    std::int32_t RewardCurrency() const override;
    /// No products: null.
    std::shared_ptr<std::vector<ProductPointer>> Activate() override { return nullptr; }
};

} // namespace Game
