#include "engine/lang/Registry.h"
#include "ui/UiTypeLists.h"
#include "ui/widgets/AnchorInfo.h"
#include "ui/widgets/Badge.h"
#include "ui/widgets/GraphicRaycaster.h"
#include "ui/widgets/NonDrawingGraphic.h"
#include "ui/widgets/NotificationUiPanel.h"
#include "ui/widgets/Occluder.h"
#include "ui/widgets/RectTransformExtensions.h"
#include "ui/widgets/RectTransformFollower.h"
#include "ui/widgets/RectTransformInset.h"
#include "ui/widgets/ScreenHasBecomeOccludedByUiNotification.h"
#include "ui/widgets/ScreenHasStoppedBeingOccludedByUiNotification.h"
#include "ui/widgets/StandaloneInputModuleExtended.h"
#include "ui/widgets/TabView.h"
#include "ui/widgets/UiBadgePopulator.h"
#include "ui/widgets/UiBouncePopulator.h"
#include "ui/widgets/UiTabViewPopulator.h"
#include "ui/widgets/UiDataStorageNodeBadge.h"
#include "ui/widgets/UiDataStorageNodeBounce.h"
#include "ui/widgets/UiDataStorageNodeBounceAnimationValue.h"
#include "ui/widgets/UiDataStorageNodeTabView.h"
#include "ui/widgets/UiPanel.h"

namespace Kestrune::Ui {

void RegisterWidgetsTypes(Engine::Registry& registry) {
    registry.Class<UiPanel>();
    registry.Class<GraphicRaycaster>();
    registry.Class<Occluder>();
    registry.Class<NotificationUiPanel>();
    registry.Enum<NotificationUiPanel::State>(ENGINE_ENUM_NAMES(Opened, Closed));
    registry.Class<ScreenHasBecomeOccludedByUiNotification>();
    registry.Class<ScreenHasStoppedBeingOccludedByUiNotification>();
    registry.Class<StandaloneInputModuleExtended>();
    registry.Class<StandaloneInputModuleExtended::TouchedObjectInfo>();
    registry.Class<StandaloneInputModuleExtended::TouchUiInteractionInfo>();
    registry.Struct<AnchorInfo>();
    registry.Class<RectTransformInset>();
    // Screen-space rect transform operations and the follower.
    registry.Enum<RectTransformExtensions::Alignment>(ENGINE_ENUM_NAMES(BottomLeft, TopLeft, TopRight, BottomRight, Centre));
    registry.Class<RectTransformFollower>();
    // The invisible touch catcher of panels.
    registry.Class<NonDrawingGraphic>();
    // The counter badge, its node and its populator.
    registry.Class<Template::Badge>();
    registry.Class<Template::UiDataStorageNodeBadge>();
    registry.Class<Template::UiBadgePopulator>();
    // The bounce node, its shared value and its populator.
    registry.Enum<Template::UiDataStorageNodeBounce::Animation>(ENGINE_ENUM_NAMES(None, Default, Alert, Highlight, Attract, Wiggle, SassyWiggle));
    registry.Class<Template::UiDataStorageNodeBounce::AnimationValue>();
    registry.Class<Template::UiDataStorageNodeBounce>();
    registry.Class<Template::UiDataStorageNodeBounceAnimationValue>();
    registry.Class<Template::UiBouncePopulator>();
    // The tab view, its node and its populator.
    registry.Class<Template::TabView>();
    registry.Class<Template::UiDataStorageNodeTabView>();
    registry.Class<Template::UiTabViewPopulator>();
}

} // namespace Kestrune::Ui
