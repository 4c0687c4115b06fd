/*
 * Holds a key and translates it lazily: Value() fills the cache through the converter, and SetKey,
 * Copy and Refresh empty it so that the next read translates again.
 */
#include "framework/services/localisation/LocalisationString.h"

#include <utility>

#include "engine/lang/Registry.h"

namespace Kestrune {

LocalisationString::LocalisationString(std::string initialKey) : localisationKey(std::move(initialKey)) {}

LocalisationString::LocalisationString(const Engine::Ref<ILocalisationConverter>& localisationConverter, std::string initialKey)
    : localisationKey(std::move(initialKey)), converter(localisationConverter) {}

void LocalisationString::SetKey(std::string key) {
    localisationKey = std::move(key);
    localisationValue.reset();
}

std::string LocalisationString::Value() const {
    // The cache is consulted before the converter, so text already translated is returned even
    // after the converter has changed or gone.
    if (localisationValue) return *localisationValue;
    if (ILocalisationConverter* active = converter.TryGet()) {
        localisationValue = active->ConvertLocalisationText(localisationKey);
        return *localisationValue;
    }
    // Left uncached, so a converter set later takes effect on the next read. Key "loc_ok" reads
    // "*loc_ok" until then.
    return "*" + localisationKey;
}

// To have shown text translated by the new converter, call Refresh() as well.
void LocalisationString::Initialise(const Engine::Ref<ILocalisationConverter>& localisationConverter) { converter = localisationConverter; }

void LocalisationString::Initialise(const LocalisationString& other) { converter = other.converter; }

void LocalisationString::Copy(const LocalisationString& other) {
    localisationKey = other.localisationKey;
    // The other's cached text is not taken over, since it may come from a different converter than
    // this one's.
    localisationValue.reset();
}

void LocalisationString::Refresh() { localisationValue.reset(); }

void LocalisationString::Reflect(Engine::TypeBuilder<LocalisationString>& builder) {
    builder.Constructor<std::string>();
    builder.Field("localisationKey", &LocalisationString::localisationKey).Private().Stored();
}

} // namespace Kestrune
