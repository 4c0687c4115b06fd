#include "engine/lang/Registry.h"
#include "ui/UiTypeLists.h"
#include "ui/widgets/AnchorInfo.h"
#include "ui/widgets/AntiButton.h"
#include "ui/widgets/GraphicRaycaster.h"
#include "ui/widgets/IUiLocator.h"
#include "ui/widgets/IUiLocatorContainer.h"
#include "ui/widgets/KestruneImage.h"
#include "ui/widgets/KestruneRichText.h"
#include "ui/widgets/NotificationUiPanel.h"
#include "ui/widgets/Occluder.h"
#include "ui/widgets/RectTransformInset.h"
#include "ui/widgets/ScreenHasBecomeOccludedByUiNotification.h"
#include "ui/widgets/ScreenHasStoppedBeingOccludedByUiNotification.h"
#include "ui/widgets/ScrollRect.h"
#include "ui/widgets/ScrollViewLocator.h"
#include "ui/widgets/ScrollViewSelector.h"
#include "ui/widgets/StandaloneInputModuleExtended.h"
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
    // Image, rich text, anti-button, scroll rect, scroll selector and locators
    registry.Enum<KestruneImage::Type>(ENGINE_ENUM_NAMES(Simple, Sliced, Tiled, Filled));
    registry.Enum<KestruneImage::FillMethod>(ENGINE_ENUM_NAMES(Horizontal, Vertical, Radial90, Radial180, Radial360));
    registry.Enum<KestruneImage::OriginHorizontal>(ENGINE_ENUM_NAMES(Left, Right));
    registry.Enum<KestruneImage::OriginVertical>(ENGINE_ENUM_NAMES(Bottom, Top));
    registry.Enum<KestruneImage::Origin90>(ENGINE_ENUM_NAMES(BottomLeft, TopLeft, TopRight, BottomRight));
    registry.Enum<KestruneImage::Origin180>(ENGINE_ENUM_NAMES(Bottom, Left, Top, Right));
    registry.Enum<KestruneImage::Origin360>(ENGINE_ENUM_NAMES(Bottom, Right, Top, Left));
    registry.Class<KestruneImage>();
    registry.Class<KestruneRichText>();
    registry.Class<AntiButton>();
    registry.Enum<ScrollRect::AdaptiveMode>(
        ENGINE_ENUM_NAMES(None, TopLeft, TopCentre, TopRight, MiddleLeft, MiddleRight, BottomLeft, BottomCentre, BottomRight));
    registry.Class<ScrollRect>();
    registry.Interface<IUiLocator>();
    registry.Interface<IUiLocatorContainer>();
    registry.Class<ScrollViewLocator>();
    registry.Class<ScrollViewSelector>();
}

} // namespace Kestrune::Ui
