/*
 * Runs a store of products grouped in classes, with the balance, purchases and selections kept in
 * the save game and not in the product objects. ProductList() takes the products from Activate(),
 * checks and filters them and caches the result; the class map is derived from it, and so are the
 * remaining counts, which are cached until the next purchase. Product::Purchase() checks the
 * conditions and hands over to OnPurchase(), which charges, marks the product and saves before it
 * notifies listeners and analytics. A class either has one price for its products or lets each
 * carry its own.
 */
#include "template/level/TemplateStoreManager.h"

#include <algorithm>
#include <limits>
#include <set>

#include "engine/lang/Exception.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/services/debug/DebugManager.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "template/idle/BaseTemplateInitialiser.h"

namespace Template {

namespace {

using ProductClass = TemplateStoreManager::ProductClass;
using SelectMode = TemplateStoreManager::SelectMode;

std::string SelectModeName(SelectMode mode) {
    switch (mode) {
    case SelectMode::None: return "None";
    case SelectMode::Single: return "Single";
    case SelectMode::Multiple: return "Multiple";
    }
    return std::to_string(static_cast<int>(mode));
}

/// a + b held within the 32-bit range: a huge award or price must not wrap the balance around.
std::int32_t SaturatedSum(std::int32_t a, std::int64_t b) {
    // Adding in 64 bits keeps the exact sum before the clamp: 2147483000 + 1000 gives 2147484000,
    // which is stored as 2147483647.
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    return static_cast<std::int32_t>(
        std::clamp<std::int64_t>(sum, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

} // namespace

std::string TemplateStoreManager::ProductClassName(ProductClass productClass) {
    switch (productClass) {
    case ProductClass::Basic: return "Basic";
    case ProductClass::Premium: return "Premium";
    case ProductClass::Special: return "Special";
    case ProductClass::Environment: return "Environment";
    }
    return std::to_string(static_cast<int>(productClass));
}

// ---- Product ----

TemplateStoreManager::Product::Product(Engine::Ref<TemplateStoreManager> manager, std::string id, std::string name,
                                       Engine::Ref<Engine::UI::Sprite> icon, Engine::Ref<Engine::UI::Sprite> previewIcon,
                                       ProductClass productClass, bool prePurchased, std::int32_t purchaseCost)
    : Manager(std::move(manager)), Id(std::move(id)), Name(std::move(name)), Icon(std::move(icon)), PreviewIcon(std::move(previewIcon)),
      Class(productClass), IndividualCost(purchaseCost) {
    // The member is tested because the parameter has been moved from. The check comes before
    // SetPurchased(), which reaches the save through Manager. With prePurchased false the saved
    // flag is left alone, so a product built again keeps an earlier purchase.
    if (!Manager) throw Engine::ArgumentNullException("manager");
    if (prePurchased) SetPurchased(true);
}

TemplateStoreManager& TemplateStoreManager::Product::Store() const { return *Manager; }

bool TemplateStoreManager::Product::Purchased() const { return Store().Save().GetBoolean(PurchasedKey(), false); }

void TemplateStoreManager::Product::SetPurchased(bool value) {
    if (!value) throw Engine::InvalidOperationException("Cannot unpurchase products");
    Kestrune::SaveGameManager& save = Store().Save();
    save.SetBoolean(PurchasedKey(), true);
    save.Save();
}

bool TemplateStoreManager::Product::Selectable() const { return Store().GetProductClassSelectMode(Class) != SelectMode::None; }

// The mode is checked first, so a flag saved while the class was selectable has no effect once its
// mode is None.
bool TemplateStoreManager::Product::Selected() const { return Selectable() && Store().Save().GetBoolean(SelectedKey(), false); }

void TemplateStoreManager::Product::SetSelected(bool value) {
    TemplateStoreManager& store = Store();
    Kestrune::SaveGameManager& save = store.Save();
    // Deselecting works in any mode, while selecting in a class with mode None is silently
    // ignored. In a Single class OnProductSelected() clears the other products through this first
    // branch, which does not call it again, so the recursion ends there.
    if (!value) {
        save.SetBoolean(SelectedKey(), false);
    } else if (Selectable()) {
        save.SetBoolean(SelectedKey(), true);
        store.OnProductSelected(*this);
    }
    save.Save();
}

bool TemplateStoreManager::Product::Available() const { return Store().IsProductClassAvailable(Class); }

bool TemplateStoreManager::Product::Affordable() const {
    const TemplateStoreManager& store = Store();
    // Here IndividualCost is this product's own price; in the manager's methods the same name is
    // the marker that GetProductClassCost() returns when the products carry their own prices. The
    // marker must not be compared with the balance as if it were a price.
    if (store.ProductClassHasIndividualCost(Class)) return store.Currency() >= IndividualCost;
    return store.IsProductClassAffordable(Class);
}

void TemplateStoreManager::Product::Purchase() {
    // All three checks come before OnPurchase(), which charges and marks the product without
    // checking anything again.
    if (Purchased()) throw Engine::InvalidOperationException("Already purchased");
    if (!Available()) throw Engine::InvalidOperationException("Product is not available");
    if (!Affordable()) throw Engine::InvalidOperationException("Cannot afford product");
    Store().OnPurchase(*this);
}

// ---- Manager ----

TemplateStoreManager::TemplateStoreManager() : random(std::random_device{}()) {
    // Gives each listed class an empty list, so that at() in the methods below finds a class that
    // has no products instead of throwing.
    for (const ProductClass productClass : ProductClasses) emptyProductMap[productClass];
}

void TemplateStoreManager::OnInitialise() {
    Kestrune::Manager::OnInitialise();
    debugManager = Initialiser()->AcquireManager<Kestrune::DebugManager>();
}

void TemplateStoreManager::OnShutdown() {
    debugManager = {};
    Kestrune::Manager::OnShutdown();
}

Engine::Ref<BaseTemplateInitialiser> TemplateStoreManager::TemplateInitialiser() const {
    return Engine::Ref<BaseTemplateInitialiser>(dynamic_cast<BaseTemplateInitialiser*>(Initialiser().TryGet()));
}

Engine::Ref<TemplateAnalyticsManager> TemplateStoreManager::AnalyticsManager() const {
    const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser();
    return initialiser ? initialiser->AnalyticsManager() : Engine::Ref<TemplateAnalyticsManager>();
}

Engine::Ref<Kestrune::SaveGameManager> TemplateStoreManager::SaveGameManager() const {
    const Engine::Ref<BaseTemplateInitialiser> initialiser = TemplateInitialiser();
    return initialiser ? initialiser->SaveGameManager() : Engine::Ref<Kestrune::SaveGameManager>();
}

Kestrune::SaveGameManager& TemplateStoreManager::Save() const {
    // Analytics may be absent, but the balance and the product flags live only in the save, so a
    // store run by another kind of initialiser throws here instead of continuing with defaults.
    const Engine::Ref<Kestrune::SaveGameManager> save = SaveGameManager();
    if (!save) throw Engine::InvalidOperationException("TemplateStoreManager has no save game: it is not acquired by a template initialiser");
    return *save;
}

// ---- Currency ----

std::int32_t TemplateStoreManager::Currency() const { return Save().GetInt(CurrencyKey, DefaultCurrency()); }

bool TemplateStoreManager::StoreCurrency(std::int32_t from, std::int32_t to) {
    // Writes the balance without flushing or notifying, so that OnPurchase() can put the product
    // flag into the same save. `from` must be the current balance, as an equal `to` is skipped.
    if (from == to) return false;
    Save().SetInt(CurrencyKey, to);
    return true;
}

void TemplateStoreManager::SetCurrency(std::int32_t value) {
    const std::int32_t previous = Currency();
    if (!StoreCurrency(previous, value)) return;
    Save().Save();
    Trigger(CurrencyChangeNotification(Engine::Ref<TemplateStoreManager>(this), previous, value));
}

void TemplateStoreManager::AwardCurrency(std::int32_t amount) { SetCurrency(SaturatedSum(Currency(), amount)); }

// ---- Products ----

TemplateStoreManager::ProductListPointer TemplateStoreManager::ProductList() {
    if (cachedProductList) return cachedProductList;
    // A null result is not cached, so the next call tries Activate() again; an empty list counts
    // as a list and is kept.
    const std::shared_ptr<std::vector<ProductPointer>> products = Activate();
    if (!products) return nullptr;
    auto kept = std::make_shared<std::vector<ProductPointer>>();
    std::set<std::string> ids;
    for (const ProductPointer& product : *products) {
        if (!product) continue;
        // Two products with one id would share their saved flags.
        if (!ids.insert(product->Id).second) throw Engine::InvalidOperationException("Product id is used twice: " + product->Id);
        // Availability is read once, when the list is built; a class that becomes available later
        // is not added to a cached list.
        if (IsProductClassAvailable(product->Class)) kept->push_back(product);
    }
    // The cache must be set before OnActivate(): EnsureSelection() asks ProductMap(), which calls
    // ProductList() again, and with no cache that would run Activate() over and over.
    cachedProductList = std::move(kept);
    OnActivate();
    return cachedProductList;
}

void TemplateStoreManager::OnActivate() {
    for (const ProductClass productClass : ProductClasses) {
        if (IsProductClassAvailable(productClass) && !ProductClassHasIndividualCost(productClass) &&
            GetProductClassSelectMode(productClass) == SelectMode::Single)
            EnsureSelection(productClass);
    }
}

const TemplateStoreManager::ProductMapType& TemplateStoreManager::ProductMap() {
    if (cachedProductMap) return *cachedProductMap;
    // On the first call this can lead back here through OnActivate(); the inner call builds the
    // map and the outer one then replaces it with an equal one.
    const ProductListPointer products = ProductList();
    // Kept only once there is a list: a map built before would stay empty for ever.
    if (!products) return emptyProductMap;
    ProductMapType map = emptyProductMap;
    for (const ProductPointer& product : *products) map[product->Class].push_back(product);
    cachedProductMap = std::move(map);
    return *cachedProductMap;
}

TemplateStoreManager::ProductCountMap TemplateStoreManager::ProductsRemainingMap() {
    if (cachedProductsRemainingMap) return *cachedProductsRemainingMap;
    if (!ProductList()) return {};
    ProductCountMap remaining;
    for (const auto& [productClass, products] : ProductMap()) {
        // A class without products has no key, whereas one that is sold out stays with 0: of three
        // products with one purchased the count is 2.
        if (products.empty()) continue;
        remaining[productClass] =
            static_cast<std::int32_t>(std::count_if(products.begin(), products.end(), [](const ProductPointer& p) { return !p->Purchased(); }));
    }
    cachedProductsRemainingMap = remaining;
    return remaining;
}

bool TemplateStoreManager::Available() {
    const ProductListPointer products = ProductList();
    return products && !products->empty();
}

void TemplateStoreManager::OnPurchase(Product& product) {
    const std::int32_t price = ProductClassHasIndividualCost(product.Class) ? product.IndividualCost : GetProductClassCost(product.Class);
    const std::int32_t previous = Currency();
    // The price is widened before the sign change, since the lowest 32-bit value has no positive
    // counterpart in 32 bits. A balance of 100 and a price of 30 leave 70.
    const std::int32_t remaining = SaturatedSum(previous, -static_cast<std::int64_t>(price));
    // Dropped before anyone is notified, so a listener that asks for the remaining products gets a
    // fresh count that includes this purchase.
    cachedProductsRemainingMap.reset();
    // Both changes reach the save before anyone hears of either.
    const bool changed = StoreCurrency(previous, remaining);
    Save().SetBoolean(product.PurchasedKey(), true);
    Save().Save();
    if (changed) Trigger(CurrencyChangeNotification(Engine::Ref<TemplateStoreManager>(this), previous, remaining));
    if (const Engine::Ref<TemplateAnalyticsManager> analytics = AnalyticsManager()) {
        std::map<std::string, int> left;
        for (const auto& [productClass, count] : ProductsRemainingMap()) left[ProductClassName(productClass)] = count;
        analytics->LogPurchase(product.Id, ProductClassName(product.Class), Currency(), left);
    }
}

// ---- Per class ----

bool TemplateStoreManager::HasProductsOfClass(ProductClass productClass) { return !ProductMap().at(productClass).empty(); }

bool TemplateStoreManager::ProductClassHasIndividualCost(ProductClass productClass) const {
    return GetProductClassCost(productClass) == IndividualCost;
}

bool TemplateStoreManager::IsProductClassAffordable(ProductClass productClass) const { return Currency() >= GetProductClassCost(productClass); }

bool TemplateStoreManager::ShowProductClass(ProductClass productClass) {
    return HasProductsOfClass(productClass) && !UseCombinedButtonForProductClass(productClass);
}

void TemplateStoreManager::ForEachCombined(const Engine::Action<ProductClass>& action) {
    for (const ProductClass productClass : ProductClasses)
        if (HasProductsOfClass(productClass) && UseCombinedButtonForProductClass(productClass)) action(productClass);
}

bool TemplateStoreManager::ShowCombined() {
    for (const ProductClass productClass : ProductClasses)
        if (HasProductsOfClass(productClass) && UseCombinedButtonForProductClass(productClass)) return true;
    return false;
}

std::optional<TemplateStoreManager::ProductClass> TemplateStoreManager::CombinedProductClass() {
    const std::int32_t currency = Currency();
    std::optional<ProductClass> affordable;
    std::optional<ProductClass> costliest;
    // Starting at the marker keeps classes with individual prices out, as their cost is never
    // greater than it.
    std::int32_t affordableCost = IndividualCost;
    std::int32_t costliestCost = IndividualCost;
    for (const ProductClass productClass : ProductClasses) {
        if (!HasProductsOfClass(productClass) || !UseCombinedButtonForProductClass(productClass)) continue;
        const std::int32_t cost = GetProductClassCost(productClass);
        if (cost > costliestCost) {
            costliest = productClass;
            costliestCost = cost;
        }
        // Picks the dearest class within the balance, else the costliest of all: for costs 100,
        // 250 and 500, a balance of 300 gives the class at 250 and a balance of 50 the one at 500.
        // On equal costs the first class in ProductClasses stays.
        if (cost <= currency && cost > affordableCost) {
            affordable = productClass;
            affordableCost = cost;
        }
    }
    return affordable ? affordable : costliest;
}

std::int32_t TemplateStoreManager::GetAffordableProductCount(ProductClass productClass) {
    const std::int32_t currency = Currency();
    const std::int32_t cost = GetProductClassCost(productClass);
    if (cost > 0) {
        const ProductCountMap remaining = ProductsRemainingMap();
        const auto found = remaining.find(productClass);
        // A class with no products has no count, so it throws here instead of giving 0;
        // HasProductsOfClass() tells the two cases apart beforehand.
        if (found == remaining.end())
            throw Engine::KeyNotFoundException("The given key '" + ProductClassName(productClass) + "' was not present in the dictionary.");
        // Limited by both balance and stock: 250 at a price of 100 with five left gives 2.
        return std::min(currency / cost, found->second);
    }
    std::int32_t count = 0;
    // Each product is compared alone with the full balance: with 100 and prices of 60 and 80 the
    // count is 2, although buying one leaves too little for the other.
    for (const ProductPointer& product : ProductMap().at(productClass))
        if (!product->Purchased() && product->IndividualCost <= currency) ++count;
    return count;
}

std::vector<TemplateStoreManager::ProductPointer> TemplateStoreManager::GetRemainingProducts(ProductClass productClass) {
    std::vector<ProductPointer> remaining;
    for (const ProductPointer& product : ProductMap().at(productClass))
        if (!product->Purchased()) remaining.push_back(product);
    return remaining;
}

TemplateStoreManager::ProductPointer TemplateStoreManager::PurchaseRandomProduct(ProductClass productClass) {
    if (ProductClassHasIndividualCost(productClass))
        throw Engine::InvalidOperationException("Product class: " + ProductClassName(productClass) + ": has individual prices");
    const std::vector<ProductPointer> remaining = GetRemainingProducts(productClass);
    if (remaining.empty()) throw Engine::InvalidOperationException("No products remaining: " + ProductClassName(productClass));
    // The refusals all share one class price and availability: check before drawing.
    if (!remaining.front()->Available()) throw Engine::InvalidOperationException("Product is not available");
    if (!remaining.front()->Affordable()) throw Engine::InvalidOperationException("Cannot afford product");
    const ProductPointer product = remaining[static_cast<std::size_t>(RandomRange(0, static_cast<std::int32_t>(remaining.size())))];
    product->Purchase();
    return product;
}

std::int32_t TemplateStoreManager::RandomRange(std::int32_t minimum, std::int32_t maximum) {
    // The distribution needs a lower bound that is not above its upper one, and the check also
    // keeps maximum - 1 from overflowing at the lowest 32-bit value.
    if (maximum <= minimum)
        throw Engine::ArgumentOutOfRangeException(
            "maximum", "The range [" + std::to_string(minimum) + ", " + std::to_string(maximum) + ") holds no integer to draw");
    return std::uniform_int_distribution<std::int32_t>(minimum, maximum - 1)(random);
}

// ---- Selection ----

TemplateStoreManager::ProductPointer TemplateStoreManager::GetSelectedProduct(ProductClass productClass) {
    const SelectMode mode = GetProductClassSelectMode(productClass);
    if (mode != SelectMode::Single)
        throw Engine::ArgumentException("Product class: " + ProductClassName(productClass) + ": mode: " + SelectModeName(mode) +
                                        ": does not have a single selected product");
    for (const ProductPointer& product : ProductMap().at(productClass))
        if (product->Selected()) return product;
    // Null is a normal answer: EnsureSelection() leaves a class without a selection as long as
    // nothing in it is purchased.
    return nullptr;
}

std::vector<TemplateStoreManager::ProductPointer> TemplateStoreManager::GetSelectedProducts(ProductClass productClass) {
    const SelectMode mode = GetProductClassSelectMode(productClass);
    if (mode == SelectMode::None)
        throw Engine::ArgumentException("Product class: " + ProductClassName(productClass) + ": mode: " + SelectModeName(mode) +
                                        ": cannot have selected items");
    std::vector<ProductPointer> selected;
    for (const ProductPointer& product : ProductMap().at(productClass))
        if (product->Selected()) selected.push_back(product);
    return selected;
}

void TemplateStoreManager::EnsureSelection(ProductClass productClass) {
    const std::vector<ProductPointer>& products = ProductMap().at(productClass);
    // An existing choice wins; otherwise the first purchased product in list order is selected,
    // and SetSelected() saves it.
    if (std::any_of(products.begin(), products.end(), [](const ProductPointer& p) { return p->Selected(); })) return;
    const auto purchased = std::find_if(products.begin(), products.end(), [](const ProductPointer& p) { return p->Purchased(); });
    if (purchased != products.end()) (*purchased)->SetSelected(true);
}

void TemplateStoreManager::OnProductSelected(const Product& product) {
    if (GetProductClassSelectMode(product.Class) != SelectMode::Single) return;
    // Compared by address, so product must be the object held in the map, or its own entry would
    // be deselected. Using ProductMap() also means that a product of a Single class must not be
    // selected during Activate(), when no list is cached yet and Activate() would be entered
    // again.
    for (const ProductPointer& other : ProductMap().at(product.Class))
        if (other.get() != &product && other->Selected()) other->SetSelected(false);
}

} // namespace Template
