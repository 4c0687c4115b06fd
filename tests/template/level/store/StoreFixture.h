#pragma once
// The store tests: the template's initialiser with its whole start-up, then a test store whose
// per-class settings and products each test sets before the first read of the product list. The
// store hears its own currency notifications and writes each as a line, and counts the game
// manager's store-change notifications.

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/AnalyticsSdk.h"
#include "engine/platform/RemoteConfiguration.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/render/Texture.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "engine/ui/sprites/Sprite.h"
#include "framework/core/savegame/SaveGameManager.h"
#include "framework/services/locale/Locale.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "support/LoggerStateGuard.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "template/TemplateTestRegistry.h"
#include "template/idle/BaseTemplateInitialiser.h"
#include "template/idle/TemplateSaveGameManager.h"
#include "template/level/TemplateStoreManager.h"

namespace StoreTesting {

using Template::TemplateStoreManager;
using ProductClass = TemplateStoreManager::ProductClass;
using SelectMode = TemplateStoreManager::SelectMode;
using PageMode = TemplateStoreManager::PageMode;
using ProductPointer = TemplateStoreManager::ProductPointer;
using Strings = std::vector<std::string>;

/// One class's settings.
struct ClassSetting {
    std::int32_t cost = 100;
    SelectMode mode = SelectMode::Single;
    bool available = true;
    bool combined = false;
    PageMode pageMode = PageMode::Nine;
    /// The store panel plays the purchase effect after a purchase of the class.
    bool showEffect = false;
};

/// One product the game makes.
struct ProductRow {
    std::string id;
    ProductClass productClass = ProductClass::Basic;
    bool prePurchased = false;
    std::int32_t cost = 0;
    /// The product has a preview icon (shown while not purchased).
    bool preview = false;
};

/// A game's store: settings and products from its public fields; no products while `ready` is false.
class TestStore : public TemplateStoreManager {
    ENGINE_COMPONENT(TestStore, TemplateStoreManager)

public:
    std::map<ProductClass, ClassSetting> settings{{ProductClass::Basic, {}},
                                                  {ProductClass::Premium, {}},
                                                  {ProductClass::Special, {}},
                                                  {ProductClass::Environment, {}}};
    std::vector<ProductRow> rows;
    bool ready = true;
    std::int32_t defaultCurrency = 250;
    std::int32_t rewardCurrency = 25;
    /// Every product's icon and preview icon, made at the first activation.
    Engine::Ref<Engine::UI::Sprite> icon;
    Engine::Ref<Engine::UI::Sprite> previewIcon;
    /// The object template of every class's purchase effect.
    Engine::Ref<Engine::SceneObjectTemplate> effectObject;
    int activations = 0;
    /// NotificationStoreChange heard so far.
    int storeChanges = 0;
    /// "from to" per currency notification, with what the listener saw (see CurrencyTest).
    Strings heard;
    /// Called inside each currency notification.
    std::function<void(const CurrencyChangeNotification&)> onHeard;

    std::int32_t GetProductClassCost(ProductClass c) const override { return settings.at(c).cost; }
    std::string GetProductClassTitle(ProductClass c) const override { return "title_" + ProductClassName(c); }
    std::string GetProductClassSubtitle(ProductClass c) const override { return "subtitle_" + ProductClassName(c); }
    std::string CombinedMenuSubtitle() const override { return "combined"; }
    std::string GetProductClassMenuSubtitle(ProductClass c) const override { return "menu_" + ProductClassName(c); }
    bool IsProductClassAvailable(ProductClass c) const override { return settings.at(c).available; }
    bool UseCombinedButtonForProductClass(ProductClass c) const override { return settings.at(c).combined; }
    SelectMode GetProductClassSelectMode(ProductClass c) const override { return settings.at(c).mode; }
    PageMode GetProductClassPageMode(ProductClass c) const override { return settings.at(c).pageMode; }
    Engine::Ref<Engine::SceneObjectTemplate> GetPurchaseEffectObject(ProductClass) const override { return effectObject; }
    bool ShowPurchaseEffect(ProductClass c) const override { return settings.at(c).showEffect; }
    std::int32_t DefaultCurrency() const override { return defaultCurrency; }
    std::int32_t RewardCurrency() const override { return rewardCurrency; }
    std::shared_ptr<std::vector<ProductPointer>> Activate() override {
        ++activations;
        if (!ready) return nullptr;
        if (!icon) {
            const Engine::Ref<Engine::Texture> atlas = Engine::Texture::Create("Store", 8, 8);
            icon = Engine::UI::Sprite::Create(atlas, Engine::Rect(0, 0, 4, 4), Engine::Vector2(0.5f, 0.5f));
            previewIcon = Engine::UI::Sprite::Create(atlas, Engine::Rect(4, 4, 4, 4), Engine::Vector2(0.5f, 0.5f));
        }
        auto products = std::make_shared<std::vector<ProductPointer>>();
        for (const ProductRow& row : rows)
            products->push_back(std::make_shared<Product>(Engine::Ref<TemplateStoreManager>(this), row.id, "name_" + row.id, icon,
                                                          row.preview ? previewIcon : Engine::Ref<Engine::UI::Sprite>(), row.productClass,
                                                          row.prePurchased, row.cost));
        return products;
    }

