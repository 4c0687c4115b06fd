#pragma once
// The level-based flavour's cosmetic store: one integer soft currency spent on products of four
// classes. A class has either one price for all its products (bought as a random unlock of one of
// its remaining products) or a price per product (a class cost of IndividualCost). Purchases and
// selections live in the save game, one key per product. The game supplies the products (Activate)
// and every per-class setting through the abstract operations.
//
// Caches: the product list and the product map are built on first use and kept, except while the
// game's list is not ready: then nothing is kept and the next read asks again. The count of
// remaining products per class is dropped by every purchase.
//
// A purchase checks everything before it changes anything, so a refused one leaves currency and
// flags as they were. An accepted one spends the price and marks the product purchased, saves once,
// and only then tells listeners and analytics: whoever hears of the spend sees the product bought.

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/managers/Manager.h"
#include "framework/core/notifications/BaseNotification.h"

namespace Engine {
class SceneObjectTemplate;
}
namespace Engine::UI {
class Sprite;
}
namespace Kestrune {
class DebugManager;
class SaveGameManager;
} // namespace Kestrune

namespace Template {

class BaseTemplateInitialiser;
class TemplateAnalyticsManager;

/// The level-based flavour's soft-currency store (see the top of this header).
class TemplateStoreManager : public Kestrune::Manager {
    ENGINE_COMPONENT(TemplateStoreManager, Kestrune::Manager)

public:
    enum class ProductClass { Basic = 0, Premium = 1, Special = 2, Environment = 3 };
    enum class SelectMode { None = 0, Single = 1, Multiple = 2 };
    /// Products per store page.
    enum class PageMode { Nine = 0, Four = 1 };
    /// Every class, in the numeric order every walk over the classes takes.
    static constexpr std::array<ProductClass, 4> ProductClasses{ProductClass::Basic, ProductClass::Premium, ProductClass::Special,
                                                                ProductClass::Environment};

    static inline const std::string Key = "StoreManager";
    static inline const std::string CurrencyKey = "StoreManager_Currency";
    static inline const std::string PurchasedKeyPrefix = "StoreManager_Purchased_";
    static inline const std::string SelectedKeyPrefix = "StoreManager_Selected_";
    /// A class cost of this value: every product of the class has its own price.
    static constexpr std::int32_t IndividualCost = 0;
    /// What the debug switch adds to the currency.
    static constexpr std::int32_t DebugCurrencyAmount = 10000;

    /// One product of the store. Made by the game in Activate; its flags live in the save game.
    class Product {
    public:
        /// With `prePurchased` the product is stored (and saved) as purchased at once.
        Product(Engine::Ref<TemplateStoreManager> manager, std::string id, std::string name, Engine::Ref<Engine::UI::Sprite> icon,
                Engine::Ref<Engine::UI::Sprite> previewIcon, ProductClass productClass, bool prePurchased, std::int32_t purchaseCost);

        const Engine::Ref<TemplateStoreManager> Manager;
        /// Unique among the store's products; the save keys end with it.
        const std::string Id;
        /// The display text's localisation key.
        const std::string Name;
        const Engine::Ref<Engine::UI::Sprite> Icon;
        /// Shown while not purchased; may be empty.
        const Engine::Ref<Engine::UI::Sprite> PreviewIcon;
        const ProductClass Class;
        /// The price when the class has individual prices.
        const std::int32_t IndividualCost;

        bool Purchased() const;
        /// True stores and saves; false: InvalidOperationException "Cannot unpurchase products".
        void SetPurchased(bool value);
        /// False whenever the class is not selectable.
        bool Selected() const;
        /// Saves in every case; true is kept only for a selectable class, and in a Single class
        /// clears the class's other selections.
        void SetSelected(bool value);
        /// The class's select mode is not None.
        bool Selectable() const;
        /// The class is available.
        bool Available() const;
        /// The currency covers the product's price (its own, or its class's).
        bool Affordable() const;
        /// Spends the price and marks the product purchased. InvalidOperationException, with nothing
        /// changed: "Already purchased", "Product is not available", "Cannot afford product".
        void Purchase();

