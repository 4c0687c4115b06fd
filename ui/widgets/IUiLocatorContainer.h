#pragma once
// What publishes scroll targets besides a selector's own locators (a list's cells, say): a new map
// from id to locator at every call.

#include <map>
#include <string>

#include "engine/object/Ref.h"
#include "ui/widgets/IUiLocator.h"

namespace Kestrune::Ui {

/// A source of scroll targets.
class IUiLocatorContainer {
public:
    virtual ~IUiLocatorContainer() = default;
    virtual std::map<std::string, Engine::Ref<IUiLocator>> GetLocators() = 0;
};

} // namespace Kestrune::Ui
