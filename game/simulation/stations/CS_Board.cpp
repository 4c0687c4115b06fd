/*
 * Keeps the rows of a flight board, with row 0 standing for the current flight. SetUpBoard fills
 * the rows once, MoveUpRows shifts them when a flight is done, and the getters and setters work on
 * row 0 alone. Missing or null rows are tolerated throughout.
 */
#include "game/simulation/stations/CS_Board.h"

#include "engine/lang/Registry.h"
#include "engine/ui/sprites/Image.h"
#include "game/simulation/stations/CS_Plane.h"
#include "game/simulation/stations/CS_Row.h"

namespace Game {

std::string ToString(STATUS value) {
    switch (value) {
    case STATUS::Boarding: return "Boarding";
    case STATUS::Waiting: return "Waiting";
    case STATUS::Landing: return "Landing";
    case STATUS::Unloading: return "Unloading";
    case STATUS::Delayed: return "Delayed";
    }
    // A value outside the enumeration is shown as its number, so 7 gives "7".
    return std::to_string(static_cast<std::int32_t>(value));
}

void CS_Board::Reflect(Engine::TypeBuilder<CS_Board>& builder) {
    builder.Field("Rows", &CS_Board::Rows);
    builder.Field("plane", &CS_Board::plane);
}

// An index past the end gives a null row, which callers test instead of checking the size.
Engine::Ref<CS_Row> CS_Board::Row(std::size_t i) const { return i < Rows.size() ? Rows[i] : Engine::Ref<CS_Row>(); }

void CS_Board::SetUpBoard() {
    for (const Engine::Ref<CS_Row>& row : Rows)
        if (row) row->CalculateNewDestination();
    if (const Engine::Ref<CS_Row> top = Row(0)) {
        top->CalcualteSeats();
        top->Settle();
    }
}

// Works from the top down so that each row is copied before it is overwritten: A, B, C becomes B,
// C and a new draw. The reverse order would lose B and C.
void CS_Board::MoveUpRows() {
    const Engine::Ref<CS_Row> first = Row(0), second = Row(1), third = Row(2);
    if (first && second) {
        first->SetToThis(*second);
        // Status and seats are set after the copy, so they hold whatever SetToThis brought over.
        first->SetStatus(STATUS::Waiting);
        first->CalcualteSeats();
    }
    if (second && third) second->SetToThis(*third);
    if (third) third->CalculateNewDestination();
}

std::int32_t CS_Board::GetCurrentCountry() const {
    const Engine::Ref<CS_Row> top = Row(0);
    return top ? top->GetCountry() : 0;
}

std::int32_t CS_Board::GetCurrentSeats() const {
    const Engine::Ref<CS_Row> top = Row(0);
    return top ? top->GetSeats() : 0;
}

Engine::Ref<Engine::UI::Sprite> CS_Board::GetCurrentFlag() const {
    const Engine::Ref<CS_Row> top = Row(0);
    return top ? top->GetFlag() : Engine::Ref<Engine::UI::Sprite>();
}

void CS_Board::SetTo(STATUS status) {
    if (const Engine::Ref<CS_Row> top = Row(0)) top->SetStatus(status);
}

void CS_Board::UpdateSeats(std::int32_t seats) {
    if (const Engine::Ref<CS_Row> top = Row(0)) top->SetSeats(seats);
}

} // namespace Game
