#pragma once
// The version text of the idle game: the application version and build number, then "." and the
// running experiment's hash. It asks the initialiser of its UI manager, which must be an idle
// template initialiser; with an empty hash only the version and build number show.

#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiDataStorageNodeVersionText.h"

namespace Template {

class IdleTemplateGameManager;
class IdleTemplateInitialiser;

/// The idle version text (see the top of this header).
class UiDataStorageNodeIdleVersionText : public Kestrune::Ui::UiDataStorageNodeVersionText {
    ENGINE_REFLECTED(UiDataStorageNodeIdleVersionText, Kestrune::Ui::UiDataStorageNodeVersionText)

public:
    /// The idle initialiser of the node's UI manager; null without a manager or another initialiser.
    Engine::Ref<IdleTemplateInitialiser> Initialiser() const;
    /// That initialiser's idle economy manager; null without one.
    Engine::Ref<IdleTemplateGameManager> GameManager() const;
    /// The manager's ExperimentModeHash; empty without a manager.
    std::string Suffix() const override;
};

} // namespace Template
