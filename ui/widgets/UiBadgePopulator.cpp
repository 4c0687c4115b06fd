/*
 * Copies a count from the data node to the badge widget: Setup checks both references and binds
 * the value, and Refresh, which needs that binding, passes it on.
 */
#include "ui/widgets/UiBadgePopulator.h"

#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"

namespace Template {

bool UiBadgePopulator::Setup() {
    if (!badgeData) return MissingReference("badgeData");
    if (!badge) return MissingReference("badge");
    // Starts at the populator's own object and climbs, so sitting on the badge's object counts
    // too; set-up still goes on after the warning.
    for (Engine::Ref<Engine::Transform> at = transform(); at; at = at->parent())
        if (at == badge->transform()) {
            Engine::Debug::LogWarning("UiBadgePopulator on '" + sceneObject()->name() +
                                          "' sits on or under its badge's object, which hides itself at 0 and would switch the populator off with it",
                                      this);
            break;
        }
    // The widget's own count is read once here, as the fallback; a later read would return what
    // Refresh has already written.
    count = std::make_unique<IntegerValue>(badgeData, &UiDataStorageNodeBadge::count, badge->Count());
    return true;
}

void UiBadgePopulator::Refresh() {
    if (Badge* shown = badge.TryGet()) shown->SetCount(count->Value());
}

void UiBadgePopulator::Reflect(Engine::TypeBuilder<UiBadgePopulator>& builder) {
    builder.Field("badgeData", &UiBadgePopulator::badgeData);
    builder.Field("badge", &UiBadgePopulator::badge);
}

} // namespace Template
