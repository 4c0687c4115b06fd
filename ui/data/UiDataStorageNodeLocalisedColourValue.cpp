/*
 * Chooses a colour by the current language. Deserialising files copies of the authored entries in
 * a hash map, and both Assigned and Value begin by looking up Language() there, so a change to
 * entryList shows only after OnAfterDeserialise has run again. Once an entry exists, Assigned
 * reports on that entry alone, whereas Value goes on to the shared reference, the override and the
 * plain colour when the entry is unassigned.
 */
#include "ui/data/UiDataStorageNodeLocalisedColourValue.h"

#include <cctype>

#include "engine/lang/Registry.h"
#include "framework/services/locale/Locale.h"
#include "ui/data/UiManager.h"

namespace Kestrune::Ui {

namespace {

std::string ToLowerAscii(std::string text) {
    // The cast to unsigned char is needed because std::tolower is undefined for negative values,
    // which a plain char can hold for bytes above 127.
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

bool UiDataStorageNodeLocalisedColourValue::Entry::Assigned() const {
    if (const UiDataStorageNodeColourValue* node = reference.TryGet(); node != nullptr && node->Assigned()) return true;
    return used;
}

Engine::Colour UiDataStorageNodeLocalisedColourValue::Entry::AssignedColour() const {
    // Same test as in Assigned, so the two agree on the source: a reference that is present but
    // unassigned is passed over in favour of the entry's own value.
    if (const UiDataStorageNodeColourValue* node = reference.TryGet(); node != nullptr && node->Assigned()) return node->AssignedValue();
    return value;
}

void UiDataStorageNodeLocalisedColourValue::Entry::Reflect(Engine::TypeBuilder<Entry>& builder) {
    builder.Field("language", &Entry::language);
    builder.Field("value", &Entry::value);
    builder.Field("used", &Entry::used);
    builder.Field("reference", &Entry::reference);
}

void UiDataStorageNodeLocalisedColourValue::Reflect(Engine::TypeBuilder<UiDataStorageNodeLocalisedColourValue>& builder) {
    builder.Field("reference", &UiDataStorageNodeLocalisedColourValue::reference);
    builder.Field("entryList", &UiDataStorageNodeLocalisedColourValue::entryList);
}

std::string UiDataStorageNodeLocalisedColourValue::Language() const {
    const Engine::Ref<UiManager> manager = Manager();
    if (UiManager* owner = manager.TryGet()) {
        // A manager without a converter answers as an uninitialised asset does.
        if (const Engine::Ref<ILocalisationConverter> converter = owner->LocalisationConverter()) return converter->Language();
    }
    return Kestrune::Locale::Language();
}

const UiDataStorageNodeLocalisedColourValue::Entry* UiDataStorageNodeLocalisedColourValue::FindEntry() const {
    const auto found = map.find(Language());
    // The pointer leads into the map and is good only until OnAfterDeserialise clears it, so
    // callers use it at once and don't keep it.
    return found == map.end() ? nullptr : &found->second;
}

bool UiDataStorageNodeLocalisedColourValue::Assigned() const {
    if (const Entry* entry = FindEntry()) return entry->Assigned();
    if (const UiDataStorageNodeColourValue* node = reference.TryGet()) return node->Assigned();
    return UiDataStorageNodeColourValue::Assigned();
}

const Engine::Colour& UiDataStorageNodeLocalisedColourValue::Value() const {
    if (const Entry* entry = FindEntry(); entry != nullptr && entry->Assigned()) {
        // Kept in the node so a reference can be handed out, as for the other sources.
        chosen = entry->AssignedColour();
        // The next call that finds an assigned entry overwrites this member, so a caller that
        // needs the colour for longer should copy it.
        return chosen;
    }
    if (const UiDataStorageNodeColourValue* node = reference.TryGet(); node != nullptr && node->Assigned()) return node->AssignedValue();
    if (overridden) return overrideValue;
    return value;
}

void UiDataStorageNodeLocalisedColourValue::OnAfterDeserialise() {
    map.clear();
    // With "EN" listed before "en", both fold to the key "en" and the second entry's colour is
    // kept.
    for (const Entry& entry : entryList) map.insert_or_assign(ToLowerAscii(entry.language), entry);
}

} // namespace Kestrune::Ui
