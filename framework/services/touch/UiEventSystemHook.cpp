#include "framework/services/touch/UiEventSystemHook.h"

#include <utility>

#include "engine/ui/events/EventSystem.h"

namespace Kestrune {

namespace {
Engine::Func<int, bool>& Query() {
    static Engine::Func<int, bool> query;
    return query;
}
} // namespace

void UiEventSystemHook::SetPointerOverUiQuery(Engine::Func<int, bool> query) { Query() = std::move(query); }

void UiEventSystemHook::Clear() { Query() = Engine::Func<int, bool>(); }

bool UiEventSystemHook::HasEventSystem() { return static_cast<bool>(Query()) || static_cast<bool>(Engine::UI::EventSystem::current()); }

bool UiEventSystemHook::IsPointerOverUiElement(int pointerId) {
    const Engine::Func<int, bool> query = Query();
    if (query) return query(pointerId);
    const Engine::Ref<Engine::UI::EventSystem> current = Engine::UI::EventSystem::current();
    return current && current->IsPointerOverGameObject(pointerId);
}

} // namespace Kestrune
