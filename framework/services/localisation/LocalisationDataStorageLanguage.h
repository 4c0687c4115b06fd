#pragma once

#include <string>
#include <vector>

#include "framework/services/localisation/LocalisationDataStorageBaseNode.h"

namespace Kestrune {

/// One language a localisation table offers.
class LocalisationDataStorageLanguage : public LocalisationDataStorageBaseNode {
    ENGINE_REFLECTED(LocalisationDataStorageLanguage, LocalisationDataStorageBaseNode)

public:
    /// The language code.
    std::string code;
    /// The language's name as shown to the player.
    std::string languageName;
    /// The currency symbols of the language.
    std::string currencySymbols;

    /// code + " (" + languageName + ")".
    std::string GetDisplayName(int index, const std::vector<Engine::Ref<DataStorageNode>>& nodeList) const override;

private:
    static void Reflect(Engine::TypeBuilder<LocalisationDataStorageLanguage>& builder);
};

} // namespace Kestrune
