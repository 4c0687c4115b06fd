#pragma once
// The touch manager's view of the current UI event system: whether a pointer is over a UI element.
// The UI system fills the hook when its event system becomes current and clears it when it goes;
// without one there is no event system, and no pointer is over the UI.

#include "engine/lang/Delegate.h"

namespace Kestrune {

/// The current UI event system's pointer-over-UI query (see the top of this header). Main thread only.
class UiEventSystemHook {
public:
    UiEventSystemHook() = delete;

    /// Installs the query of the current event system (an empty delegate clears it).
    static void SetPointerOverUiQuery(Engine::Func<int, bool> query);
    /// No event system from now on.
    static void Clear();
    /// Whether an event system is current.
    static bool HasEventSystem();
    /// Whether the current event system has the pointer over a UI element; false without one.
    static bool IsPointerOverUiElement(int pointerId);
};

} // namespace Kestrune
