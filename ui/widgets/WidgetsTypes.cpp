/*
 * Tells the engine's registry about the UI widget types, their nested types and their enums, in
 * one function that runs straight through and keeps no state. Types of the Template namespace are
 * registered here too, under their qualified names. A new widget needs both its header among the
 * includes and a call in the function.
 */
#include "engine/lang/Registry.h"
#include "ui/UiTypeLists.h"
#include "ui/widgets/AnchorInfo.h"
#include "ui/widgets/AntiButton.h"
#include "ui/widgets/Badge.h"
#include "ui/widgets/GraphicRaycaster.h"
#include "ui/widgets/IUiLocator.h"
#include "ui/widgets/IUiLocatorContainer.h"
#include "ui/widgets/KestruneImage.h"
#include "ui/widgets/KestruneRichText.h"
#include "ui/widgets/NonDrawingGraphic.h"
#include "ui/widgets/NotificationUiPanel.h"
#include "ui/widgets/Occluder.h"
#include "ui/widgets/RectTransformExtensions.h"
#include "ui/widgets/PixelLayoutElement.h"
#include "ui/widgets/RadialLayoutGroup.h"
#include "ui/widgets/RectTransformFollower.h"
#include "ui/widgets/ResizableLayoutElement.h"
#include "ui/widgets/RectTransformInset.h"
#include "ui/widgets/ScreenHasBecomeOccludedByUiNotification.h"
#include "ui/widgets/ScreenHasStoppedBeingOccludedByUiNotification.h"
#include "ui/widgets/ScrollRect.h"
#include "ui/widgets/ScrollViewLocator.h"
#include "ui/widgets/ScrollViewSelector.h"
#include "ui/widgets/StandaloneInputModuleExtended.h"
#include "ui/widgets/TabView.h"
#include "ui/widgets/UiBadgePopulator.h"
#include "ui/widgets/UiBouncePopulator.h"
#include "ui/widgets/UiDataStorageNodeBadge.h"
#include "ui/widgets/UiDataStorageNodeBounce.h"
#include "ui/widgets/UiDataStorageNodeBounceAnimationValue.h"
#include "ui/widgets/UiDataStorageNodeTabView.h"
#include "ui/widgets/UiPanel.h"
#include "ui/widgets/UiTabViewPopulator.h"
#include "ui/widgets/AddSceneToBuild.h"
#include "ui/widgets/CameraViewportFitter.h"
#include "ui/widgets/DeprecatedResolutionConverter.h"
#include "ui/widgets/FullScreenTransform.h"
#include "ui/widgets/ProgressBarScaler.h"
#include "ui/widgets/UiSpinner.h"
#include "ui/widgets/UiSpriteAtlasUpdater.h"
#include "ui/widgets/KestruneAspectRatioFitter.h"
#include "ui/widgets/KestruneCanvasScaler.h"
#include "ui/widgets/KestruneGridLayoutGroup.h"
#include "ui/widgets/KestruneLayoutGroup.h"
#include "ui/widgets/ReferenceScale.h"
#include "ui/widgets/ScaledGridLayoutGroup.h"
#include "ui/widgets/ScaledHorizontalLayoutGroup.h"
#include "ui/widgets/ScaledKestruneLayoutGroup.h"
#include "ui/widgets/ScaledLayoutElement.h"
#include "ui/widgets/ScaledRichText.h"
#include "ui/widgets/ScaledText.h"
#include "ui/widgets/ScaledVerticalLayoutGroup.h"
#include "ui/widgets/ZorviCanvasScaler.h"
#include "ui/widgets/ScrollViewPageDots.h"
#include "ui/widgets/ScrollViewPagePriority.h"
#include "ui/widgets/ScrollViewPageSnap.h"
// Image variants, best-fit text, encapsulating layout element, framework button
#include "ui/widgets/AutoAdjustImage.h"
#include "ui/widgets/EncapsulatingLayoutElement.h"
#include "ui/widgets/FontGroup.h"
#include "ui/widgets/GradientImage.h"
#include "ui/widgets/GreyscaleImage.h"
#include "ui/widgets/KestruneButton.h"
#include "ui/widgets/KestruneImageSheet.h"
#include "ui/widgets/SkewImage.h"
#include "ui/widgets/TextElement.h"