    private:
        friend class TemplateStoreManager;

        std::string PurchasedKey() const { return PurchasedKeyPrefix + Id; }
        std::string SelectedKey() const { return SelectedKeyPrefix + Id; }
        TemplateStoreManager& Store() const;
    };

    using ProductPointer = std::shared_ptr<Product>;
    using ProductListPointer = std::shared_ptr<const std::vector<ProductPointer>>;
    /// Class -> its products in list order.
    using ProductMapType = std::map<ProductClass, std::vector<ProductPointer>>;
    /// Class -> the number of its products not purchased.
    using ProductCountMap = std::map<ProductClass, std::int32_t>;

    /// The currency changed (after the change was saved).
    class CurrencyChangeNotification : public Kestrune::NotificationManagement::BaseNotification {
        ENGINE_REFLECTED(CurrencyChangeNotification, Kestrune::NotificationManagement::BaseNotification)

    public:
        CurrencyChangeNotification(Engine::Ref<TemplateStoreManager> manager, std::int32_t from, std::int32_t to)
            : Manager(std::move(manager)), From(from), To(to) {}

        Engine::Ref<TemplateStoreManager> Manager;
        std::int32_t From = 0;
        std::int32_t To = 0;
    };

    // ---- What the game supplies, in slot order ----
    virtual std::int32_t GetProductClassCost(ProductClass productClass) const = 0;
    /// Localisation keys, as are the subtitles.
    virtual std::string GetProductClassTitle(ProductClass productClass) const = 0;
    virtual std::string GetProductClassSubtitle(ProductClass productClass) const = 0;
    virtual std::string CombinedMenuSubtitle() const = 0;
    virtual std::string GetProductClassMenuSubtitle(ProductClass productClass) const = 0;
    virtual bool IsProductClassAvailable(ProductClass productClass) const = 0;
    /// The class is reached through the main menu's combined store button.
    virtual bool UseCombinedButtonForProductClass(ProductClass productClass) const = 0;
    virtual SelectMode GetProductClassSelectMode(ProductClass productClass) const = 0;
    virtual PageMode GetProductClassPageMode(ProductClass productClass) const = 0;
    /// The object template shown after a purchase.
    virtual Engine::Ref<Engine::SceneObjectTemplate> GetPurchaseEffectObject(ProductClass productClass) const = 0;
    virtual bool ShowPurchaseEffect(ProductClass productClass) const = 0;
    virtual std::int32_t DefaultCurrency() const = 0;
    /// What a rewarded advert earns.
    virtual std::int32_t RewardCurrency() const = 0;
    /// The products, or null while they are not ready.
    virtual std::shared_ptr<std::vector<ProductPointer>> Activate() = 0;

    // ---- Currency ----
    /// The saved currency (default DefaultCurrency()).
    std::int32_t Currency() const;
    /// On a change: stores and saves it, then CurrencyChangeNotification(old, new).
    void SetCurrency(std::int32_t value);
    /// Currency + amount, held within the 32-bit range.
    void AwardCurrency(std::int32_t amount);
    /// Debug switch: assigning any value adds DebugCurrencyAmount.
    template <typename T>
    void SetDebugAddCurrency(const T&) {
        AwardCurrency(DebugCurrencyAmount);
    }

    // ---- Products ----
    /// The game's products whose class is available, in the game's order; null while not ready.
    /// InvalidOperationException "Product id is used twice: " + id (nothing kept).
    ProductListPointer ProductList();
    /// An entry for every class; every list empty while the product list is not ready.
    const ProductMapType& ProductMap();
    /// For every class with products, the number not purchased.
    ProductCountMap ProductsRemainingMap();
    /// The product list is there and not empty.
    bool Available();

