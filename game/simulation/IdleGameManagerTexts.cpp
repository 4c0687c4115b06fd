// The game idle manager's texts: the cached menu titles and the translations of the game's menus,
// all through the economy's localisation (a key without a text answers the key itself).

#include <string>

#include "engine/lang/Text.h"
#include "framework/services/localisation/LocalisationHelper.h"
#include "game/simulation/IdleGameManager.h"
#include "template/idle/economy/MetaDataStorageIdleHardCurrencyItem.h"

namespace Game {

namespace {

/// Every occurrence of `from` in `text` replaced by `to`.
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // An empty search text matches at every position, so the loop below could run without end.
    if (from.empty()) return text;
    // The search resumes after the inserted text, so a replacement that itself contains the
    // searched text is not replaced again and the loop ends.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) text.replace(at, from.size(), to);
    return text;
}

} // namespace

// The titles are copies taken at this moment; after a language change GetTranslation(Menu) keeps
// giving the old ones until this runs again.
void IdleGameManager::SetLangauge() {
    currentCheckIn = GetMenuTranslate(Menu::SECURITY);
    currentPassport = GetMenuTranslate(Menu::PASSPORT);
    currentBaggage = GetMenuTranslate(Menu::BAGGAGE);
    currentPlanes = GetMenuTranslate(Menu::PLANES);
    currentDest = GetMenuTranslate(Menu::DESTINATIONS);
    currentWorlds = GetMenuTranslate(Menu::WORLDS);
    currentBus = GetMenuTranslate(Menu::BUSES);
}

std::string IdleGameManager::GetTranslation(Menu menu) const {
    switch (menu) {
    case Menu::SECURITY: return currentCheckIn;
    case Menu::PASSPORT: return currentPassport;
    case Menu::BAGGAGE: return currentBaggage;
    case Menu::PLANES: return currentPlanes;
    case Menu::DESTINATIONS: return currentDest;
    case Menu::WORLDS: return currentWorlds;
    case Menu::BUSES: return currentBus;
    }
    // Reached for a value outside the cases above, such as an integer cast to Menu.
    return {};
}

std::string IdleGameManager::GetTranslation(const std::string& name) const { return GetMenuTranslateTitle(name); }

std::string IdleGameManager::GetHCTitle(const std::string& id) const {
    return TranslateLocal(Kestrune::LocalisationHelper::FormatLocalisationKey("idle", id));
}

std::string IdleGameManager::GetHCDescription(const std::string& id,
                                              const Engine::Ref<Template::MetaDataStorageIdleHardCurrencyItem>& item) const {
    // The next level's factor and offset; 1 and 1 without an item.
    double multiplier = 1.0;
    double offset = 1.0;
    bool modifierTarget = false;
    if (item) {
        // The text describes the level to be bought, not the one held. With five entries in
        // levelList, an item at level 3 reads entry 4, and at level 4 the next index is 5, so the
        // "maxed" title is returned.
        const std::size_t next = static_cast<std::size_t>(GetHardCurrencyItemLevel(item)) + 1;
        if (next >= item->levelList.size()) return TranslateLocal(Kestrune::LocalisationHelper::FormatLocalisationKey("titles", "maxed"));
        multiplier = static_cast<double>(item->levelList[next].multiplier);
        offset = static_cast<double>(item->levelList[next].offset);
        // The modifier's value is not used; what counts is whether the item has one, which decides
        // how a factor below 1 is shown.
        Template::IdleModifier modifier{};
        modifierTarget = item->GetType1Modifier(modifier);
    }
    const std::string text = TranslateLocal(Kestrune::LocalisationHelper::FormatLocalisationKey("idle", "descrip_" + id));
    // Turns the factor into a percentage. With a modifier, 0.75 shows as 25, the reduction;
    // without one it shows as 75. A factor of 1.5 shows as 50, the gain, except for
    // "hc_baggagevalue", where it shows as 150, the whole factor.
    double shown = 0.0;
    if (modifierTarget && multiplier < 1.0) shown = (1.0 - multiplier) * 100.0;
    else if (multiplier < 1.0) shown = multiplier * 100.0;
    else if (id == "hc_baggagevalue") shown = multiplier * 100.0;
    else shown = (multiplier - 1.0) * 100.0;
    // A factor of exactly 1 changes nothing, so the offset is shown in its place; without an item
    // that gives "1". "F0" leaves no decimals.
    const std::string number = Engine::Text::Format(multiplier == 1.0 ? offset : shown, "F0");
    return ReplaceAll(text, "{}", number);
}

std::string IdleGameManager::GetName(Template::IdleUpgrade upgrade) const {
    return TranslateLocal(Kestrune::LocalisationHelper::FormatLocalisationKey("idle", Template::ToString(upgrade)));
}

std::string IdleGameManager::GetPrefix(Template::IdleUpgrade upgrade, const std::string& text) const {
    // Both placeholders receive the same text, so a prefix may use either one. The level
    // placeholder is replaced first, and the second pass also scans the text just inserted.
    return ReplaceAll(ReplaceAll(GetUpgradePrefix(upgrade), "{text_upgrade_level}", text), "{text_product_value}", text);
}

std::string IdleGameManager::GetWaitingForCountry(const std::string& country) const {
    // A title without "{}" comes back unchanged, so the country is then not named.
    return ReplaceAll(GetTitleTranslate("Unlock Country First"), "{}", country);
}

std::string IdleGameManager::GetLocal(Template::IdleUpgrade) const {
    return GetUpgradeLevelDisplayName(Template::IdleUpgrade::Product, 0, 0).value_or(std::string());
}

} // namespace Game
