// The game idle manager's lifecycle, gates and the destination and plane tables; its texts are in
// IdleGameManagerTexts.cpp and its scene binding and world switch in IdleGameManagerScene.cpp.

#include "game/simulation/IdleGameManager.h"

#include <algorithm>
#include <cctype>

#include "engine/lang/Exception.h"
#include "engine/log/Logger.h"
#include "engine/object/DataObject.h"
#include "framework/services/datastorage/DataStorageAsset.h"
#include "game/simulation/data/CountriesData.h"
#include "game/simulation/data/PlanesData.h"
#include "template/idle/economy/IdleTemplateOpportunityManager.h"

namespace Game {

namespace {

constexpr const char* kLogCategory = "Game.IdleGameManager";

bool EqualsIgnoringCase(const std::string& left, const std::string& right) {
    return left.size() == right.size() && std::equal(left.begin(), left.end(), right.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

/// The index of the first node whose displayName equals `name` ignoring case; -1 for none.
template <typename Node>
std::int32_t IndexOfName(const std::vector<Engine::Ref<Node>>& nodes, const std::string& name) {
    for (std::size_t i = 0; i < nodes.size(); ++i)
        if (nodes[i] && EqualsIgnoringCase(nodes[i]->displayName, name)) return static_cast<std::int32_t>(i);
    return -1;
}

} // namespace

IdleGameManager::IdleGameManager() = default;
IdleGameManager::~IdleGameManager() = default;

// ---- Lifecycle ----

void IdleGameManager::OnInitialise() {
    rewardUnblockTime = RealEpochSeconds() + RewardInterval;
    IdleTemplateGameManager::OnInitialise();
    SpeedUp.clear();
    SpeedUpMultiplier.clear();
    for (const std::string* key : {&PeopleInCheckIn, &PeopleAtDeparture, &PeopleAtPassPort, &PeopleAtCarousel, &PeopleAtBus}) {
        SpeedUp[*key] = false;
        SpeedUpMultiplier[*key] = 1.0f;
    }
}

// ---- Gates ----

bool IdleGameManager::CanShowInterstitial(Template::AdvertServedReason reason) { return reason != Template::AdvertServedReason::Upgrade; }

bool IdleGameManager::CanShowRewardOpportunity(RewardType type) {
    if (RealEpochSeconds() < rewardUnblockTime) return false;
    switch (type) {
    case RewardType::Passport:
    case RewardType::Baggage:
        if (Level() <= 3) return false;
        break;
    case RewardType::Bus:
        if (Level() <= 7) return false;
        break;
    default: break;
    }
    const Engine::Ref<Template::IdleTemplateOpportunityManager> opportunities = OpportunityManager();
    return !(opportunities && opportunities->HasReward());
}

void IdleGameManager::OnOpportunityOffer(Engine::Ref<Template::MetaDataStorageIdleOpportunity> opportunity) {
    if (opportunity.As<Template::MetaDataStorageIdleRewardOpportunity>()) rewardUnblockTime = RealEpochSeconds() + RewardInterval;
}

// ---- Destinations and planes ----

Engine::Ref<PlanesData> IdleGameManager::BlankPlane() { return Engine::DataObject::CreateInstance<PlanesData>(); }

void IdleGameManager::BuildTables() {
    countriesDatas.clear();
    planesDatas.clear();
    if (const Engine::Ref<Kestrune::DataStorageAsset> data = MetaDataStorage()) {
        for (const Engine::Ref<Kestrune::DataStorageNode>& node : data->DataStorage()) {
            if (auto* country = dynamic_cast<CountriesData*>(node.TryGet())) countriesDatas.emplace_back(country);
            else if (auto* plane = dynamic_cast<PlanesData*>(node.TryGet())) planesDatas.emplace_back(plane);
        }
    }
    UnlockCountryData.clear();
    AvailableCountries.assign(countriesDatas.size(), CountryData{});
    for (const Engine::Ref<CountriesData>& country : countriesDatas) UnlockCountryData.emplace_back(country, false);
    UnlockPlanesData.clear();
    AvailablePlanes.clear();
    for (const Engine::Ref<PlanesData>& plane : planesDatas) {
        UnlockPlanesData.emplace_back(plane, false);
        AvailablePlanes.push_back(BlankPlane());
    }
    iNumOfCountries = static_cast<std::int32_t>(countriesDatas.size());
    iNumOfPlanes = static_cast<std::int32_t>(planesDatas.size());
}

void IdleGameManager::SetToUnlocked(const std::string& name) {
    const std::int32_t index = IndexOfName(planesDatas, name);
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    if (at < UnlockPlanesData.size()) UnlockPlanesData[at].second = true;
    if (std::find(AvailablePlanes.begin(), AvailablePlanes.end(), planesDatas[at]) != AvailablePlanes.end()) return;
    if (at < AvailablePlanes.size()) AvailablePlanes[at] = planesDatas[at];
}

void IdleGameManager::SetToUnlocked(const std::string& name, const Engine::Ref<Engine::UI::Sprite>& flag) {
    const std::int32_t index = IndexOfName(countriesDatas, name);
    if (index < 0) return;
    const auto at = static_cast<std::size_t>(index);
    if (at < UnlockCountryData.size()) UnlockCountryData[at].second = true;
    const CountryData entry{countriesDatas[at], flag};
    if (std::find(AvailableCountries.begin(), AvailableCountries.end(), entry) != AvailableCountries.end()) return;
    if (at < AvailableCountries.size()) AvailableCountries[at] = entry;
}

bool IdleGameManager::IsUnlocked(const std::string& name) const {
    const std::int32_t index = IndexOfName(countriesDatas, name);
    if (index < 0 || static_cast<std::size_t>(index) >= UnlockCountryData.size()) return false;
    return UnlockCountryData[static_cast<std::size_t>(index)].second;
}

void IdleGameManager::ResetAvailableCountriesAndPlanes() {
    for (auto& entry : UnlockCountryData) entry.second = false;
    for (auto& entry : UnlockPlanesData) entry.second = false;
    std::fill(AvailableCountries.begin(), AvailableCountries.end(), CountryData{});
    for (Engine::Ref<PlanesData>& plane : AvailablePlanes) plane = BlankPlane();
}

bool IdleGameManager::CountriesAndPlanesAvailable() const { return !AvailableCountries.empty() && !AvailablePlanes.empty(); }

CountryData IdleGameManager::GetAvailableCountry(std::int32_t i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= AvailableCountries.size()) throw Engine::ArgumentOutOfRangeException("i");
    return AvailableCountries[static_cast<std::size_t>(i)];
}

Engine::Ref<PlanesData> IdleGameManager::GetAvailablePlane(std::int32_t i) const {
    if (i < 0 || static_cast<std::size_t>(i) >= AvailablePlanes.size()) return {};
    return AvailablePlanes[static_cast<std::size_t>(i)];
}

std::int32_t IdleGameManager::DrawBought(const std::vector<bool>& bought, const char* what) {
    std::vector<std::int32_t> indices;
    for (std::size_t i = 0; i < bought.size(); ++i)
        if (bought[i]) indices.push_back(static_cast<std::int32_t>(i));
    if (indices.empty()) {
        // Redrawing until a bought entry turns up would never end here.
        Engine::Logger::Default().Log(Engine::LogType::Warning, kLogCategory, std::string("No ") + what + " is bought: the first is used",
                                      this);
        return 0;
    }
    std::uniform_int_distribution<std::size_t> draw(0, indices.size() - 1);
    return indices[draw(random)];
}

std::int32_t IdleGameManager::GetRandomAvailableCountry() {
    std::vector<bool> bought;
    for (const CountryData& entry : AvailableCountries) bought.push_back(static_cast<bool>(entry.Data));
    return DrawBought(bought, "destination");
}

std::int32_t IdleGameManager::GetRandomAvailablePlane() {
    std::vector<bool> bought;
    for (const Engine::Ref<PlanesData>& plane : AvailablePlanes) bought.push_back(plane && !plane->displayName.empty());
    return DrawBought(bought, "plane");
}

} // namespace Game
