#pragma once
// The level-based flavour's store panel ("uiscene_store") and its data nodes. The pages are built
// once, at the first set-up: one product class per page, nine or four products a page, numbered
// across the classes in class order. A recycled panel keeps its pages and bindings and only moves
// to the requested class's page.
//
// Input blocks. The panel blocks the UI's input while it plays in or out and while a purchase runs.
// Each block lives in its own slot: a new block of a slot replaces the old one, and every road out
// (the end of the playback, a refused purchase, an empty candidate list, a close or the panel's
// destruction mid-animation) disposes it, so input is never left blocked.
//
// The random unlock runs on unscaled time: the store holds a pause (time scale 0) while it is open.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"
#include "template/level/TemplateGameManager.h"
#include "template/level/TemplateStoreManager.h"
#include "ui/data/UiDataStorageNodeAnimate.h"
#include "ui/data/UiDataStorageNodeArchetype.h"
#include "ui/data/UiDataStorageNodeAspectRatioFitter.h"
#include "ui/data/UiDataStorageNodeButton.h"
#include "ui/data/UiDataStorageNodeCell.h"
#include "ui/data/UiDataStorageNodeImage.h"
#include "ui/data/UiDataStorageNodeList.h"
#include "ui/data/UiDataStorageNodeMaterialValue.h"
#include "ui/data/UiDataStorageNodeNumberCountText.h"
#include "ui/data/UiDataStorageNodeNumberText.h"
#include "ui/data/UiDataStorageNodePanel.h"
#include "ui/data/UiDataStorageNodeScrollViewPageSnap.h"
#include "ui/data/UiDataStorageNodeSelectorEnumeration.h"
#include "ui/data/UiDataStorageNodeSelectorToggle.h"
#include "ui/data/UiDataStorageNodeText.h"
#include "ui/data/UiDataStorageNodeTransform.h"
#include "ui/data/UiManager.h"
#include "ui/widgets/UiDataStorageNodeBounce.h"
#include "ui/widgets/UiDataStorageNodeBounceAnimationValue.h"

namespace Template {

/// A store cell's look.
class UiDataStorageNodeSelectorStoreProductState
    : public Kestrune::Ui::UiDataStorageNodeSelectorEnumeration<TemplateGameManager::StoreProductState> {
    ENGINE_REFLECTED(UiDataStorageNodeSelectorStoreProductState, Kestrune::Ui::UiDataStorageNodeSelector)
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeSelectorStoreProductState>& builder) { ReflectEnumeration(builder); }
};

/// The store panel's data. The product cell's nodes (productIcon .. productTransform) are the cell
/// archetype's components, found again in every cloned cell.
class UiDataPanelStore : public Kestrune::Ui::UiDataStorageNodePanel {
    ENGINE_REFLECTED(UiDataPanelStore, Kestrune::Ui::UiDataStorageNodePanel)
    static void Reflect(Engine::TypeBuilder<UiDataPanelStore>& builder);

public:
    template <typename T>
    using Node = Engine::Ref<T>;
    using Button = Kestrune::Ui::UiDataStorageNodeButton;
    using Text = Kestrune::Ui::UiDataStorageNodeText;
    using NumberText = Kestrune::Ui::UiDataStorageNodeNumberText;
    using Toggle = Kestrune::Ui::UiDataStorageNodeSelectorToggle;
    using Transform = Kestrune::Ui::UiDataStorageNodeTransform;
    using Image = Kestrune::Ui::UiDataStorageNodeImage;
    using List = Kestrune::Ui::UiDataStorageNodeList;
    using Animate = Kestrune::Ui::UiDataStorageNodeAnimate;

    void RemapReferences(const ReferenceMap& map) override;

