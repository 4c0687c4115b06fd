#pragma once
// A shared localised string that data values of many nodes read; also a source of text
// placeholders, answering with the string's text in the current language. The authored string
// translates through the UI manager's converter from initialisation on; an override string
// translates through whatever converter it carries.

#include <memory>
#include <string>

#include "engine/lang/Reflected.h"
#include "framework/services/localisation/LocalisationString.h"
#include "ui/data/IUiDataStorageTextSubstitution.h"
#include "ui/data/UiDataStorageNode.h"
#include "ui/data/UiDataStorageNodeValue.h"

namespace Kestrune::Ui {

/// A shared localised string (see the top of this header).
class UiDataStorageNodeLocalisationValue : public UiDataStorageNodeValue<std::shared_ptr<Kestrune::LocalisationString>>,
                                           public IUiDataStorageTextSubstitution {
    ENGINE_REFLECTED(UiDataStorageNodeLocalisationValue, UiDataStorageNode)
    ENGINE_INTERFACES(IUiDataStorageTextSubstitution);
    static void Reflect(Engine::TypeBuilder<UiDataStorageNodeLocalisationValue>& builder) { ReflectValue(builder); }

public:
    UiDataStorageNodeLocalisationValue() { value = std::make_shared<Kestrune::LocalisationString>(); }

    /// The base initialisation, then the authored string gets the node's converter.
    void OnInitialise(const Engine::Ref<UiDataStorageNode>& source) override;

    bool Assigned() const override { return UiDataStorageNodeValue::Assigned(); }
    std::string SubstitutionIdentifier() const override { return identifier; }
    /// The translated text of the assigned string; empty when it is null.
    std::string AssignedText() override;
    std::string Format(const std::string& text) override { return text; }
};

} // namespace Kestrune::Ui
