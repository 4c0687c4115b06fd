/*
 * Carries tab state both ways between a node and a TabView. Setup builds the bound values and
 * subscribes to the widget, Refresh pushes node values out, and a tab picked on the widget goes
 * back through RegisterInstance. Setup has to succeed before Refresh, which reads the bound values
 * unchecked.
 */
#include "ui/widgets/UiTabViewPopulator.h"

#include "engine/lang/Registry.h"

namespace Template {

bool UiTabViewPopulator::Setup() {
    if (!tabViewData) return MissingReference("tabViewData");
    if (!tabView) return MissingReference("tabView");
    // The widget's own state at this moment is the fallback for each value the node leaves
    // unassigned.
    current = std::make_unique<IntegerValue>(tabViewData, &UiDataStorageNodeTabView::current, tabView->Current());
    count = std::make_unique<IntegerValue>(tabViewData, &UiDataStorageNodeTabView::count, tabView->EnabledCount());
    minimised = std::make_unique<BooleanValue>(tabViewData, &UiDataStorageNodeTabView::minimised, tabView->Minimised());
    subscribed = tabView;
    subscribed->CurrentHasChanged += Engine::Action<std::int32_t>::Bind<&UiTabViewPopulator::OnCurrentHasChanged>(*this);
    return true;
}

void UiTabViewPopulator::Shutdown() {
    // Detaches from the view that Setup subscribed to, even if tabView has been reassigned since;
    // a view already gone is skipped.
    if (TabView* view = subscribed.TryGet()) view->CurrentHasChanged -= Engine::Action<std::int32_t>::Bind<&UiTabViewPopulator::OnCurrentHasChanged>(*this);
    subscribed = nullptr;
}

void UiTabViewPopulator::OnCurrentHasChanged(std::int32_t value) {
    if (UiDataStorageNodeTabView* node = tabViewData.TryGet()) node->RegisterInstance(id, value);
}

void UiTabViewPopulator::Refresh() {
    TabView* view = tabView.TryGet();
    // Without tabs nothing is remembered as sent, so the values still go out once tabs exist.
    if (view == nullptr || view->Count() == 0) return;
    // Sent just on a change from the last value sent. The memory starts at -1, so a first value of
    // 2 is sent and a first -1 is not.
    if (current->Value() != currentValue) {
        currentValue = current->Value();
        view->SetCurrent(currentValue);
    }
    if (count->Value() != countValue) {
        countValue = count->Value();
        view->SetEnabledCount(countValue);
    }
    view->SetMinimised(minimised->Value());
    tabViewData->RegisterInstance(id, currentValue);
    for (std::int32_t index = 0; index < static_cast<std::int32_t>(view->TabList().size()); ++index)
        view->SetBadgeCount(index, tabViewData->GetBadgeCount(index));
}

void UiTabViewPopulator::Reflect(Engine::TypeBuilder<UiTabViewPopulator>& builder) {
    builder.Field("tabViewData", &UiTabViewPopulator::tabViewData);
    builder.Field("tabView", &UiTabViewPopulator::tabView);
    builder.Field("id", &UiTabViewPopulator::id);
}

} // namespace Template
