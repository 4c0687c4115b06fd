#pragma once
// A small sign of a flag and a head count ("3/12"), for scene content; the game itself never calls it.

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine::UI {
class Image;
class Sprite;
class Text;
} // namespace Engine::UI

namespace Game {

/// A flag and head-count sign (see the top of this header).
class CS_SmallBoard : public Engine::Behaviour {
    ENGINE_COMPONENT(CS_SmallBoard, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<CS_SmallBoard>& builder);

public:
    Engine::Ref<Engine::UI::Image> Flag;
    Engine::Ref<Engine::UI::Text> Counter;
    std::int32_t iMaxPeople = 0;
    std::int32_t iPeople = 0;

    /// Sets the flag and starts the count again at 0.
    void SetFlag(const Engine::Ref<Engine::UI::Sprite>& sprite);
    void SetMaxPeople(std::int32_t n);
    void AddPerson();
    void TakeAPerson();

private:
    void ShowCount();
};

} // namespace Game
