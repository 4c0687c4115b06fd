#include "ui/data/UiDataStorageNodeText.h"

#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

std::string UiDataStorageNodeText::AssignedText() {
    const LocalisationValue::Held& held = text.Value();
    return held ? held->Value() : std::string();
}

void UiDataStorageNodeText::OnInitialise(const Engine::Ref<UiDataStorageNode>& source) {
    UiDataStorageNodeTextCommonOf::OnInitialise(source);
    text.Initialise(LocalisationConverter());
    if (UiManager* manager = Manager().TryGet()) {
        languageSource = Engine::Ref<UiManager>(manager);
        manager->LanguageHasChanged += Engine::Action<>::Bind<&UiDataStorageNodeText::OnLanguageHasChanged>(this);
    }
}

void UiDataStorageNodeText::OnShutdown() {
    if (UiManager* manager = languageSource.TryGet()) manager->LanguageHasChanged -= Engine::Action<>::Bind<&UiDataStorageNodeText::OnLanguageHasChanged>(this);
    languageSource = Engine::Ref<UiManager>();
    UiDataStorageNodeTextCommonOf::OnShutdown();
}

void UiDataStorageNodeText::OnLanguageHasChanged() { text.Refresh(); }

} // namespace Kestrune::Ui
