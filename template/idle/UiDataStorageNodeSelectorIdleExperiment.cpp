#include "template/idle/UiDataStorageNodeSelectorIdleExperiment.h"

#include <memory>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "ui/data/UiManager.h"

namespace Template {

const std::vector<std::string>& UiDataStorageNodeSelectorIdleExperiment::StateStringList() const {
    static const std::vector<std::string> states = [] {
        std::vector<std::string> list{DefaultState};
        const std::vector<std::string>& modes = Kestrune::Ui::SelectorDetail::EnumNamesByValue<IdleTemplateInitialiser::ExperimentMode>();
        list.insert(list.end(), modes.begin(), modes.end());
        return list;
    }();
    return states;
}

const std::string& UiDataStorageNodeSelectorIdleExperiment::CurrentStateString() const {
    const Engine::Ref<Kestrune::Ui::UiManager> manager = Manager();
    if (!manager) throw Engine::InvalidOperationException("The experiment selector '" + identifier + "' has no UI manager to ask");
    const Engine::Ref<Kestrune::Initialiser> initialiser = manager->Initialiser();
    const auto* idle = dynamic_cast<const IdleTemplateInitialiser*>(initialiser.TryGet());
    if (idle == nullptr)
        throw Engine::InvalidCastException("Unable to cast object of type '" +
                                           (initialiser ? initialiser->GetType().FullName() : std::string("null")) + "' to type '" +
                                           Engine::TypeOf<IdleTemplateInitialiser>().FullName() + "'.");
    const std::shared_ptr<IdleTemplateInitialiser::Experiment> experiment = idle->CurrentExperiment();
    currentStateString = experiment && experiment->Mode() ? experiment->ModeName().value_or(DefaultState) : DefaultState;
    return currentStateString;
}

void UiDataStorageNodeSelectorIdleExperiment::SetCurrentStateString(const std::string&) {
    throw Engine::InvalidOperationException("The Experiment value cannot be set");
}

} // namespace Template