namespace Kestrune::Ui {

// The registry belongs to the caller and is only filled here. The names in each enum list are
// written by hand, so a value added to an enum's declaration does not appear here by itself.
void RegisterWidgetsTypes(Engine::Registry& registry) {
    registry.Class<UiPanel>();
    // Resolves to this namespace's GraphicRaycaster, the type held in UiPanel's raycasters, and
    // not to the engine's class of the same name in Engine::UI.
    registry.Class<GraphicRaycaster>();
    registry.Class<Occluder>();
    registry.Class<NotificationUiPanel>();
    // This enum follows its owning class, while most enums below come before theirs; both orders
    // occur in this list.
    registry.Enum<NotificationUiPanel::State>(ENGINE_ENUM_NAMES(Opened, Closed));
    registry.Class<ScreenHasBecomeOccludedByUiNotification>();
    registry.Class<ScreenHasStoppedBeingOccludedByUiNotification>();
    registry.Class<StandaloneInputModuleExtended>();
    // The two nested info types are registered in their own right, next to the input module that
    // declares them.
    registry.Class<StandaloneInputModuleExtended::TouchedObjectInfo>();
    registry.Class<StandaloneInputModuleExtended::TouchUiInteractionInfo>();
    registry.Struct<AnchorInfo>();
    registry.Class<RectTransformInset>();
    // Image, rich text, anti-button, scroll rect, scroll selector and locators
    registry.Enum<KestruneImage::Type>(ENGINE_ENUM_NAMES(Simple, Sliced, Tiled, Filled));
    registry.Enum<KestruneImage::FillMethod>(ENGINE_ENUM_NAMES(Horizontal, Vertical, Radial90, Radial180, Radial360));
    registry.Enum<KestruneImage::OriginHorizontal>(ENGINE_ENUM_NAMES(Left, Right));
    registry.Enum<KestruneImage::OriginVertical>(ENGINE_ENUM_NAMES(Bottom, Top));
    // The corners run clockwise from the bottom left.
    registry.Enum<KestruneImage::Origin90>(ENGINE_ENUM_NAMES(BottomLeft, TopLeft, TopRight, BottomRight));
    // The sides run clockwise from the bottom: Bottom, Left, Top, Right.
    registry.Enum<KestruneImage::Origin180>(ENGINE_ENUM_NAMES(Bottom, Left, Top, Right));
    // Same four names as Origin180 but counter-clockwise, so Left is second there and last here;
    // the two lists are not interchangeable.
    registry.Enum<KestruneImage::Origin360>(ENGINE_ENUM_NAMES(Bottom, Right, Top, Left));
    registry.Class<KestruneImage>();
    registry.Class<KestruneRichText>();
    registry.Class<AntiButton>();
    // None and eight positions around the border; there is no entry for the middle centre.
    registry.Enum<ScrollRect::AdaptiveMode>(
        ENGINE_ENUM_NAMES(None, TopLeft, TopCentre, TopRight, MiddleLeft, MiddleRight, BottomLeft, BottomCentre, BottomRight));
    registry.Class<ScrollRect>();
    // The two locator types go in through Interface, unlike the classes around them.
    registry.Interface<IUiLocator>();
    registry.Interface<IUiLocatorContainer>();
    registry.Class<ScrollViewLocator>();
    registry.Class<ScrollViewSelector>();
    // Screen-space rect operations and follower, non-drawing graphic, counter badge, bounce binding, tab view
    registry.Enum<RectTransformExtensions::Alignment>(ENGINE_ENUM_NAMES(BottomLeft, TopLeft, TopRight, BottomRight, Centre));
    registry.Class<RectTransformFollower>();
    registry.Class<NonDrawingGraphic>();
    registry.Class<Template::Badge>();
    registry.Class<Template::UiDataStorageNodeBadge>();
    registry.Class<Template::UiBadgePopulator>();
    // The names follow the enum's declared values 0 to 6, so None is 0 and SassyWiggle is 6.
    // UiBouncePopulator builds clip names from the lower-case names, so Wiggle belongs to
    // "animation_bounce_wiggle" and a rename also affects which clip is looked for.
    registry.Enum<Template::UiDataStorageNodeBounce::Animation>(ENGINE_ENUM_NAMES(None, Default, Alert, Highlight, Attract, Wiggle, SassyWiggle));
    // The type of the bounce node's `animation` field, registered ahead of the node whose Reflect
    // names that field.
    registry.Class<Template::UiDataStorageNodeBounce::AnimationValue>();
    registry.Class<Template::UiDataStorageNodeBounce>();
    // The shareable form of the value above: several bounce nodes can refer to one of these and so
    // play the same animation.
    registry.Class<Template::UiDataStorageNodeBounceAnimationValue>();
    registry.Class<Template::UiBouncePopulator>();
    registry.Class<Template::TabView>();
    // The node's Instance record has no entry, since Reflect names no field that holds it; the
    // records are built at run time by RegisterInstance.
    registry.Class<Template::UiDataStorageNodeTabView>();
    registry.Class<Template::UiTabViewPopulator>();
    // Screen-fitting widgets, progress bar scaler, spinner and the editor-time components
    registry.Class<FullScreenTransform>();
    registry.Class<CameraViewportFitter>();
    // Opposite edges are paired here, unlike the circular order of the image origins.
    registry.Enum<ProgressBarScaler::Edge>(ENGINE_ENUM_NAMES(Left, Right, Top, Bottom));
    registry.Class<ProgressBarScaler>();
    registry.Class<UiSpinner>();
    // The element type of UiSpriteAtlasUpdater's folderList, registered as a struct with its own
    // Reflect.
    registry.Struct<UiSpriteAtlasUpdater::Folder>();
    registry.Class<UiSpriteAtlasUpdater>();
    registry.Class<DeprecatedResolutionConverter>();
    registry.Class<AddSceneToBuild>();
    // Orientation-aware layout and canvas scalers, reference-scaled texts, layout elements and groups
    registry.Enum<KestruneLayoutGroup::Mode>(ENGINE_ENUM_NAMES(Vertical, Horizontal, VerticalUnrotated, HorizontalUnrotated));
    registry.Class<KestruneLayoutGroup>();
    // Shares its two names with KestruneAspectRatioFitter::Mode below, yet they are separate types
    // and each needs its own entry.
    registry.Enum<KestruneGridLayoutGroup::Mode>(ENGINE_ENUM_NAMES(Default, Orientation));
    registry.Class<KestruneGridLayoutGroup>();
    registry.Enum<KestruneAspectRatioFitter::Mode>(ENGINE_ENUM_NAMES(Default, Orientation));
    registry.Class<KestruneAspectRatioFitter>();
    registry.Enum<KestruneCanvasScaler::Mode>(ENGINE_ENUM_NAMES(Default, Auto1080p, Auto1440p));
    registry.Class<KestruneCanvasScaler>();
    registry.Class<ZorviCanvasScaler>();
    // A free enum of this namespace and not nested in a widget, so it is registered once, ahead of
    // the scaled types.
    registry.Enum<ReferenceScaleMode>(ENGINE_ENUM_NAMES(Unscaled, Width, Height));
    registry.Class<ScaledText>();
    registry.Class<ScaledRichText>();
    registry.Class<ScaledLayoutElement>();
    registry.Class<ScaledGridLayoutGroup>();
    registry.Class<ScaledHorizontalLayoutGroup>();
    registry.Class<ScaledVerticalLayoutGroup>();
    registry.Class<ScaledKestruneLayoutGroup>();
    // Radial layout group, resizable and device-unit layout elements
    registry.Class<RadialLayoutGroup>();
    registry.Class<ResizableLayoutElement>();
    registry.Class<PixelLayoutElement>();
    // This class and the notch element below have no include under their own names; they arrive
    // through another header in the list, so removing an include that looks unneeded can break
    // these calls.
    registry.Class<PointLayoutElement>();
    // Top comes first here, whereas KestruneImage::OriginVertical starts with Bottom.
    registry.Enum<IPhoneXNotchLayoutElement::Placement>(ENGINE_ENUM_NAMES(Top, Bottom));
    registry.Enum<IPhoneXNotchLayoutElement::Orientation>(ENGINE_ENUM_NAMES(Portrait, Landscape));
    registry.Class<IPhoneXNotchLayoutElement>();
    // Page snapping and page dots
    registry.Class<ScrollViewPageSnap>();
    registry.Class<ScrollViewPagePriority>();
    registry.Class<ScrollViewPageDots>();
    // Image variants, best-fit text, encapsulating layout element, framework button
    registry.Class<KestruneImageSheet>();
    registry.Class<AutoAdjustImage>();
    registry.Enum<SkewImage::SkewMode>(ENGINE_ENUM_NAMES(Horizontal, Vertical));
    // Spelt Center here, while RectTransformExtensions::Alignment uses Centre; each list follows
    // its own enum.
    registry.Enum<SkewImage::UniformSide>(ENGINE_ENUM_NAMES(Center, SideOne, SideTwo));
    registry.Class<SkewImage>();
    // Vertical comes first, the reverse of SkewImage::SkewMode above.
    registry.Enum<GradientImage::Orientation>(ENGINE_ENUM_NAMES(Vertical, Horizontal));
    registry.Class<GradientImage>();
    registry.Class<GreyscaleImage>();
    registry.Class<FontGroup>();
    registry.Class<TextElement>();
    registry.Class<EncapsulatingLayoutElement>();
    registry.Class<KestruneButton>();
}

} // namespace Kestrune::Ui
