/*
 * The node is polled on each Refresh, and whether it has a rectangle decides both if the follower
 * is enabled and if its target is updated.
 */
#include "ui/view/UiRectTransformFollowerPopulator.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiRectTransformFollowerPopulator::Setup() {
    if (!rectTransformFollowerData) return MissingReference("rectTransformFollowerData");
    if (!follower) return MissingReference("follower");
    return true;
}

void UiRectTransformFollowerPopulator::Refresh() {
    if (!follower || !rectTransformFollowerData) return;
    const bool hasRectangle = rectTransformFollowerData->HasRectangle();
    follower->SetEnabled(hasRectangle);
    // Without a rectangle the follower keeps its previous one while disabled; Rectangle() is read
    // only once HasRectangle() has said yes.
    if (hasRectangle) follower->rectangle = rectTransformFollowerData->Rectangle();
}

void UiRectTransformFollowerPopulator::Reflect(Engine::TypeBuilder<UiRectTransformFollowerPopulator>& builder) {
    builder.Field("rectTransformFollowerData", &UiRectTransformFollowerPopulator::rectTransformFollowerData);
    builder.Field("follower", &UiRectTransformFollowerPopulator::follower);
}

} // namespace Kestrune::Ui