    Node<Button> backButton;
    Node<Animate> rootAnimate;
    Node<Transform> gamesSectionTransform;
    Node<Kestrune::Ui::UiDataStorageNodeAspectRatioFitter> aspectRatioFitter;
    Node<Text> pageTitle;
    Node<Text> pageSubtitle;
    Node<List> pageListX9;
    Node<List> pageListX4;
    Node<List> gridList;
    Node<Kestrune::Ui::UiDataStorageNodeCell> productCell;
    Node<Kestrune::Ui::UiDataStorageNodeScrollViewPageSnap> productsPageSnap;
    Node<Kestrune::Ui::UiDataStorageNodeMaterialValue> unpurchasedProductMaterial;
    Node<Image> productIcon;
    Node<Button> productButton;
    Node<Text> productFooter;
    Node<Text> productHeader;
    Node<Toggle> productHeaderSelector;
    Node<UiDataStorageNodeSelectorStoreProductState> productState;
    Node<Transform> productTransform;
    Node<Toggle> costSelector;
    Node<NumberText> cost;
    Node<Kestrune::Ui::UiDataStorageNodeNumberCountText> currency;
    Node<NumberText> reward;
    Node<Button> purchaseButton;
    Node<Text> purchaseText;
    Node<Button> rewardButton;
    Node<Text> rewardText;
    Node<Toggle> rewardAvailableSelector;
    Node<UiDataStorageNodeBounce> purchaseBounce;
    Node<Transform> purchaseEffectTransform;
    Node<UiDataStorageNodeBounce> purchaseEffectBounce;
    Node<UiDataStorageNodeBounceAnimationValue> purchaseEffectBounceAnimation;
    Node<Toggle> purchaseEffectSelector;
    Node<Animate> purchaseEffectAnimation;
    Node<Image> purchaseEffectImage;
    Node<Button> purchaseEffectButton;
    Node<Text> puchaseEffectProductText;
    Node<Kestrune::Ui::UiDataStorageNodeArchetype> purchaseEffectArchetype;
    Node<Toggle> purchaseBadgeSelector;
    Node<NumberText> purchaseBadgeText;
    Node<Toggle> productSelectSelector;
    Node<Text> productSelectText;
};

/// The store ("uiscene_store"; see the top of this header).
class TemplateGameManager::StorePanel : public TemplateUiManager::DataPanel<StorePanelData> {
    ENGINE_REFLECTED(StorePanel, TemplateUiManager::Panel)

public:
    using ProductClass = TemplateStoreManager::ProductClass;
    using ProductPointer = TemplateStoreManager::ProductPointer;

    /// The nodes of one product's cell.
    struct ProductCell {
        Engine::Ref<UiDataStorageNodeSelectorStoreProductState> StateSelector;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeTransform> Transform;
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeImage> Image;
        /// The cell's button, bound to the product's press.
        Engine::Ref<Kestrune::Ui::UiDataStorageNodeButton> Button;
    };

    StorePanel(ScenePtr scene, TemplateUiManager::DataStoragePtr data, std::vector<TemplateUiManager::DataStoragePtr> secondaryDataList);
    ~StorePanel() override;

    using DataPanel::Setup;
    /// NotImplementedException "Page mode not implemented: " + mode for a class whose page mode is
    /// neither Nine nor Four (at the first set-up, while the pages are built).
    void Setup(bool recycled, const Engine::Ref<BaseTemplateGameManager>& gameManager, const std::shared_ptr<StorePanelData>& data) override;
    /// Plays out with input blocked, then `completionAction`. Nothing while a play-out runs.
    void Close(Engine::Action<> completionAction);
    /// Leaves the store; once per visit.
    void BackOut(const Engine::Ref<TemplateGameManager>& gameManager);
    /// Ends a running unlock and effect, releases every input block, raises closedEvent.
    void OnClose(bool recycle) override;

    void RefreshPage(TemplateStoreManager& store);
    void PageChanged(TemplateStoreManager& store);
    /// Every cell of the class (the current page's class when none is given) shows its state.
    void RefreshProductState(TemplateStoreManager& store);
    void RefreshProductState(TemplateStoreManager& store, ProductClass productClass);
    /// The lowest page of the class with a product not purchased; the class's last page when all
    /// are purchased; 0 when the class has no page.
    std::int32_t ProductClassPage(ProductClass productClass) const;
    bool IsPurchaseAvailable(TemplateStoreManager& store) const;
    void EnablePurchaseButton(bool enable, bool individualCost);
    void ShowPurchaseEffect(TemplateStoreManager& store, const ProductPointer& product);

