// The level-based flavour's store panel: opened from the main menu's store buttons in place of the
// menu, closed back to it.

#include "template/level/TemplateGameManagerStore.h"

#include <exception>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"
#include "engine/math/Vector3.h"
#include "engine/runtime/Time.h"
#include "framework/core/async/DefaultAsynchronousOperation.h"
#include "framework/core/async/IError.h"
#include "framework/services/device/HapticFeedback.h"
#include "framework/services/localisation/LocalisationString.h"
#include "services/analytics/TemplateAnalyticsManager.h"
#include "template/idle/ui/PanelNodeSetters.h"

namespace Template {

namespace {

using Kestrune::HapticFeedback;
using Kestrune::Ui::UiDataStorageNodeAnimate;
using AnimateState = UiDataStorageNodeAnimate::State;
using StoreProductState = TemplateGameManager::StoreProductState;

// The random unlock waits this long between highlights at first, and the wait grows by
// kStepLengthGrowth for each second run. Over kUnlockRunTime it goes from 0.075 to about 0.075 + 4
// × 0.075 = 0.375 seconds, so the highlight slows down before it stops.
constexpr float kInitialStepLength = 0.075f;
constexpr float kStepLengthGrowth = 0.075f;
constexpr float kUnlockRunTime = 4.0f;
constexpr float kUnlockPickDelay = 1.0f;

void SetText(const Engine::Ref<Kestrune::Ui::UiDataStorageNodeText>& node, const std::string& key) {
    if (node) node->text.SetValue(std::make_shared<Kestrune::LocalisationString>(key));
}

// Haptics are decoration here: a failure is logged and swallowed so that it cannot break off a
// page change, a purchase or the running unlock routine.
void Vibrate(HapticFeedback::ImpactStyle style) {
    try {
        HapticFeedback::ImpactVibrate(style);
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

} // namespace

// ---- Game manager ----

void TemplateGameManager::LoadStore(TemplateStoreManager::ProductClass productClass, Engine::Action<> completionAction,
                                    Engine::Action<> closedAction) {
    // Both managers are checked before any loading starts, so a failed call leaves the main menu
    // open and the store panel unchanged.
    const Engine::Ref<Template::TemplateStoreManager> store = StoreManager();
    if (!store) throw Engine::InvalidOperationException("The store cannot open: the game has no store manager");
    const Engine::Ref<Template::TemplateUiManager> ui = TemplateUiManager();
    if (!ui) throw Engine::InvalidOperationException("The store cannot open: the game has no UI manager");
    const Engine::Ref<TemplateGameManager> self(this);
    using Operation = Kestrune::DefaultAsynchronousOperation<std::shared_ptr<StorePanel>>;
    auto operation = std::make_shared<Operation>(Operation::CompletionAction([self, closedAction](std::shared_ptr<StorePanel> panel) {
        TemplateGameManager* manager = self.TryGet();
        if (!manager || !panel) return;
        // This is compared before storePanel is overwritten; afterwards the two would be equal in
        // every case and a reopened store could not be told from a new one.
        const bool reopened = manager->storePanel == panel;
        manager->storePanel = panel;
        // A store opened again while open keeps the menu state it closed the first time.
        const std::optional<MenuState> state = manager->CloseMainMenu(true);
        // A first opening takes whatever state closing the menu returned, even none. A reopening
        // overwrites the remembered state only when a menu was really closed this time; otherwise
        // CloseStore would have no menu to go back to.
        if (!reopened || state) panel->menuState = state;
        // Registered for one closing only: OnClose empties the list as it runs it.
        if (closedAction) panel->AddClosedActionOnce(closedAction);
        manager->HideBannerAdvert(true);
    }));
    operation->failedAction += Engine::Action<std::shared_ptr<Kestrune::IError>>([](std::shared_ptr<Kestrune::IError> error) {
        Engine::Debug::LogWarning("TemplateGameManager: the panel " + StoreSceneName + " did not load");
        if (error) error->Log();
    });
    operation->exceptionAction += Engine::Action<std::exception_ptr>([](std::exception_ptr exception) {
        Engine::Debug::LogWarning("TemplateGameManager: the panel " + StoreSceneName + " did not load");
        Engine::Debug::LogException(exception);
    });
    // The opening is logged before the caller's action runs, and the action goes through Guarded.
    Engine::Action<> finished([self, productClass, completionAction] {
        TemplateGameManager* manager = self.TryGet();
        if (!manager) return;
        if (const Engine::Ref<TemplateAnalyticsManager> analytics = manager->AnalyticsManager())
            analytics->LogStoreOpened(TemplateStoreManager::ProductClassName(productClass));
        Guarded(completionAction);
    });
    ui->Load<StorePanel, StorePanelData>(StoreSceneName, self, std::make_shared<StorePanelData>(productClass, store->ProductMap()), operation,
                                         nullptr, std::move(finished));
}

void TemplateGameManager::CloseStore() {
    if (!storePanel) return;
    const Engine::Ref<TemplateGameManager> self(this);
    // A panel that is no longer set up has no closing animation to wait for, so the remembered
    // menu is restored here directly.
    if (!storePanel->IsSetUp()) {
        // Closed from elsewhere: the menu it replaced still comes back, which releases the store's pause.
        const std::optional<MenuState> state = std::exchange(storePanel->menuState, std::nullopt);
        storePanel.reset();
        if (state) LoadMainMenu(*state, true, nullptr);
        return;
    }
    // The panel stores this action until its animation ends. A shared pointer captured in it would
    // make the panel own itself, so a weak one is used.
    const std::weak_ptr<StorePanel> weak = storePanel;
    storePanel->Close(Engine::Action<>([self, weak] {
        TemplateGameManager* manager = self.TryGet();
        const std::shared_ptr<StorePanel> panel = weak.lock();
        if (!manager || !panel) return;
        // The menu state is taken out first, so it is used once, and it is held in a local because
        // the panel is closed before the menu is loaded.
        const std::optional<MenuState> state = std::exchange(panel->menuState, std::nullopt);
        if (panel->Changed()) manager->Trigger(NotificationStoreChange());
        if (const Engine::Ref<Template::TemplateUiManager> ui = manager->TemplateUiManager()) ui->Close(panel);
        // Cleared only if the manager still points at this panel, so a different store panel set
        // in the meantime is not lost. The menu is loaded last, when the store is already gone.
        if (manager->storePanel == panel) manager->storePanel.reset();
        if (state) manager->LoadMainMenu(*state, true, nullptr);
    }));
}

// ---- Data nodes ----

// Every node of the store's data, in declaration order.
#define STORE_NODES(X)                                                                                            \
    X(backButton) X(rootAnimate) X(gamesSectionTransform) X(aspectRatioFitter) X(pageTitle) X(pageSubtitle)       \
    X(pageListX9) X(pageListX4) X(gridList) X(productCell) X(productsPageSnap) X(unpurchasedProductMaterial)      \
    X(productIcon) X(productButton) X(productFooter) X(productHeader) X(productHeaderSelector) X(productState)    \
    X(productTransform) X(costSelector) X(cost) X(currency) X(reward) X(purchaseButton) X(purchaseText)           \
    X(rewardButton) X(rewardText) X(rewardAvailableSelector) X(purchaseBounce) X(purchaseEffectTransform)         \
    X(purchaseEffectBounce) X(purchaseEffectBounceAnimation) X(purchaseEffectSelector) X(purchaseEffectAnimation) \
    X(purchaseEffectImage) X(purchaseEffectButton) X(puchaseEffectProductText) X(purchaseEffectArchetype)         \
    X(purchaseBadgeSelector) X(purchaseBadgeText) X(productSelectSelector) X(productSelectText)

KESTRUNE_PANEL_NODES(UiDataPanelStore, STORE_NODES)

#undef STORE_NODES

// ---- StorePanel: set-up and close ----

using StorePanel = TemplateGameManager::StorePanel;

StorePanel::StorePanel(ScenePtr scene, TemplateUiManager::DataStoragePtr data, std::vector<TemplateUiManager::DataStoragePtr> secondaryDataList)
    : DataPanel(std::move(scene), std::move(data), std::move(secondaryDataList)) {
    // A missing data object is only reported here. PanelData then stays null, and Setup shows
    // nothing in that case.
    PanelData = GetPanelData<UiDataPanelStore>();
    if (!PanelData) Engine::Debug::LogWarning("StorePanel: the panel " + Name() + " holds no UiDataPanelStore");
}

// The routine is stopped first because it runs on this object's members. The remaining steps give
// back input and remove handlers that still point at this panel.
StorePanel::~StorePanel() {
    StopUnlock();
    ReleaseBlocks();
    if (effectButtonBound && PanelData && PanelData->purchaseEffectButton)
        PanelData->purchaseEffectButton->pressedAction.Remove(Engine::Action<>::Bind<&StorePanel::OnPurchaseEffectButton>(this));
    Unsubscribe();
}

// The lookup is repeated on each call and gives null once the game manager is gone or has no
// store. Callers that run later, such as event handlers and the unlock routine, must check it
// again and not keep an old pointer.
TemplateStoreManager* StorePanel::Store() const {
    TemplateGameManager* manager = gameManager.TryGet();
    return manager ? manager->StoreManager().TryGet() : nullptr;
}

template <typename TNode, typename... Args>
void StorePanel::Bind(const Engine::Ref<TNode>& node, Engine::Event<Args...>& event, Engine::Action<Args...> handler) {
    // The handler is copied into the unbinder as well, because the event needs an equal action to
    // find the one to remove.
    event.Add(handler);
    // The event lives in its node: taken off only while the node does.
    const Engine::Ref<Kestrune::Ui::UiDataStorageNode> owner(node.TryGet());
    unbinders.push_back([owner, &event, handler] {
        if (owner) event.Remove(handler);
    });
}

void StorePanel::Setup(bool recycled, const Engine::Ref<BaseTemplateGameManager>& manager, const std::shared_ptr<StorePanelData>& data) {
    // A recycled panel is the same object as before, so everything that belongs to a single
    // opening is reset here, including backingOut, which BackOut leaves set.
    gameManager = AsLevelManager(manager);
    modified = false;
    backingOut = false;
    closing = false;
    closeCompletion = nullptr;
    TemplateStoreManager* store = Store();
    TemplateGameManager* level = gameManager.TryGet();
    if (!PanelData || !store || !level) {
        Engine::Debug::LogWarning("StorePanel: set up without its data, its game manager or a store: nothing is shown");
        return;
    }
    const ProductClass initialClass = data ? data->InitialProductClass : ProductClass::Basic;
    // Recycling alone is not enough: a panel whose earlier set-up stopped before building its
    // pages still takes the full branch below.
    if (recycled && pagesBuilt) {
        const std::int32_t page = ProductClassPage(initialClass);
        // When the wanted page is already in view there is no page change to wait for, so the
        // texts and buttons are refreshed directly. Otherwise the page snap is given the target
        // and OnInstancePageChanged does the refresh.
        if (page == CurrentPage()) PageChanged(*store);
        else if (PanelData->productsPageSnap) PanelData->productsPageSnap->targetPage.SetValue(page);
    } else {
        // Pages and handlers are made on the first set-up only. Doing either again on a recycled
        // panel would duplicate cells and run each handler twice per press.
        pagesBuilt = true;
        if (data) BuildPages(*store, *data);
        Subscribe();
        // The button starts disabled because no page has been evaluated yet; OnInstanceRegistered
        // leads to PageChanged, which sets its real state.
        EnablePurchaseButton(false, false);
        if (PanelData->reward) PanelData->reward->SetNumber(store->RewardCurrency());
        if (PanelData->productsPageSnap) PanelData->productsPageSnap->targetPage.SetValue(ProductClassPage(initialClass));
        previousPage = 0;
    }
    SetToggle(PanelData->rewardAvailableSelector, level->CanShowAdvert(AdType::VideoReward));
    SetPressable(PanelData->rewardButton, true);
    if (PanelData->currency) PanelData->currency->Count(store->Currency(), store->Currency());
    SetToggle(PanelData->purchaseEffectSelector, false);
    // Input stays blocked while the opening animation plays and is released in OnRootReachedEnd.
    // Without an animation node that event would not come, so the block is released straight away.
    Block(playBlock);
    if (PanelData->rootAnimate) PanelData->rootAnimate->SetAnimateState(AnimateState::Forward);
    else Release(playBlock);
}

void StorePanel::BuildPages(TemplateStoreManager& store, const StorePanelData& data) {
    for (const ProductClass productClass : TemplateStoreManager::ProductClasses) {
        const auto products = data.ProductMap.find(productClass);
        // A class without products gets no page at all, so the store shows no blank pages;
        // ProductClassPage then falls back to 0 for that class.
        if (products == data.ProductMap.end() || products->second.empty()) continue;
        const TemplateStoreManager::PageMode mode = store.GetProductClassPageMode(productClass);
        std::size_t perPage = 0;
        // The page size must agree with the list that AddPage picks. An unknown mode throws before
        // a page is added for the class.
        if (mode == TemplateStoreManager::PageMode::Nine) perPage = 9;
        else if (mode == TemplateStoreManager::PageMode::Four) perPage = 4;
        else throw Engine::NotImplementedException("Page mode not implemented: " + std::to_string(static_cast<int>(mode)));
        AddPage(store, productClass);
        for (const ProductPointer& product : products->second) {
            if (!product) continue;
            // Fullness is checked before adding, not after, so a class that fills its last page
            // exactly gets no empty page behind it. With nine per page, 11 products give pages of
            // 9 and 2, and 9 products give one page.
            if (pageProductMap[PageCount() - 1].size() >= perPage) AddPage(store, productClass);
            AddProduct(store, PageCount() - 1, product);
        }
    }
}

void StorePanel::AddPage(TemplateStoreManager& store, ProductClass productClass) {
    const bool nine = store.GetProductClassPageMode(productClass) == TemplateStoreManager::PageMode::Nine;
    const Engine::Ref<Kestrune::Ui::UiDataStorageNodeList>& archetype = nine ? PanelData->pageListX9 : PanelData->pageListX4;
    if (!archetype)
        throw Engine::InvalidOperationException(std::string("The store panel has no page list node: ") + (nine ? "pageListX9" : "pageListX4"));
    const auto self = std::dynamic_pointer_cast<Kestrune::Ui::UiManager::Panel>(shared_from_this());
    // The number is read before the list is pushed, so it is also the new list's index in
    // gridList. The class and product maps use the same number as their key, and the three must
    // grow together.
    const std::int32_t page = PageCount();
    gridList.push_back(
        Kestrune::Ui::UiManager::CloneListElement<Kestrune::Ui::UiDataStorageNodeList>(self, archetype, std::to_string(page), false));
    pageClassMap[page] = productClass;
    // The bare lookup creates the page's empty product list.
    pageProductMap[page];
}

void StorePanel::AddProduct(TemplateStoreManager& store, std::int32_t page, const ProductPointer& product) {
    const auto self = std::dynamic_pointer_cast<Kestrune::Ui::UiManager::Panel>(shared_from_this());
    const Engine::Ref<Kestrune::Ui::UiDataStorageNodeList>& pageList = gridList[static_cast<std::size_t>(page)];
    const Engine::Ref<Kestrune::Ui::UiDataStorageNodeCell> cell =
        Kestrune::Ui::UiManager::CloneListElement<Kestrune::Ui::UiDataStorageNodeCell>(self, pageList, product->Id, false);
    ProductCell nodes;
    // The nodes in PanelData belong to the template cell. Each is looked up inside the clone, so
    // later changes touch this product's cell and not the template.
    nodes.StateSelector = cell->FindNode<UiDataStorageNodeSelectorStoreProductState>(PanelData->productState);
    nodes.Transform = cell->FindNode<Kestrune::Ui::UiDataStorageNodeTransform>(PanelData->productTransform);
    nodes.Image = cell->FindNode<Kestrune::Ui::UiDataStorageNodeImage>(PanelData->productIcon);
    nodes.Button = cell->FindNode<Kestrune::Ui::UiDataStorageNodeButton>(PanelData->productButton);
    const auto footer = cell->FindNode<Kestrune::Ui::UiDataStorageNodeText>(PanelData->productFooter);
    const auto header = cell->FindNode<Kestrune::Ui::UiDataStorageNodeText>(PanelData->productHeader);
    const auto headerSelector = cell->FindNode<Kestrune::Ui::UiDataStorageNodeSelectorToggle>(PanelData->productHeaderSelector);
    // With individual prices the footer holds the price and the name moves to the header. With a
    // shared class price the name takes the footer and the header is hidden, as the cost is shown
    // once for the page.
    if (store.ProductClassHasIndividualCost(product->Class)) {
        SetText(footer, "{currency_symbol}" + std::to_string(product->IndividualCost));
        SetText(header, product->Name);
        SetToggle(headerSelector, true);
    } else {
        SetText(footer, product->Name);
        SetToggle(headerSelector, false);
    }
    // The cell must be in the map before the next two calls, which find it through Cell and
    // silently do nothing when it is missing.
    productCellMap[product] = nodes;
    RefreshCellImage(product);
    ShowState(product, ProductState(store, product));
    if (const auto& button = nodes.Button) {
        // The handler lives in the button's event, so it holds the product weakly and does not
        // extend its life. A press after the product is gone does nothing.
        const std::weak_ptr<ProductPointer::element_type> weak = product;
        Bind(button, button->pressedAction, Engine::Action<>([this, weak] {
                 if (const ProductPointer pressed = weak.lock()) OnProductPressed(pressed);
             }));
    }
    pageProductMap[page].push_back(product);
}

void StorePanel::Subscribe() {
    using Pressed = Engine::Action<>;
    using PageEvent = Engine::Action<const std::string&>;
    using DragEvent = Engine::Action<const std::string&, const Engine::Vector2&, bool>;
    UiDataPanelStore& data = *PanelData;
    // Nodes are optional: one that is not assigned simply gets no handler. The purchase effect's
    // button is not bound here, since it may respond only while the effect is shown.
    if (const auto& button = data.backButton) Bind(button, button->pressedAction, Pressed::Bind<&StorePanel::OnBackButton>(this));
    if (const auto& snap = data.productsPageSnap) {
        Bind(snap, snap->instanceRegistered, PageEvent::Bind<&StorePanel::OnInstanceRegistered>(this));
        Bind(snap, snap->instancePageChanged, PageEvent::Bind<&StorePanel::OnInstancePageChanged>(this));
        Bind(snap, snap->instanceDraggedOverLimit, DragEvent::Bind<&StorePanel::OnDraggedOverLimit>(this));
    }
    if (const auto& bounce = data.purchaseEffectBounce)
        Bind(bounce, bounce->finishedAction, Pressed::Bind<&StorePanel::OnPurchaseEffectBounceFinished>(this));
    if (const auto& button = data.purchaseButton) Bind(button, button->pressedAction, Pressed::Bind<&StorePanel::OnPurchaseButton>(this));
    if (const auto& button = data.rewardButton) Bind(button, button->pressedAction, Pressed::Bind<&StorePanel::OnRewardButton>(this));
    if (const auto& root = data.rootAnimate) {
        Bind(root, root->reachedEndOfPlaybackEvent, Pressed::Bind<&StorePanel::OnRootReachedEnd>(this));
        Bind(root, root->reachedStartOfPlaybackEvent, Pressed::Bind<&StorePanel::OnRootReachedStart>(this));
    }
    if (const auto& effect = data.purchaseEffectAnimation) {
        Bind(effect, effect->reachedEndOfPlaybackEvent, Pressed::Bind<&StorePanel::OnPurchaseEffectReachedEnd>(this));
        Bind(effect, effect->reachedStartOfPlaybackEvent, Pressed::Bind<&StorePanel::OnPurchaseEffectReachedStart>(this));
    }
}

void StorePanel::Unsubscribe() {
    // The nodes live in the panel's data storage, which the panel outlives only at shutdown.
    for (const std::function<void()>& unbind : std::exchange(unbinders, {})) unbind();
}

void StorePanel::Close(Engine::Action<> completionAction) {
    // Repeated calls during the closing animation are ignored and their completion action is
    // dropped; the first caller's action is the one that runs.
    if (closing) return;
    closing = true;
    closeCompletion = std::move(completionAction);
    Block(playBlock);
    // Closing plays the opening animation backwards, and the completion action waits for its start
    // to be reached. Without the node, that last step is called directly so the store can still
    // close.
    if (PanelData && PanelData->rootAnimate) PanelData->rootAnimate->SetAnimateState(AnimateState::Backward);
    else OnRootReachedStart();
}

void StorePanel::OnRootReachedEnd() {
    // Once closing has begun the block belongs to the closing animation, so a late end event must
    // not give input back.
    if (!closing) Release(playBlock);
}

void StorePanel::OnRootReachedStart() {
    // Only a start reached while closing counts; the same event at another time must not end the
    // panel.
    if (!closing) return;
    Release(playBlock);
    closing = false;
    // The action is moved out of the member before it runs, because it closes the panel and
    // OnClose clears closeCompletion, which would otherwise destroy the action in the middle of
    // its own call. It also cannot run twice.
    Guarded(std::exchange(closeCompletion, nullptr));
}

void StorePanel::BackOut(const Engine::Ref<TemplateGameManager>& manager) {
    // The back button and a drag can both ask to leave. The first wins, and the flag stays set
    // until the next Setup.
    if (backingOut) return;
    backingOut = true;
    TemplateGameManager* level = manager.TryGet();
    if (!level) return;
    if (!level->MenuBannerVisible()) level->HideBannerAdvert(true);
    level->CloseStore();
}

void StorePanel::OnBackButton() { BackOut(gameManager); }

void StorePanel::OnClose(bool recycle) {
    // An unlock cut short buys nothing: its highlight goes.
    if (StopUnlock())
        if (TemplateStoreManager* store = Store()) RefreshProductState(*store);
    ReleaseBlocks();
    closing = false;
    closeCompletion = nullptr;
    // The panel may be closed at any stage of the purchase effect. It is hidden and its spawned
    // object unset here, so that a recycled panel does not open with an old effect on top.
    if (effectStage != EffectStage::None) {
        SetToggle(PanelData ? PanelData->purchaseEffectSelector : nullptr, false);
        if (PanelData && PanelData->purchaseEffectArchetype) PanelData->purchaseEffectArchetype->archetype.Unset();
        effectStage = EffectStage::None;
    }
    // This handler is not in the unbinders list, as it comes and goes with the effect, so it needs
    // its own removal and flag.
    if (effectButtonBound && PanelData && PanelData->purchaseEffectButton)
        PanelData->purchaseEffectButton->pressedAction.Remove(Engine::Action<>::Bind<&StorePanel::OnPurchaseEffectButton>(this));
    effectButtonBound = false;
    DataPanel::OnClose(recycle);
    closedEvent.Raise();
    // The list is emptied before it is run, so each action runs once, and one added by a running
    // action waits for the next closing.
    for (const Engine::Action<>& action : std::exchange(closedActionsOnce, {})) Guarded(action);
}

// ---- Pages ----

std::int32_t StorePanel::CurrentPage() const {
    if (!PanelData || !PanelData->productsPageSnap) return 0;
    const auto& snap = *PanelData->productsPageSnap;
    // The live instance knows the page really in view. Before one exists the requested target page
    // stands in, and page 0 when none was requested.
    if (snap.InstanceCount() > 0) return snap.FirstInstancePage();
    return snap.targetPage.Assigned() ? snap.targetPage.Value() : 0;
}

TemplateStoreManager::ProductClass StorePanel::CurrentProductClass() const {
    const auto found = pageClassMap.find(CurrentPage());
    // An unknown page counts as Basic, so callers get a usable class even when no pages were
    // built. PageClass throws for the same case.
    return found != pageClassMap.end() ? found->second : ProductClass::Basic;
}

TemplateStoreManager::ProductClass StorePanel::PageClass(std::int32_t page) const {
    const auto found = pageClassMap.find(page);
    if (found == pageClassMap.end()) throw Engine::KeyNotFoundException("The store has no page " + std::to_string(page));
    return found->second;
}

const std::vector<TemplateStoreManager::ProductPointer>& StorePanel::PageProducts(std::int32_t page) const {
    // The shared empty list lets the method return a reference for an unknown page without adding
    // an entry to the map.
    static const std::vector<ProductPointer> none;
    const auto found = pageProductMap.find(page);
    return found != pageProductMap.end() ? found->second : none;
}

const StorePanel::ProductCell* StorePanel::Cell(const ProductPointer& product) const {
    const auto found = productCellMap.find(product);
    return found != productCellMap.end() ? &found->second : nullptr;
}

std::int32_t StorePanel::ProductClassPage(ProductClass productClass) const {
    // Picks the first page of the class with something left to buy, otherwise the last one
    // visited. If a class has pages 2 and 3 and page 2 is bought out, the result is 3; it stays 3
    // when both are bought out.
    std::optional<std::int32_t> last;
    for (const auto& [page, pageClass] : pageClassMap) {
        if (pageClass != productClass) continue;
        last = page;
        for (const ProductPointer& product : PageProducts(page))
            if (!product->Purchased()) return page;
    }
    return last.value_or(0);
}

void StorePanel::RefreshPage(TemplateStoreManager& store) {
    const ProductClass productClass = CurrentProductClass();
    // The list is rebuilt before IsPurchaseAvailable runs, since that reads it. It holds the
    // unbought products of the page in view, which makes it the pool for the random unlock too.
    purchaseProductList.clear();
    for (const ProductPointer& product : PageProducts(CurrentPage()))
        if (!product->Purchased()) purchaseProductList.push_back(product);
    const bool individual = store.ProductClassHasIndividualCost(productClass);
    EnablePurchaseButton(IsPurchaseAvailable(store), individual);
    if (!PanelData) return;
    // The count is asked for only when the class has products; otherwise the badge gets 0 and is
    // hidden.
    const std::int32_t affordable = store.HasProductsOfClass(productClass) ? store.GetAffordableProductCount(productClass) : 0;
    SetToggle(PanelData->purchaseBadgeSelector, affordable > 0);
    if (PanelData->purchaseBadgeText) PanelData->purchaseBadgeText->SetNumber(affordable);
    SetToggle(PanelData->productSelectSelector, individual);
    SetText(PanelData->productSelectText, "SELECT " + store.GetProductClassTitle(productClass));
}

void StorePanel::PageChanged(TemplateStoreManager& store) {
    // Adds what changes only with the page, namely titles and the shared cost. After a purchase
    // the page is the same, so RefreshPage alone is called there.
    RefreshPage(store);
    if (!PanelData) return;
    const ProductClass productClass = CurrentProductClass();
    SetToggle(PanelData->costSelector, !store.ProductClassHasIndividualCost(productClass));
    if (PanelData->cost) PanelData->cost->SetNumber(store.GetProductClassCost(productClass));
    SetText(PanelData->pageTitle, store.GetProductClassTitle(productClass));
    SetText(PanelData->pageSubtitle, store.GetProductClassSubtitle(productClass));
}

void StorePanel::OnInstanceRegistered(const std::string&) {
    // This is the first moment the page snap can report a real page, so the initial texts and
    // buttons are filled in here.
    if (TemplateStoreManager* store = Store()) PageChanged(*store);
}

void StorePanel::OnInstancePageChanged(const std::string&) {
    TemplateStoreManager* store = Store();
    if (!store) return;
    // The chosen product is forgotten before the old page's class is redrawn; done the other way
    // round, its cell would keep the highlight.
    purchaseProduct = nullptr;
    if (const auto found = pageClassMap.find(previousPage); found != pageClassMap.end()) RefreshProductState(*store, found->second);
    // Updated after the old class is redrawn and before PageChanged, so that the next change again
    // knows which page was left.
    previousPage = CurrentPage();
    PageChanged(*store);
    Vibrate(HapticFeedback::ImpactStyle::Medium);
}

void StorePanel::OnDraggedOverLimit(const std::string&, const Engine::Vector2& limit, bool held) {
    // The store is left only when the drag is released beyond the limit with a negative x. Holding
    // there, or dragging past the other end, has no effect.
    if (limit.x < 0.0f && !held) BackOut(gameManager);
}

// ---- Products ----

TemplateGameManager::StoreProductState StorePanel::ProductState(TemplateStoreManager& store, const ProductPointer& product) const {
    // The state is derived from the product and the chosen purchase alone. The moving highlight of
    // a random unlock is not known here, so a redraw of the class wipes it.
    if (product->Purchased()) return product->Selected() ? StoreProductState::Selected : StoreProductState::Purchased;
    if (store.ProductClassHasIndividualCost(product->Class) && product == purchaseProduct) return StoreProductState::Highlighted;
    return StoreProductState::Unpurchased;
}

void StorePanel::ShowState(const ProductPointer& product, TemplateGameManager::StoreProductState state) const {
    if (const ProductCell* cell = Cell(product); cell && cell->StateSelector) cell->StateSelector->SetCurrentState(state);
}

void StorePanel::RefreshCellImage(const ProductPointer& product) const {
    const ProductCell* cell = Cell(product);
    if (!cell || !cell->Image) return;
    const bool purchased = product->Purchased();
    // The preview icon is used only while the product is unbought. The unpurchased material marks
    // unbought products that have no preview, and it is unset in all other cases so a bought
    // product loses it.
    cell->Image->sprite.SetValue(purchased || !product->PreviewIcon ? product->Icon : product->PreviewIcon);
    const auto& material = PanelData->unpurchasedProductMaterial;
    if (!purchased && !product->PreviewIcon && material && material->Assigned()) cell->Image->material.SetValue(material->AssignedValue());
    else cell->Image->material.Unset();
}

void StorePanel::RefreshProductState(TemplateStoreManager& store) { RefreshProductState(store, CurrentProductClass()); }

void StorePanel::RefreshProductState(TemplateStoreManager& store, ProductClass productClass) {
    // Covers all pages of the class, not just the one in view, since a product whose state changed
    // may sit on another page.
    for (const auto& [page, pageClass] : pageClassMap)
        if (pageClass == productClass)
            for (const ProductPointer& product : PageProducts(page)) ShowState(product, ProductState(store, product));
}

void StorePanel::OnProductPressed(const ProductPointer& product) {
    TemplateStoreManager* store = Store();
    // Pressing the product already in use changes nothing and does not mark the store as modified.
    if (!store || product->Selected()) return;
    if (product->Purchased()) {
        product->SetSelected(true);
        RefreshProductState(*store);
        modified = true;
    } else if (store->ProductClassHasIndividualCost(product->Class)) {
        purchaseProduct = product;
        RefreshProductState(*store);
        EnablePurchaseButton(IsPurchaseAvailable(*store), true);
        SetToggle(PanelData->productSelectSelector, false);
    }
}

bool StorePanel::IsPurchaseAvailable(TemplateStoreManager& store) const {
    const ProductClass productClass = CurrentProductClass();
    // A random unlock needs both enough currency and something left on this page. An individual
    // purchase needs a chosen product that can be paid for.
    if (!store.ProductClassHasIndividualCost(productClass)) return store.IsProductClassAffordable(productClass) && !purchaseProductList.empty();
    return purchaseProduct && purchaseProduct->Affordable();
}

void StorePanel::EnablePurchaseButton(bool enable, bool individualCost) {
    if (!PanelData) return;
    using Animation = UiDataStorageNodeBounce::Animation;
    if (PanelData->purchaseBounce) PanelData->purchaseBounce->animation.SetValue(enable ? Animation::Attract : Animation::None);
    SetPressable(PanelData->purchaseButton, enable);
    SetText(PanelData->purchaseText, individualCost ? "BUY NOW" : "UNLOCK RANDOM");
}

// ---- Purchases ----

void StorePanel::OnPurchaseButton() {
    TemplateStoreManager* store = Store();
    // While an unlock is running, a second press must not start another one or pay twice.
    if (!store || UnlockRunning()) return;
    EnablePurchaseButton(false, false);
    // From here on every way out has to release this block, or the store would stay locked: the
    // failures below do it themselves, and CompletePurchase and RandomUnlock do it for the rest.
    Block(purchaseBlock);
    const ProductClass productClass = CurrentProductClass();
    if (store->ProductClassHasIndividualCost(productClass)) {
        // The choice is taken out first, so the product no longer counts as pending;
        // CompletePurchase puts it back if the purchase is refused.
        const ProductPointer product = std::exchange(purchaseProduct, nullptr);
        SetToggle(PanelData->productSelectSelector, true);
        if (!product) {
            Release(purchaseBlock);
            RefreshPage(*store);
            throw Engine::InvalidOperationException("No product is chosen to buy");
        }
        CompletePurchase(*store, product);
        return;
    }
    // A copy is drawn from, because RefreshPage clears and rebuilds the member list and the
    // routine runs over many frames.
    const std::vector<ProductPointer> candidates = purchaseProductList;
    if (candidates.empty()) {
        // Never draw from an empty range.
        Release(purchaseBlock);
        RefreshPage(*store);
        throw Engine::InvalidOperationException("No products remaining: " + TemplateStoreManager::ProductClassName(productClass));
    }
    const Engine::Ref<Kestrune::Ui::UiManager> ui = Manager();
    if (!ui) {
        Release(purchaseBlock);
        throw Engine::InvalidOperationException("The store cannot run its random unlock without a UI manager");
    }
    try {
        unlockRoutine = ui->StartRoutine(RandomUnlock(candidates));
    } catch (...) {
        // No routine is there to release the block later, so it has to happen before the exception
        // goes on.
        Release(purchaseBlock);
        throw;
    }
}

// The candidates are passed by value, so the coroutine keeps its own copy between frames. Nothing
// is bought during the run: the highlight only moves, and the product it rests on is purchased at
// the end.
Engine::Routine StorePanel::RandomUnlock(std::vector<ProductPointer> candidates) {
    TemplateStoreManager* store = Store();
    const auto count = static_cast<std::int32_t>(candidates.size());
    // The result is used as an index, so the upper bound must be exclusive. Without a store the
    // first candidate is highlighted.
    std::int32_t index = store ? store->RandomRange(0, count) : 0;
    ShowState(candidates[static_cast<std::size_t>(index)], StoreProductState::Highlighted);
    float timer = 0.0f;
    float stepTimer = 0.0f;
    float stepLength = kInitialStepLength;
    // With a single candidate there is nothing to move between, so it stays highlighted and only
    // the final pause is kept. The step below also needs at least two, as its range from 1 to
    // count would be empty.
    if (count >= 2) {
        while (timer < kUnlockRunTime) {
            // Unscaled: the store's pause holds the time scale at 0.
            const float frameTime = Engine::Time::unscaledDeltaTime();
            stepTimer += frameTime;
            if (stepTimer > stepLength) {
                ShowState(candidates[static_cast<std::size_t>(index)], StoreProductState::Unpurchased);
                // A step from 1 to count - 1, wrapped round, lands on a different candidate each
                // time. With 5 candidates, index 3 and a step of 4, the next index is 7 % 5 = 2.
                if ((store = Store()) != nullptr) index = (index + store->RandomRange(1, count)) % count;
                ShowState(candidates[static_cast<std::size_t>(index)], StoreProductState::Highlighted);
                Vibrate(HapticFeedback::ImpactStyle::Light);
                // Subtracting keeps the surplus time where a reset would lose it: a timer of 0.09
                // against a step of 0.075 carries 0.015 over to the next step.
                stepTimer -= stepLength;
            }
            stepLength += frameTime * kStepLengthGrowth;
            timer += frameTime;
            co_yield nullptr;
        }
    }
    // Waits in real time for the same reason the loop uses unscaled time: a scaled wait would not
    // end during the pause.
    co_yield Engine::WaitForSecondsRealtime(kUnlockPickDelay);
    // The handle is dropped before buying, since the routine is now finishing by itself. A closing
    // triggered from here on must not try to stop it or treat it as cut short.
    unlockRoutine.reset();
    store = Store();
    if (!store) {
        Release(purchaseBlock);
        co_return;
    }
    // No caller is waiting for this exception, so it is logged. By then CompletePurchase has
    // already released the block and refreshed the page.
    try {
        CompletePurchase(*store, candidates[static_cast<std::size_t>(index)]);
    } catch (...) {
        Engine::Debug::LogException(std::current_exception());
    }
}

// Tells the caller whether a run was cut short. The input block is not touched, so callers follow
// up with ReleaseBlocks.
bool StorePanel::StopUnlock() {
    if (!unlockRoutine) return false;
    // The member is emptied before the routine is stopped, so a second call finds nothing to do.
    const Engine::RoutineHandle handle = *std::exchange(unlockRoutine, std::nullopt);
    if (Kestrune::Ui::UiManager* ui = Manager().TryGet()) ui->StopRoutine(handle);
    return true;
}

void StorePanel::CompletePurchase(TemplateStoreManager& store, const ProductPointer& product) {
    try {
        // This is the step that can be refused, and it comes before any change to the display, so
        // a failure has only the block, the buttons and the choice to restore.
        product->Purchase();
    } catch (...) {
        // Refused: nothing was bought; the player's choice stays and the store takes input again.
        if (store.ProductClassHasIndividualCost(product->Class)) purchaseProduct = product;
        Release(purchaseBlock);
        RefreshProductState(store);
        RefreshPage(store);
        throw;
    }
    ShowState(product, ProductState(store, product));
    RefreshCellImage(product);
    // A bought product is put to use at once. The whole class is redrawn afterwards, because the
    // product selected before must lose its mark as well.
    product->SetSelected(true);
    RefreshProductState(store);
    // Runs after the purchase so that the product leaves the unbought list and the button and
    // badge match the new balance.
    RefreshPage(store);
    CountCurrency(store.Currency());
    Vibrate(HapticFeedback::ImpactStyle::Heavy);
    const auto& animation = PanelData->purchaseEffectBounceAnimation;
    // The bounce over the cell is optional and needs its animation, transform and bounce nodes
    // together. OnPurchaseEffectBounceFinished ends it and detaches the transform.
    if (animation && animation->Assigned() && PanelData->purchaseEffectTransform && PanelData->purchaseEffectBounce) {
        const ProductCell* cell = Cell(product);
        if (cell && cell->Transform)
            PanelData->purchaseEffectTransform->FollowOtherElement(cell->Transform, Kestrune::Ui::UiDataStorageNodeTransform::FollowMode::Rectangle,
                                                                   Engine::Vector3::zero(), {});
        PanelData->purchaseEffectBounce->animation.SetValue(animation->AssignedValue());
    }
    // Input is given back before the effect starts, because the effect is dismissed by a button
    // press and would otherwise stay on screen.
    Release(purchaseBlock);
    if (store.ShowPurchaseEffect(product->Class)) ShowPurchaseEffect(store, product);
    modified = true;
}

void StorePanel::CountCurrency(double to) {
    if (PanelData && PanelData->currency) PanelData->currency->CountTo(to);
}

// ---- Rewarded advert ----

void StorePanel::OnRewardButton() {
    TemplateGameManager* level = gameManager.TryGet();
    if (!level) return;
    // An advert can outlast the panel. The callbacks hold it weakly, so they do nothing once it is
    // gone and do not keep it alive meanwhile.
    const std::weak_ptr<Kestrune::IManaged<>> weak = weak_from_this();
    const auto alive = [weak, this] { return weak.lock() ? this : nullptr; };
    level->ShowRewardedAdvert(
        AdvertServedReason::Store, Engine::Action<>([alive] {
            if (StorePanel* panel = alive()) panel->OnRewardWatched();
        }),
        Engine::Action<>([alive] {
            if (StorePanel* panel = alive(); panel && panel->PanelData && panel->PanelData->rewardButton)
                panel->PanelData->rewardButton->pressEnabled.SetValue(false);
        }),
        true);
}

void StorePanel::OnRewardWatched() {
    TemplateStoreManager* store = Store();
    if (!store) return;
    // The currency is awarded before the counter and the purchase button are updated, since both
    // depend on the new balance.
    store->AwardCurrency(store->RewardCurrency());
    if (PanelData) SetPressable(PanelData->rewardButton, false);
    CountCurrency(store->Currency());
    EnablePurchaseButton(IsPurchaseAvailable(*store), store->ProductClassHasIndividualCost(CurrentProductClass()));
    modified = true;
}

// ---- Purchase effect ----

void StorePanel::OnPurchaseEffectBounceFinished() {
    if (PanelData->purchaseEffectTransform) PanelData->purchaseEffectTransform->UnfollowOtherElement();
    // The animation is unset so that the next purchase sets it anew.
    if (PanelData->purchaseEffectBounce) PanelData->purchaseEffectBounce->animation.Unset();
}

void StorePanel::ShowPurchaseEffect(TemplateStoreManager&, const ProductPointer& product) {
    if (!PanelData || !product) return;
    // The effect moves through PlayingIn, Shown and PlayingOut back to None. Each handler below
    // accepts only the stage before its own, so stray or repeated events are ignored. Where the
    // animation node is missing, the next handler is called directly and the stages still run
    // through.
    effectProduct = product;
    effectStage = EffectStage::PlayingIn;
    SetToggle(PanelData->purchaseEffectSelector, true);
    if (PanelData->purchaseEffectImage) PanelData->purchaseEffectImage->sprite.SetValue(product->Icon);
    SetText(PanelData->puchaseEffectProductText, product->Name);
    if (PanelData->purchaseEffectAnimation) PanelData->purchaseEffectAnimation->SetAnimateState(AnimateState::Forward);
    else OnPurchaseEffectReachedEnd();
}

void StorePanel::OnPurchaseEffectReachedEnd() {
    if (effectStage != EffectStage::PlayingIn) return;
    effectStage = EffectStage::Shown;
    // The button responds only once the effect is fully in view, and the flag prevents a second
    // handler from being added.
    if (PanelData->purchaseEffectButton && !effectButtonBound) {
        effectButtonBound = true;
        PanelData->purchaseEffectButton->pressedAction.Add(Engine::Action<>::Bind<&StorePanel::OnPurchaseEffectButton>(this));
    }
    TemplateStoreManager* store = Store();
    // The class's effect object is set only now, after the entrance has finished; it needs both
    // the store and the remembered product.
    if (PanelData->purchaseEffectArchetype && store && effectProduct)
        PanelData->purchaseEffectArchetype->archetype.SetValue(store->GetPurchaseEffectObject(effectProduct->Class));
}

void StorePanel::OnPurchaseEffectButton() {
    if (effectStage != EffectStage::Shown) return;
    // The stage changes before the handler is removed and the animation reversed, so another press
    // in between is turned away above.
    effectStage = EffectStage::PlayingOut;
    if (effectButtonBound && PanelData->purchaseEffectButton)
        PanelData->purchaseEffectButton->pressedAction.Remove(Engine::Action<>::Bind<&StorePanel::OnPurchaseEffectButton>(this));
    effectButtonBound = false;
    if (PanelData->purchaseEffectAnimation) PanelData->purchaseEffectAnimation->SetAnimateState(AnimateState::Backward);
    else OnPurchaseEffectReachedStart();
}

void StorePanel::OnPurchaseEffectReachedStart() {
    if (effectStage != EffectStage::PlayingOut) return;
    effectStage = EffectStage::None;
    // The product was needed only while the effect was up; its reference is dropped and the
    // spawned object is unset with it.
    effectProduct = nullptr;
    SetToggle(PanelData->purchaseEffectSelector, false);
    if (PanelData->purchaseEffectArchetype) PanelData->purchaseEffectArchetype->archetype.Unset();
}

// ---- Input blocks ----

void StorePanel::Block(Blocker& slot) {
    // Any block already in the slot is released first. Overwriting it would lose the one handle
    // through which the panel can lift it.
    Release(slot);
    if (Kestrune::Ui::UiManager* ui = Manager().TryGet()) slot = ui->BlockInput();
}

void StorePanel::Release(Blocker& slot) {
    // The block may already have been disposed elsewhere, so that is checked first. Emptying the
    // slot makes repeated calls harmless, which OnClose and the destructor rely on.
    if (slot && !slot->Disposed()) slot->Dispose();
    slot.reset();
}

void StorePanel::ReleaseBlocks() {
    Release(playBlock);
    Release(purchaseBlock);
}

} // namespace Template
