#pragma once
// The UI manager as the data model sees it: the owner of an initialised data storage asset, asked
// for the localisation converter of the nodes' texts. The manager's panels, loads and sounds are
// added by the UI manager itself; until then it holds only what the nodes call.

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "framework/core/managers/Manager.h"
#include "framework/services/localisation/ILocalisationConverter.h"

namespace Kestrune::Ui {

/// The owner of initialised UI data storage assets (see the top of this header).
class UiManager : public Kestrune::Manager {
    ENGINE_COMPONENT(UiManager, Kestrune::Manager)

public:
    /// The converter that localised UI texts translate through.
    virtual Engine::Ref<ILocalisationConverter> LocalisationConverter() const = 0;
};

} // namespace Kestrune::Ui
