#pragma once
// One row of a flight board: a destination drawn from the bought countries, a seat count drawn from a
// bought plane (only on the top row), and a status word.

#include <cstdint>
#include <string>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"

namespace Engine {
class Animator;
class Sprite;
} // namespace Engine

namespace Engine::UI {
class Image;
class Sprite;
class Text;
} // namespace Engine::UI

namespace Game {

enum class STATUS : std::int32_t;

/// A board row (see the top of this header).
class CS_Row : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_Row, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_Row>& builder);

public:
    Engine::Ref<Engine::UI::Image> FlagImage;
    Engine::Ref<Engine::UI::Text> CountryText;
    Engine::Ref<Engine::UI::Text> StatusText;
    Engine::Ref<Engine::UI::Text> SeatsText;
    /// Triggers "start" and "destin".
    Engine::Ref<Engine::Animator> anim;
    /// Index into the idle manager's available countries.
    std::int32_t iCountry = 0;
    std::int32_t iSeats = 0;

    /// A random bought country; seats shown as "?".
    void CalculateNewDestination();
    /// The seat count of a random bought plane (spelled so): its base seats plus the display value of
    /// its seat level, computed from the economy data (a plane button may not have refreshed yet); at
    /// least 1, so a flight always has a seat to fill.
    void CalcualteSeats();
    void SetStatus(STATUS status);
    void SetSeats(std::int32_t seats);
    void SetToThis(const CS_Row& other);
    void Settle();
    void SetFlagImage(const Engine::Ref<Engine::UI::Sprite>& sprite);
    void SetCountry(const std::string& text);
    Engine::Ref<Engine::UI::Sprite> GetFlag() const;
    std::int32_t GetSeats() const { return iSeats; }
    std::int32_t GetCountry() const { return iCountry; }
    /// The first character and every one after white space upper case, all others lower case (ASCII).
    static std::string SetToTitleCase(const std::string& text);

protected:
    Engine::Routine FirstFrameStep() override;

private:
    Engine::Routine TimeToCalculate(float seconds);
    std::int32_t destinHash = 0;
    std::int32_t startHash = 0;
};

} // namespace Game
