#include "game/simulation/stations/CS_Row.h"

#include <cctype>

#include "engine/lang/Registry.h"
#include "engine/animation/animator/Animator.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Text.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/IdleGameManager.h"
#include "game/simulation/data/CountriesData.h"
#include "game/simulation/data/PlanesData.h"
#include "game/simulation/stations/CS_Board.h"

namespace Game {

namespace {

Engine::Ref<IdleGameManager> Economy() {
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    return director ? director->GetIdleManager() : Engine::Ref<IdleGameManager>();
}

void Show(const Engine::Ref<Engine::UI::Text>& label, const std::string& text) {
    if (label) label->SetText(text);
}

std::string Lower(std::string text) {
    for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return text;
}

} // namespace

void CS_Row::Reflect(Engine::TypeBuilder<CS_Row>& builder) {
    builder.Field("FlagImage", &CS_Row::FlagImage);
    builder.Field("CountryText", &CS_Row::CountryText);
    builder.Field("StatusText", &CS_Row::StatusText);
    builder.Field("SeatsText", &CS_Row::SeatsText);
}

Engine::Routine CS_Row::FirstFrameStep() {
    if (!anim) anim = GetComponentInChildren<Engine::Animator>(true);
    return TimeToCalculate(5.0f);
}

Engine::Routine CS_Row::TimeToCalculate(float seconds) {
    co_yield Engine::WaitForSeconds(seconds);
    Settle();
}

void CS_Row::Settle() {
    if (anim) anim->SetTrigger("destin");
}

std::string CS_Row::SetToTitleCase(const std::string& text) {
    std::string result = text;
    bool start = true;
    for (char& c : result) {
        const auto u = static_cast<unsigned char>(c);
        c = static_cast<char>(start ? std::toupper(u) : std::tolower(u));
        start = std::isspace(u) != 0;
    }
    return result;
}

void CS_Row::CalculateNewDestination() {
    if (anim) {
        anim->ResetTrigger("destin");
        anim->SetTrigger("start");
    }
    const Engine::Ref<IdleGameManager> economy = Economy();
    if (economy) {
        iCountry = economy->GetRandomAvailableCountry();
        const auto entry = economy->GetAvailableCountry(iCountry);
        if (FlagImage) FlagImage->SetSprite(entry.FlagSprite);
        if (entry.Data) Show(CountryText, SetToTitleCase(economy->GetTranslation(entry.Data->displayName)));
    }
    SetStatus(STATUS::Waiting);
    Show(SeatsText, "?");
    if (sceneObject()->activeInHierarchy()) StartRoutine(TimeToCalculate(3.0f));
}

void CS_Row::CalcualteSeats() {
    const Engine::Ref<IdleGameManager> economy = Economy();
    if (!economy) return;
    const std::int32_t index = economy->GetRandomAvailablePlane();
    Engine::Ref<PlanesData> planeNode = economy->GetAvailablePlane(index);
    // With nothing bought the draw answers the first slot, which is blank: that plane's own node then.
    if ((!planeNode || planeNode->displayName.empty()) && index >= 0 && index < static_cast<std::int32_t>(economy->planesDatas.size()))
        planeNode = economy->planesDatas[static_cast<std::size_t>(index)];
    if (!planeNode) {
        SetSeats(0);
        return;
    }
    // The plane buttons write the current seats when they refresh; until one has, the base seats stand
    // in, so a flight never has no seat at all.
    SetSeats(planeNode->iCurrentSeats > 0 ? planeNode->iCurrentSeats : static_cast<std::int32_t>(planeNode->seats));
}

void CS_Row::SetStatus(STATUS status) {
    const Engine::Ref<IdleGameManager> economy = Economy();
    Show(StatusText, economy ? economy->GetTranslation(Lower(Game::ToString(status))) : Game::ToString(status));
}

void CS_Row::SetSeats(std::int32_t seats) {
    iSeats = seats;
    Show(SeatsText, std::to_string(seats));
}

void CS_Row::SetToThis(const CS_Row& other) {
    if (FlagImage && other.FlagImage) FlagImage->SetSprite(other.FlagImage->sprite());
    if (CountryText && other.CountryText) CountryText->SetText(other.CountryText->text());
    if (StatusText && other.StatusText) StatusText->SetText(other.StatusText->text());
    if (SeatsText && other.SeatsText) SeatsText->SetText(other.SeatsText->text());
    iSeats = other.iSeats;
    iCountry = other.iCountry;
}

} // namespace Game
