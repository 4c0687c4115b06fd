#pragma once
// Shows the random reward advert button while a selector node is in one state and hides it in every
// other: each change of the state string (the first evaluation included) shows or hides the button
// once.

#include <optional>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Ref.h"
#include "ui/view/UiSelectorPopulator.h"

namespace Template {

class UiIdleRandomRewardAdvertPopulator;

/// The random reward advert button's show and hide (see the top of this header).
class UiSelectorPopulatorRandomAdvert : public Kestrune::Ui::UiSelectorPopulator {
    ENGINE_COMPONENT(UiSelectorPopulatorRandomAdvert, Kestrune::Ui::UiSelectorPopulator)
    static void Reflect(Engine::TypeBuilder<UiSelectorPopulatorRandomAdvert>& builder);

public:
    /// The state that shows the button.
    std::string onState;
    Engine::Ref<UiIdleRandomRewardAdvertPopulator> randomAdvert;

    bool Setup() override;
    void Refresh() override;
    void Dereference(const SceneObjectSet& sceneObjects, const ComponentSet& components) override;

private:
    std::optional<std::string> previousState;
};

} // namespace Template