    // ---- Per class ----
    bool HasProductsOfClass(ProductClass productClass);
    bool ProductClassHasIndividualCost(ProductClass productClass) const;
    bool IsProductClassAffordable(ProductClass productClass) const;
    /// It has products and its own button (not the combined one).
    bool ShowProductClass(ProductClass productClass);
    /// `action` for every class with products that uses the combined button.
    void ForEachCombined(const Engine::Action<ProductClass>& action);
    bool ShowCombined();
    /// Of the combined classes, the costliest the currency covers, else the costliest; ties keep the
    /// earlier class and classes with individual prices never count. None when no class counts.
    std::optional<ProductClass> CombinedProductClass();
    /// With a class cost: min(Currency / cost, remaining), KeyNotFoundException for a class without
    /// products; with individual prices: the products not purchased that the currency covers.
    std::int32_t GetAffordableProductCount(ProductClass productClass);
    /// The class's products not purchased, in list order.
    std::vector<ProductPointer> GetRemainingProducts(ProductClass productClass);
    /// The random unlock of a class with a class cost: buys one of its remaining products, drawn
    /// uniformly, and answers it. InvalidOperationException "No products remaining: " + class, or
    /// "Product class: " + class + ": has individual prices", or a refusal of Purchase; nothing is
    /// drawn or changed then.
    ProductPointer PurchaseRandomProduct(ProductClass productClass);
    /// A uniform integer in [minimum, maximum); ArgumentOutOfRangeException for an empty range.
    std::int32_t RandomRange(std::int32_t minimum, std::int32_t maximum);
    /// Makes the draws repeatable.
    void SeedRandom(std::uint32_t seed) { random.seed(seed); }

    // ---- Selection ----
    /// Single mode: the first selected product of the class, or null. ArgumentException in any other mode.
    ProductPointer GetSelectedProduct(ProductClass productClass);
    /// The class's selected products in list order. ArgumentException for None.
    std::vector<ProductPointer> GetSelectedProducts(ProductClass productClass);
    /// Nothing of the class selected: selects its first purchased product, if any.
    void EnsureSelection(ProductClass productClass);

    // ---- Accessors ----
    /// The initialiser as the template's initialiser; empty for another kind.
    Engine::Ref<BaseTemplateInitialiser> TemplateInitialiser() const;
    Engine::Ref<TemplateAnalyticsManager> AnalyticsManager() const;
    Engine::Ref<Kestrune::SaveGameManager> SaveGameManager() const;
    Engine::Ref<Kestrune::DebugManager> DebugManager() const { return debugManager; }

    /// The class's name ("Basic", ...), as analytics and messages write it.
    static std::string ProductClassName(ProductClass productClass);

protected:
    using Kestrune::Manager::OnActivate;

    TemplateStoreManager();

    /// The base step, then the debug manager.
    void OnInitialise() override;
    /// Drops the debug manager, then the base step.
    void OnShutdown() override;

private:
    /// The selection pass once the list is built: every available Single class with a class cost
    /// gets a selection.
    void OnActivate();
    /// Spends the price, marks the product, saves once, then notifies and logs.
    void OnPurchase(Product& product);
    /// In a Single class the other selected products are deselected.
    void OnProductSelected(const Product& product);
    /// The save game; InvalidOperationException when the manager has none.
    Kestrune::SaveGameManager& Save() const;
    /// Stores the currency; true when it changed.
    bool StoreCurrency(std::int32_t from, std::int32_t to);

    Engine::Ref<Kestrune::DebugManager> debugManager;
    ProductListPointer cachedProductList;
    std::optional<ProductMapType> cachedProductMap;
    std::optional<ProductCountMap> cachedProductsRemainingMap;
    /// What ProductMap answers while the list is not ready.
    ProductMapType emptyProductMap;
    std::mt19937 random;
};

/// A store visit changed something (raised by the game manager).
class NotificationStoreChange : public Kestrune::NotificationManagement::BaseNotification {
    ENGINE_REFLECTED(NotificationStoreChange, Kestrune::NotificationManagement::BaseNotification)

public:
    NotificationStoreChange() = default;
};

} // namespace Template
