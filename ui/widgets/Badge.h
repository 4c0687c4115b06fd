#pragma once
// The small counter on a tab or button: shows a whole number and hides its own object while the
// number is 0 (the text is then left as it was).

#include <cstdint>

#include "engine/lang/Reflected.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"

namespace Engine::UI {
class RichText;
}

namespace Template {

/// A counter badge (see the top of this header).
class Badge : public Engine::Behaviour {
    ENGINE_COMPONENT(Badge, Engine::Behaviour)

public:
    /// The text that shows the number.
    Engine::Ref<Engine::UI::RichText> text;
    /// The number; the authored value is the starting one.
    std::int32_t count = 0;

    std::int32_t Count() const { return count; }
    /// Stores the number and refreshes.
    void SetCount(std::int32_t value);
    /// Adds 1 and refreshes.
    void Increment();
    /// Sets 0 and refreshes.
    void Reset();

private:
    static void Reflect(Engine::TypeBuilder<Badge>& builder);
    void Refresh();
};

} // namespace Template
