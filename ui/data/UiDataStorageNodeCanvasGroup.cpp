/*
 * Relays valid taps from the input module to the group's view and hands the view's answers on.
 * Listening starts after the base initialisation and stops before the base shutdown, with
 * listenedModule linking the two. The listener forwards each answer as an event, while
 * CheckValidUiTapOnChild gathers the answers into one result for its caller.
 */
#include "ui/data/UiDataStorageNodeCanvasGroup.h"

#include "engine/lang/Registry.h"
#include "ui/data/UiManager.h"
#include "ui/data/UiValidTapListening.h"

namespace Kestrune::Ui {

using ValidTapListening::Listen;
using ValidTapListening::StopListening;

void UiDataStorageNodeCanvasGroup::OnInitialise(const Engine::Ref<UiDataStorageNode>& source) {
    UiDataStorageNode::OnInitialise(source);
    Listen(*this, listenedModule, Manager());
}

void UiDataStorageNodeCanvasGroup::OnShutdown() {
    StopListening(*this, listenedModule);
    UiDataStorageNode::OnShutdown();
}

void UiDataStorageNodeCanvasGroup::RemapReferences(const ReferenceMap& map) {
    UiDataStorageNode::RemapReferences(map);
    alpha.RemapReference(map);
    alphaChangeDuration.RemapReference(map);
    interactable.RemapReference(map);
    blocksRaycasts.RemapReference(map);
    ignoreParentGroups.RemapReference(map);
}

void UiDataStorageNodeCanvasGroup::ValidTapOnUiObjectListener(const TapInfo& info) {
    if (!processValidUiTapAction || !validUiTapAction) return;
    // The callback keeps its own reference and a copy of the tap, so it can still test the node if
    // the view answers late; the subscriber is tested again because it may have gone by then.
    const Engine::Ref<UiDataStorageNodeCanvasGroup> self(this);
    const Answer answer([self, info](bool tappedChild) {
        if (self && self->validUiTapAction) self->validUiTapAction.Raise(tappedChild, info);
    });
    processValidUiTapAction.Raise(info, answer);
}

bool UiDataStorageNodeCanvasGroup::CheckValidUiTapOnChild(const TapInfo& info) {
    if (!processValidUiTapAction) return false;
    bool tappedChild = false;
    // Answers are OR-ed: false then true gives true. The callback writes to a local, so the view
    // must answer before Raise returns and must not keep it.
    const Answer answer([&tappedChild](bool answered) { tappedChild = tappedChild || answered; });
    processValidUiTapAction.Raise(info, answer);
    return tappedChild;
}

void UiDataStorageNodeCanvasGroup::Reflect(Engine::TypeBuilder<UiDataStorageNodeCanvasGroup>& builder) {
    builder.Field("alpha", &UiDataStorageNodeCanvasGroup::alpha);
    builder.Field("alphaChangeDuration", &UiDataStorageNodeCanvasGroup::alphaChangeDuration);
    builder.Field("interactable", &UiDataStorageNodeCanvasGroup::interactable);
    builder.Field("blocksRaycasts", &UiDataStorageNodeCanvasGroup::blocksRaycasts);
    builder.Field("ignoreParentGroups", &UiDataStorageNodeCanvasGroup::ignoreParentGroups);
}

} // namespace Kestrune::Ui
