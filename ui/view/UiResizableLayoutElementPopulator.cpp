/*
 * Links a resizable layout element and its node in both directions: Refresh carries the node's
 * expanded flag to the element, and the element's resize events are passed back to the node. Setup
 * subscribes the handlers and gives the element its source of frame time, and Shutdown takes both
 * away again.
 */
#include "ui/view/UiResizableLayoutElementPopulator.h"

#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "framework/core/helper/TimeHelper.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

bool UiResizableLayoutElementPopulator::Setup() {
    if (!layoutElement) return MissingReference("layoutElement");
    if (!layoutElementData) return MissingReference("layoutElementData");
    expanded = std::make_unique<BooleanValue>(layoutElementData, &UiDataStorageNodeResizableLayoutElement::expanded, layoutElement->Expanded());
    // Remembers which element received the handlers, so Shutdown unhooks that one even if
    // layoutElement has been pointed elsewhere since.
    boundElement = layoutElement;
    boundElement->ElementHasResized += Engine::Action<float>::Bind<&UiResizableLayoutElementPopulator::OnElementHasResized>(*this);
    boundElement->ElementIsResizing += Engine::Action<float>::Bind<&UiResizableLayoutElementPopulator::OnElementIsResizing>(*this);
    boundElement->SetDeltaTimeFunction(Engine::Func<float>::Bind<&UiResizableLayoutElementPopulator::UiDeltaTime>(*this));
    // Applied without the comparison Refresh makes, so Expand or Contract is called even if the
    // element already reports the wanted state.
    Apply(expanded->Value());
    return true;
}

void UiResizableLayoutElementPopulator::Apply(bool expand) {
    ResizableLayoutElement* element = layoutElement.TryGet();
    if (element == nullptr) return;
    if (expand) element->Expand();
    else element->Contract();
}

void UiResizableLayoutElementPopulator::Refresh() {
    const ResizableLayoutElement* element = layoutElement.TryGet();
    if (element == nullptr || !expanded) return;
    // Acting only on a difference keeps Expand or Contract from being called again on every
    // Refresh.
    if (const bool expand = expanded->Value(); expand != element->Expanded()) Apply(expand);
}

float UiResizableLayoutElementPopulator::UiDeltaTime() {
    if (const UiDataStorageNodeResizableLayoutElement* node = layoutElementData.TryGet())
        if (const Engine::Ref<UiManager> manager = node->Manager()) return manager->DeltaTime();
    // Reached when the node is gone or has no manager, so the element still gets a frame time.
    return Helper::TimeHelper::CappedUnscaledDeltaTime();
}

void UiResizableLayoutElementPopulator::OnElementHasResized(float size) {
    // The node learns only whether the size exceeds Epsilon: 0 gives false, 120 gives true.
    if (UiDataStorageNodeResizableLayoutElement* node = layoutElementData.TryGet()) node->OnResized(size > Engine::Mathf::Epsilon);
}

void UiResizableLayoutElementPopulator::OnElementIsResizing(float size) {
    static_cast<void>(size);
    if (UiDataStorageNodeResizableLayoutElement* node = layoutElementData.TryGet()) node->OnResizing();
}

void UiResizableLayoutElementPopulator::Shutdown() {
    ResizableLayoutElement* element = boundElement.TryGet();
    // Cleared before the early return, so a repeated Shutdown finds no element and does nothing.
    boundElement = nullptr;
    if (element == nullptr) return;
    // The time function and both handlers are bound to this object, so an element that outlives it
    // must not keep them.
    element->SetDeltaTimeFunction(nullptr);
    element->ElementHasResized -= Engine::Action<float>::Bind<&UiResizableLayoutElementPopulator::OnElementHasResized>(*this);
    element->ElementIsResizing -= Engine::Action<float>::Bind<&UiResizableLayoutElementPopulator::OnElementIsResizing>(*this);
}

void UiResizableLayoutElementPopulator::Reflect(Engine::TypeBuilder<UiResizableLayoutElementPopulator>& builder) {
    builder.Field("layoutElement", &UiResizableLayoutElementPopulator::layoutElement);
    builder.Field("layoutElementData", &UiResizableLayoutElementPopulator::layoutElementData);
}

} // namespace Kestrune::Ui
