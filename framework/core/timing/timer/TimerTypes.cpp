/*
 * Enters the timer types in the engine's type registry. The open generic forms are described by
 * name alone, while the closed base of each concrete timer is registered as a class, linked to its
 * open form by GenericOf, and followed by the timer itself.
 */
#include "engine/lang/Registry.h"
#include "framework/core/CoreTypeLists.h"
#include "framework/core/timing/timer/BaseTimer.h"
#include "framework/core/timing/timer/FiniteRepeatTimer.h"
#include "framework/core/timing/timer/ITimer.h"
#include "framework/core/timing/timer/ITimerCallbacks.h"
#include "framework/core/timing/timer/InfiniteRepeatTimer.h"
#include "framework/core/timing/timer/OneShotTimer.h"
#include "framework/core/timing/timer/TimerState.h"
#include "framework/core/timing/timer/UpdateDependentTimer.h"

namespace Kestrune {

void RegisterTimerTypes(Engine::Registry& registry) {
    using namespace Timing::Timer;
    // The names are listed by hand, so an enumerator added to TimerState does not appear here by
    // itself.
    registry.Enum<TimerState>(ENGINE_ENUM_NAMES(Updating, Restarting, Finished));
    registry.Interface<ITimer>();
    // A template without its argument is not a C++ type, so it cannot be passed as ITimer is
    // above; a name and a kind stand for it.
    registry.GenericDefinition("Kestrune.Timing.Timer.ITimerCallbacks`1", Engine::TypeKind::Interface);
    registry.Class<BaseTimer<>>("Kestrune.Timing.Timer.BaseTimer");
    registry.Class<BaseTimer<>::Manipulator>("Kestrune.Timing.Timer.BaseTimer+Manipulator");
    // The base name matches the one given to BaseTimer<> above, so the two strings have to change
    // together.
    registry.GenericDefinition("Kestrune.Timing.Timer.BaseTimer`1", Engine::TypeKind::Class,
                               {.baseFullName = "Kestrune.Timing.Timer.BaseTimer", .isAbstract = true});
    // Each BaseTimer<T> is a separate C++ class and needs its own entry; GenericOf repeats the
    // open form's name exactly.
    registry.Class<BaseTimer<OneShotTimer>>("Kestrune.Timing.Timer.BaseTimer`1[Kestrune.Timing.Timer.OneShotTimer]")
        .GenericOf<OneShotTimer>("Kestrune.Timing.Timer.BaseTimer`1");
    registry.Class<OneShotTimer>();
    registry.Class<BaseTimer<InfiniteRepeatTimer>>("Kestrune.Timing.Timer.BaseTimer`1[Kestrune.Timing.Timer.InfiniteRepeatTimer]")
        .GenericOf<InfiniteRepeatTimer>("Kestrune.Timing.Timer.BaseTimer`1");
    registry.Class<InfiniteRepeatTimer>();
    registry.Class<BaseTimer<FiniteRepeatTimer>>("Kestrune.Timing.Timer.BaseTimer`1[Kestrune.Timing.Timer.FiniteRepeatTimer]")
        .GenericOf<FiniteRepeatTimer>("Kestrune.Timing.Timer.BaseTimer`1");
    registry.Class<FiniteRepeatTimer>();
    registry.Class<BaseTimer<UpdateDependentTimer>>("Kestrune.Timing.Timer.BaseTimer`1[Kestrune.Timing.Timer.UpdateDependentTimer]")
        .GenericOf<UpdateDependentTimer>("Kestrune.Timing.Timer.BaseTimer`1");
    registry.Class<UpdateDependentTimer>();
}

} // namespace Kestrune
