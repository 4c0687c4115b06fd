#pragma once
// The root component of a generic menu spawned into the idle main menu by data: it finds the idle
// economy manager of its UI manager's initialiser when the instance is initialised and lets the
// menu close itself (the main menu returns to no menu while a generic menu is open).

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/data/UiArchetypeInstance.h"

namespace Template {

class IdleTemplateGameManager;

/// A generic menu's root (see the top of this header).
class IdleTemplateGenericMenu : public Kestrune::Ui::UiArchetypeInstance {
    ENGINE_COMPONENT(IdleTemplateGenericMenu, Kestrune::Ui::UiArchetypeInstance)

public:
    /// The base hook, then GameManager from the UI manager's idle initialiser (null without one).
    void OnInitialise() override;
    /// The main menu's CloseGeneric; nothing without a manager or a loaded main menu.
    void Close();

    Engine::Ref<IdleTemplateGameManager> GameManager() const { return gameManager; }

private:
    Engine::Ref<IdleTemplateGameManager> gameManager;
};

} // namespace Template
