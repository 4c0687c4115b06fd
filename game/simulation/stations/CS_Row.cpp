/*
 * Fills one board row and times its animation. CalculateNewDestination draws a country, blanks the
 * seats and fires "start"; a delayed Settle then fires "destin". CalcualteSeats is a separate step
 * that replaces the "?" with a number, and SetToThis copies a row's content into another without
 * touching the animator. The economy is looked up through the director on each use, so a row keeps
 * no reference to it.
 */
#include "game/simulation/stations/CS_Row.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/lang/Registry.h"
#include "engine/lang/Exception.h"
#include "template/idle/economy/IdleEnumerations.h"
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
    // The cast to unsigned char is needed because std::tolower is undefined for negative char
    // values.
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

// Not a coroutine itself: the setup runs during the call, and the returned routine then waits 5 s
// before the first Settle.
Engine::Routine CS_Row::FirstFrameStep() {
    if (!anim) anim = GetComponentInChildren<Engine::Animator>(true);
    destinHash = Engine::Animator::StringToHash("destin");
    startHash = Engine::Animator::StringToHash("start");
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
        // Tests the original character, so "new YORK" becomes "New York": the space makes the Y a
        // word start, and the letters after it are lowered.
        start = std::isspace(u) != 0;
    }
    return result;
}

void CS_Row::CalculateNewDestination() {
    if (anim) {
        // A "destin" still pending from an earlier Settle could otherwise take effect straight
        // after "start".
        anim->ResetTrigger("destin");
        anim->SetTrigger("start");
    }
    const Engine::Ref<IdleGameManager> economy = Economy();
    // Without an economy the row keeps its old country and flag, but status, seats text and
    // animation still change.
    if (economy) {
        iCountry = economy->GetRandomAvailableCountry();
        const auto entry = economy->GetAvailableCountry(iCountry);
        if (FlagImage) FlagImage->SetSprite(entry.FlagSprite);
        if (entry.Data) Show(CountryText, SetToTitleCase(economy->GetTranslation(entry.Data->displayName)));
    }
    SetStatus(STATUS::Waiting);
    // Changes the label alone; GetSeats keeps answering the previous number until SetSeats runs.
    Show(SeatsText, "?");
    if (sceneObject()->activeInHierarchy()) StartRoutine(TimeToCalculate(3.0f));
}

// Takes the whole part of the plane's base seats and adds the display value of its level, then
// stores the result through SetSeats. Base 12.7 with a display value of 3 gives 12 + 3 = 15.
// Without an economy the row stays as it is; without a plane node it gets 1 seat.
void CS_Row::CalcualteSeats() {
    const Engine::Ref<IdleGameManager> economy = Economy();
    if (!economy) return;
    const std::int32_t index = economy->GetRandomAvailablePlane();
    Engine::Ref<PlanesData> planeNode = economy->GetAvailablePlane(index);
    // With nothing bought the draw answers the first slot, which is blank: that plane's own node then.
    if ((!planeNode || planeNode->displayName.empty()) && index >= 0 && index < static_cast<std::int32_t>(economy->planesDatas.size()))
        planeNode = economy->planesDatas[static_cast<std::size_t>(index)];
    if (!planeNode) {
        SetSeats(1);
        return;
    }
    double seats = std::floor(planeNode->seats);
    try {
        // Both lookups may throw before the addition happens, so seats then still holds the plain
        // base value.
        const std::int32_t level = economy->GetUpgradeLevel(Template::IdleUpgrade::ProcessingCapacity1, economy->World(), economy->Zone(),
                                                            economy->Country(), index);
        seats += economy->GetUpgradeLevelDisplay(Template::IdleUpgrade::ProcessingCapacity1, economy->World(), economy->Zone(), level);
    } catch (const Engine::Exception&) {
        // A plane outside the seat table keeps its base seats.
    }
    // Written as a negation so that NaN also ends up as 1; seats < 1.0 would be false for it. The
    // cap in the next step keeps the cast within int32, as converting a larger double is
    // undefined.
    if (!(seats >= 1.0)) seats = 1.0;
    SetSeats(static_cast<std::int32_t>(std::min(seats, 2147483647.0)));
}

void CS_Row::SetStatus(STATUS status) {
    const Engine::Ref<IdleGameManager> economy = Economy();
    // The lower-case status name serves as the translation key; without an economy the
    // untranslated name is shown.
    Show(StatusText, economy ? economy->GetTranslation(Lower(Game::ToString(status))) : Game::ToString(status));
}

void CS_Row::SetSeats(std::int32_t seats) {
    iSeats = seats;
    Show(SeatsText, std::to_string(seats));
}

void CS_Row::SetFlagImage(const Engine::Ref<Engine::UI::Sprite>& sprite) {
    if (FlagImage) FlagImage->SetSprite(sprite);
}

void CS_Row::SetCountry(const std::string& text) { Show(CountryText, text); }

Engine::Ref<Engine::UI::Sprite> CS_Row::GetFlag() const { return FlagImage ? FlagImage->sprite() : Engine::Ref<Engine::UI::Sprite>(); }

// Each visible part is copied when both rows have it, while the two numbers are copied regardless,
// so GetSeats and GetCountry match the source row even if a label is missing.
void CS_Row::SetToThis(const CS_Row& other) {
    if (FlagImage && other.FlagImage) FlagImage->SetSprite(other.FlagImage->sprite());
    if (CountryText && other.CountryText) CountryText->SetText(other.CountryText->text());
    if (StatusText && other.StatusText) StatusText->SetText(other.StatusText->text());
    if (SeatsText && other.SeatsText) SeatsText->SetText(other.SeatsText->text());
    iSeats = other.iSeats;
    iCountry = other.iCountry;
}

} // namespace Game
