#pragma once
// A localisation key with its cached translation. Only the key is saved. The translation comes from
// the converter on the first read of Value and is kept until the key changes or Refresh() is
// called (after a change of language); without a converter (or once it is destroyed) Value reads
// "*" + key, which marks untranslated text on screen, and nothing is cached.

#include <optional>
#include <string>

#include "engine/object/Ref.h"
#include "framework/services/localisation/ILocalisationConverter.h"

namespace Engine {
template <typename T>
class TypeBuilder;
}

namespace Kestrune {

/// A key with a cached translation (see the top of this header).
class LocalisationString {
public:
    /// An empty key without a converter (what a data file starts from).
    LocalisationString() = default;
    /// A key without a converter; also the implicit conversion from text.
    LocalisationString(std::string initialKey);
    /// A key translated by `localisationConverter`.
    LocalisationString(const Engine::Ref<ILocalisationConverter>& localisationConverter, std::string initialKey);

    /// The key.
    const std::string& Key() const { return localisationKey; }
    /// Sets the key and drops the cached translation.
    void SetKey(std::string key);
    /// The translation (see the top of this header).
    std::string Value() const;
    /// Value(), as the implicit conversion to text.
    operator std::string() const { return Value(); }

    /// Sets the converter; the cached translation stays.
    void Initialise(const Engine::Ref<ILocalisationConverter>& localisationConverter);
    /// Takes the other's converter.
    void Initialise(const LocalisationString& other);
    /// Takes the other's key and drops the cached translation; the converter stays.
    void Copy(const LocalisationString& other);
    /// Drops the cached translation, so the next Value translates again.
    void Refresh();

    /// Registers the saved key.
    static void Reflect(Engine::TypeBuilder<LocalisationString>& builder);

private:
    std::string localisationKey;
    mutable std::optional<std::string> localisationValue;
    Engine::Ref<ILocalisationConverter> converter;
};

} // namespace Kestrune
