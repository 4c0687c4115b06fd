#pragma once
// Sits on an object-template instance and receives its animation events: the template's clips call
// Trigger by name. Every event is passed on through OnAnimationEvent; one whose string parameter
// names an Event (by name, ignoring case, or by number) is also passed on through OnEvent, first.
// Only what the object-template binding needs so far; the view binding completes the component.

#include <cstdint>
#include <optional>
#include <string>

#include "engine/animation/animator/AnimationEvent.h"
#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/lang/Registry.h"
#include "engine/object/Behaviour.h"

namespace Kestrune::Ui {

/// The instance's animation-event forwarder (see the top of this header).
class UiArchetypeEventHandler : public Engine::Behaviour {
    ENGINE_COMPONENT(UiArchetypeEventHandler, Engine::Behaviour)
    static void Reflect(Engine::TypeBuilder<UiArchetypeEventHandler>& builder) {
        builder.Method("Trigger", &UiArchetypeEventHandler::Trigger);
    }

public:
    enum class Event : std::int32_t { Onscreen = 0, Offscreen = 1 };

    /// The event a parameter names, if any: a name ignoring case, or a number of a member.
    static std::optional<Event> ParseEvent(const std::string& parameter);
    /// Raises OnEvent (when the parameter names an Event and someone listens), then OnAnimationEvent.
    void Trigger(Engine::AnimationEvent animationEvent);

    Engine::Event<Event> OnEvent;
    Engine::Event<const Engine::AnimationEvent&> OnAnimationEvent;
};

} // namespace Kestrune::Ui