    /// The page the page snap's first view shows; before a view reports, the page it was asked to show.
    std::int32_t CurrentPage() const;
    /// The current page's class; Basic when there are no pages.
    ProductClass CurrentProductClass() const;
    /// Something was bought, selected or earned during this visit.
    bool Changed() const { return modified; }
    std::int32_t PageCount() const { return static_cast<std::int32_t>(gridList.size()); }
    /// The class of a page; KeyNotFoundException for a page that does not exist.
    ProductClass PageClass(std::int32_t page) const;
    /// A page's list node; null for a page that does not exist.
    Engine::Ref<Kestrune::Ui::UiDataStorageNodeList> Page(std::int32_t page) const {
        return page >= 0 && page < PageCount() ? gridList[static_cast<std::size_t>(page)] : Engine::Ref<Kestrune::Ui::UiDataStorageNodeList>();
    }
    /// The products of a page, in order; empty for a page that does not exist.
    const std::vector<ProductPointer>& PageProducts(std::int32_t page) const;
    /// The cell's nodes of a product; null when the product has no cell.
    const ProductCell* Cell(const ProductPointer& product) const;
    const ProductPointer& PurchaseProduct() const { return purchaseProduct; }
    bool UnlockRunning() const { return unlockRoutine.has_value(); }

    Engine::Ref<UiDataPanelStore> PanelData;
    /// The main menu's state when the store was opened; none when no menu was open.
    std::optional<MenuState> menuState;
    /// Raised by OnClose.
    Engine::Event<> closedEvent;
    /// Runs the action at the next close only (after closedEvent's handlers).
    void AddClosedActionOnce(Engine::Action<> action) { closedActionsOnce.push_back(std::move(action)); }

private:
    using Blocker = std::unique_ptr<Kestrune::Ui::UiManager::InputBlocker>;
    enum class EffectStage { None, PlayingIn, Shown, PlayingOut };

    TemplateStoreManager* Store() const;
    void BuildPages(TemplateStoreManager& store, const StorePanelData& data);
    /// Clones a page of the class's page archetype and maps it to the class.
    void AddPage(TemplateStoreManager& store, ProductClass productClass);
    void AddProduct(TemplateStoreManager& store, std::int32_t page, const ProductPointer& product);
    TemplateGameManager::StoreProductState ProductState(TemplateStoreManager& store, const ProductPointer& product) const;
    void ShowState(const ProductPointer& product, TemplateGameManager::StoreProductState state) const;
    /// The cell's image and material for the product's purchased state.
    void RefreshCellImage(const ProductPointer& product) const;
    void Subscribe();
    void Unsubscribe();
    /// Adds the handler to the event and remembers how to take it off again.
    template <typename TNode, typename... Args>
    void Bind(const Engine::Ref<TNode>& node, Engine::Event<Args...>& event, Engine::Action<Args...> handler);

    void OnBackButton();
    void OnInstanceRegistered(const std::string& identifier);
    void OnInstancePageChanged(const std::string& identifier);
    void OnDraggedOverLimit(const std::string& identifier, const Engine::Vector2& limit, bool held);
    void OnProductPressed(const ProductPointer& product);
    void OnPurchaseButton();
    void OnRewardButton();
    void OnRewardWatched();
    void OnRootReachedEnd();
    void OnRootReachedStart();
    void OnPurchaseEffectBounceFinished();
    void OnPurchaseEffectReachedEnd();
    void OnPurchaseEffectReachedStart();
    void OnPurchaseEffectButton();
    /// Buys the product and shows the result; the purchase block is released on every road.
    void CompletePurchase(TemplateStoreManager& store, const ProductPointer& product);
    Engine::Routine RandomUnlock(std::vector<ProductPointer> candidates);
    /// True when an unlock was running.
    bool StopUnlock();
    void CountCurrency(double to);
    void Block(Blocker& slot);
    static void Release(Blocker& slot);
    void ReleaseBlocks();

    Engine::Ref<TemplateGameManager> gameManager;
    std::vector<Engine::Ref<Kestrune::Ui::UiDataStorageNodeList>> gridList;
    std::map<std::int32_t, ProductClass> pageClassMap;
    std::map<std::int32_t, std::vector<ProductPointer>> pageProductMap;
    std::map<ProductPointer, ProductCell> productCellMap;
    std::vector<ProductPointer> purchaseProductList;
    ProductPointer purchaseProduct;
    bool modified = false;
    bool backingOut = false;
    bool pagesBuilt = false;
    std::int32_t previousPage = 0;
    /// The play-in or play-out's block, and the purchase's.
    Blocker playBlock;
    Blocker purchaseBlock;
    bool closing = false;
    Engine::Action<> closeCompletion;
    std::optional<Engine::RoutineHandle> unlockRoutine;
    EffectStage effectStage = EffectStage::None;
    bool effectButtonBound = false;
    ProductPointer effectProduct;
    std::vector<Engine::Action<>> closedActionsOnce;
    /// How to take off each handler this panel added to its nodes.
    std::vector<std::function<void()>> unbinders;
};

} // namespace Template
