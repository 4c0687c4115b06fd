#pragma once

#include <string>

namespace Kestrune {

/// Turns localisation keys into text in the current language. Implemented by engine objects (in
/// the game, the template's data manager), so holders keep it as an Engine::Ref.
class ILocalisationConverter {
public:
    virtual ~ILocalisationConverter() = default;
    /// The current language.
    virtual std::string Language() const = 0;
    /// The current language-and-region code.
    virtual std::string LanguageCode() const = 0;
    /// The text of a key in the current language.
    virtual std::string ConvertLocalisationText(const std::string& key) = 0;
};

} // namespace Kestrune
