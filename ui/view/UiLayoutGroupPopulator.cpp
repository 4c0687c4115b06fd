/*
 * Connects two kinds of layout group to their nodes. The plain group gets its child alignment
 * through a value made in Setup and written in Refresh, while the radial one only has its
 * references checked.
 */
#include "ui/view/UiLayoutGroupPopulator.h"

#include "engine/lang/Registry.h"

namespace Kestrune::Ui {

bool UiLayoutGroupPopulator::Setup() {
    if (!layoutGroup) return MissingReference("layoutGroup");
    if (!layoutGroupData) return MissingReference("layoutGroupData");
    // The group's current alignment is the default: a group authored as centred stays centred
    // while the node assigns nothing.
    childAlignment = std::make_unique<EnumerationValue<Engine::UI::TextAnchor>>(layoutGroupData, &UiDataStorageNodeLayoutGroup::childAlignment,
                                                                               layoutGroup->childAlignment());
    return true;
}

void UiLayoutGroupPopulator::Refresh() {
    // Does nothing once the group is gone or before Setup has made the value.
    if (Engine::UI::LayoutGroup* group = layoutGroup.TryGet(); group != nullptr && childAlignment) group->SetChildAlignment(childAlignment->Value());
}

void UiLayoutGroupPopulator::Reflect(Engine::TypeBuilder<UiLayoutGroupPopulator>& builder) {
    builder.Field("layoutGroup", &UiLayoutGroupPopulator::layoutGroup);
    builder.Field("layoutGroupData", &UiLayoutGroupPopulator::layoutGroupData);
}

// Builds no value, since its Refresh is empty; the result only tells whether both references are
// present.
bool UiRadialLayoutGroupPopulator::Setup() {
    if (!radialLayoutGroup) return MissingReference("radialLayoutGroup");
    if (!radialLayoutGroupData) return MissingReference("radialLayoutGroupData");
    return true;
}

void UiRadialLayoutGroupPopulator::Reflect(Engine::TypeBuilder<UiRadialLayoutGroupPopulator>& builder) {
    builder.Field("radialLayoutGroup", &UiRadialLayoutGroupPopulator::radialLayoutGroup);
    builder.Field("radialLayoutGroupData", &UiRadialLayoutGroupPopulator::radialLayoutGroupData);
}

} // namespace Kestrune::Ui