    /// The product of that id in the list.
    ProductPointer Find(const std::string& id) {
        for (const ProductPointer& product : *ProductList())
            if (product->Id == id) return product;
        ADD_FAILURE() << "no product " << id;
        return nullptr;
    }

protected:
    void OnRegister() override {
        TemplateStoreManager::OnRegister();
        Listen<CurrencyChangeNotification>(this, Engine::Action<CurrencyChangeNotification&>([this](CurrencyChangeNotification& n) {
                                               heard.push_back(std::to_string(n.From) + " " + std::to_string(n.To));
                                               if (onHeard) onHeard(n);
                                           }));
        Listen<Template::NotificationStoreChange>(this, Engine::Action<Template::NotificationStoreChange&>(
                                                            [this](Template::NotificationStoreChange&) { ++storeChanges; }));
    }
};

/// The template's start-up, then the store.
class StoreInitialiser : public Template::BaseTemplateInitialiser {
    ENGINE_COMPONENT(StoreInitialiser, Template::BaseTemplateInitialiser)

public:
    Engine::Ref<TestStore> store;

protected:
    void OnInitialise() override {
        BaseTemplateInitialiser::OnInitialise();
        store = AcquireManager<TestStore>();
    }
};

inline Engine::Registry& TestRegistry() {
    return TemplateTesting::RegistryWith<StoreInitialiser, TestStore>("Test.StoreInitialiser", "Test.TestStore");
}

class StoreFixture : public ::testing::Test {
protected:
    Engine::Registry::Scope scope{TestRegistry()};
    Engine::TestEngine engine;
    TestSupport::LoggerStateGuard loggerState;
    TestSupport::TemporaryFolder folder;
    Engine::PreferenceStore& preferences = Engine::PreferenceStore::Instance();
    Engine::Ref<StoreInitialiser> initialiser;

    void SetUp() override {
        ResetStandIns();
        preferences.Open(folder.Path());
        ASSERT_TRUE(preferences.IsOpen());
        // A later session: no wait for the remote configuration.
        preferences.SetInt(Template::BaseTemplateInitialiser::LaunchedKey, 1);
    }
    void TearDown() override {
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
        Engine::Application::Reset();
        ResetStandIns();
        preferences.DeleteAll();
    }
    static void ResetStandIns() {
        Template::BaseTemplateInitialiser::ResetProcessForTesting(false);
        Engine::AnalyticsSdk::ResetToDefaults();
        Engine::RemoteConfiguration::ResetToDefaults();
        Kestrune::Locale::SetLanguage("en");
    }

    /// A new initialiser's store, once acquired (its product list not read yet).
    TestStore& Start() {
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<StoreInitialiser>();
        for (int frame = 0; frame < 10 && !initialiser->store; ++frame) Engine::Application::Step(1.0 / 60.0);
        EXPECT_TRUE(initialiser->store) << "the store is acquired";
        return *initialiser->store;
    }
    /// The save game as the store sees it.
    Kestrune::SaveGameManager& Save() { return *initialiser->SaveGameManager(); }
    /// The save game's text as last written to the preference store.
    std::string Written() { return preferences.GetString(Template::TemplateSaveGameManager::ContentsKey); }
    /// The analytics events named `name` held so far, as "key=value ..." lines.
    Strings Events(const std::string& name) {
        Strings lines;
        for (const auto& event : initialiser->AnalyticsManager()->CachedEvents()) {
            if (event.Name != name) continue;
            std::string line;
            for (const auto& [key, value] : *event.Data)
                if (key != "Session_Count") line += (line.empty() ? "" : " ") + key + "=" + value.ToString();
            lines.push_back(line);
        }
        return lines;
    }
    static std::string Ids(const std::vector<ProductPointer>& products) {
        std::string ids;
        for (const ProductPointer& product : products) ids += (ids.empty() ? "" : ",") + product->Id;
        return ids;
    }
};

} // namespace StoreTesting
