/*
 * Keeps one process-wide query delegate that the setter and Clear replace and the two readers
 * consult.
 */
#include "framework/services/touch/UiEventSystemHook.h"

#include <utility>

namespace Kestrune {

namespace {
Engine::Func<int, bool>& Query() {
    // Built on first use, so callers during static initialisation find an empty delegate.
    static Engine::Func<int, bool> query;
    return query;
}
} // namespace

void UiEventSystemHook::SetPointerOverUiQuery(Engine::Func<int, bool> query) { Query() = std::move(query); }

void UiEventSystemHook::Clear() { Query() = Engine::Func<int, bool>(); }

bool UiEventSystemHook::HasEventSystem() { return static_cast<bool>(Query()); }

bool UiEventSystemHook::IsPointerOverUiElement(int pointerId) {
    // The copy keeps the delegate alive if the call itself replaces or clears the hook.
    const Engine::Func<int, bool> query = Query();
    return query && query(pointerId);
}

} // namespace Kestrune
