#pragma once
// A flight board (departures or arrivals). Its top row is the current flight at the gate: the
// departure board's gives the destination and the seats of the boarding plane, the arrival board's
// the origin and the passengers it brings. When a flight leaves the rows move up.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine::UI {
class Sprite;
} // namespace Engine::UI

namespace Game {

class CS_Plane;
class CS_Row;

/// A flight's status on a board.
enum class STATUS : std::int32_t { Boarding = 0, Waiting = 1, Landing = 2, Unloading = 3, Delayed = 4 };

std::string ToString(STATUS value);

/// A flight board (see the top of this header).
class CS_Board : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_Board, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_Board>& builder);

public:
    /// Top first; at least three.
    std::vector<Engine::Ref<CS_Row>> Rows;
    Engine::Ref<CS_Plane> plane;

    /// Every row draws a destination; the top row draws its seats and settles.
    void SetUpBoard();
    /// Row 0 takes row 1 (status Waiting, new seats), row 1 takes row 2, row 2 draws anew.
    void MoveUpRows();
    /// The top row's; 0 without rows.
    std::int32_t GetCurrentCountry() const;
    std::int32_t GetCurrentSeats() const;
    Engine::Ref<Engine::UI::Sprite> GetCurrentFlag() const;
    void SetTo(STATUS status);
    void UpdateSeats(std::int32_t seats);

private:
    Engine::Ref<CS_Row> Row(std::size_t i) const;
};

} // namespace Game
