#pragma once
// A populator that publishes scroll targets to a scroll view selector (a list publishes its cells).

#include <map>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/view/UiPopulator.h"
#include "ui/widgets/IUiLocator.h"
#include "ui/widgets/IUiLocatorContainer.h"

namespace Kestrune::Ui {

/// The base of populators that publish scroll targets.
class UiLocatorContainerPopulator : public UiPopulator, public IUiLocatorContainer {
    ENGINE_COMPONENT(UiLocatorContainerPopulator, UiPopulator)
    ENGINE_INTERFACES(IUiLocatorContainer);

public:
    /// A new map from id to target at every call.
    std::map<std::string, Engine::Ref<IUiLocator>> GetLocators() override = 0;

protected:
    UiLocatorContainerPopulator() = default;
};

} // namespace Kestrune::Ui
