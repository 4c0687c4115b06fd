#include "engine/lang/Registry.h"
#include "ui/UiTypeLists.h"
#include "ui/view/Ui3dTransformPopulator.h"
#include "ui/view/UiBaseTransformPopulator.h"
#include "ui/view/UiCanvasGroupCombinedPopulator.h"
#include "ui/view/UiCanvasGroupPopulator.h"
#include "ui/view/UiImagePopulator.h"
#include "ui/view/UiImageSequencePopulator.h"
#include "ui/view/UiManualImageSequencePopulator.h"
#include "ui/view/UiOutlinePopulator.h"
#include "ui/view/UiPhasePopulatorImage.h"
#include "ui/view/UiPopulator.h"
#include "ui/view/UiRawImagePopulator.h"
#include "ui/view/UiRectTransformFollowerPopulator.h"
#include "ui/view/UiRectTransformPopulator.h"
#include "ui/view/UiScreenRectanglePopulator.h"
#include "ui/view/UiSortingGroupPopulator.h"
#include "ui/view/UiTransformInsetPopulator.h"
#include "ui/view/UiTransformPopulator.h"

namespace Kestrune::Ui {

void RegisterViewTypes(Engine::Registry& registry) {
    registry.Class<UiPopulator>();
    // Image, canvas-group and transform populators
    registry.Class<UiBaseTransformPopulator>();
    registry.Class<Ui3dTransformPopulator>();
    registry.Class<UiCanvasGroupCombinedPopulator>();
    registry.Class<UiCanvasGroupPopulator>();
    registry.Class<UiImagePopulator>();
    registry.Class<UiImageSequencePopulator>();
    registry.Class<UiManualImageSequencePopulator>();
    registry.Class<UiOutlinePopulator>();
    registry.Class<UiPhasePopulatorImage::Entry>();
    registry.Class<UiPhasePopulatorImage>();
    registry.Class<UiRawImagePopulator>();
    registry.Class<UiSortingGroupPopulator>();
    registry.Class<UiRectTransformFollowerPopulator>();
    registry.Class<UiRectTransformPopulator>();
    registry.Class<UiScreenRectanglePopulator>();
    registry.Class<UiTransformInsetPopulator>();
    registry.Class<UiTransformPopulator>();
}

} // namespace Kestrune::Ui
