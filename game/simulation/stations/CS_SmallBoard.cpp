/*
 * Keeps a head count and a maximum for a small sign and rewrites the label as either is changed
 * through SetMaxPeople, AddPerson or TakeAPerson.
 */
#include "game/simulation/stations/CS_SmallBoard.h"

#include <string>

#include "engine/lang/Registry.h"
#include "engine/ui/sprites/Image.h"
#include "engine/ui/text/Text.h"

namespace Game {

void CS_SmallBoard::Reflect(Engine::TypeBuilder<CS_SmallBoard>& builder) {
    builder.Field("Flag", &CS_SmallBoard::Flag);
    builder.Field("Counter", &CS_SmallBoard::Counter);
}

void CS_SmallBoard::SetFlag(const Engine::Ref<Engine::UI::Sprite>& sprite) {
    if (Flag) Flag->SetSprite(sprite);
    iPeople = 0;
}

void CS_SmallBoard::SetMaxPeople(std::int32_t n) {
    iMaxPeople = n;
    ShowCount();
}

void CS_SmallBoard::AddPerson() {
    ++iPeople;
    ShowCount();
}

void CS_SmallBoard::TakeAPerson() {
    --iPeople;
    ShowCount();
}

void CS_SmallBoard::ShowCount() {
    // The numbers live in the fields, not in the label, so counting works without a Counter.
    if (Counter) Counter->SetText(std::to_string(iPeople) + "/" + std::to_string(iMaxPeople));
}

} // namespace Game
