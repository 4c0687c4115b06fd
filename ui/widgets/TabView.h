#pragma once
// A row of tabs in front of a shared background, one of them current: the current tab rests in
// front of the background, every other one slides by `inactiveOffet` and sits behind it. The
// view can slide away by `minimisedOffset` (minimise) and back. Slides take 0.25 s of unscaled
// time; a slide cut short by a deactivation is finished on the next activation, so no tab or view
// is left half-way.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/lang/Event.h"
#include "engine/lang/Reflected.h"
#include "engine/math/Vector2.h"
#include "engine/object/Behaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/Routine.h"
#include "engine/runtime/RoutineHandle.h"

namespace Engine::UI {
class Button;
class RectTransform;
} // namespace Engine::UI

namespace Template {

class Badge;

/// A row of tabs (see the top of this header).
class TabView : public Engine::Behaviour {
    ENGINE_COMPONENT(TabView, Engine::Behaviour)

public:
    /// One tab of the row: its rectangle, button, rest position and badge. Owned by its view.
    class Tab {
    public:
        Tab(TabView& owner, Engine::Ref<Engine::UI::RectTransform> rectTransform, std::int32_t index);

        /// Slides from the rest position to rest + offset (see the top of the header).
        void Move(const Engine::Vector2& offset);
        /// Ends a slide at its end position.
        void Finish();

        TabView* Owner;
        Engine::Ref<Engine::UI::RectTransform> RectTransform;
        Engine::Ref<Engine::UI::Button> Button;
        Engine::Vector2 Position;
        Engine::Ref<Template::Badge> Badge;
        Engine::RoutineHandle moveRoutine;
        /// The offset of the last slide.
        Engine::Vector2 target;
    };

    /// The shared background, a sibling of the tabs.
    Engine::Ref<Engine::UI::RectTransform> background;
    /// The tabs in index order.
    std::vector<Engine::Ref<Engine::UI::RectTransform>> tabs;
    /// The offset of every tab that is not current.
    Engine::Vector2 inactiveOffet;
    /// The offset of the whole view when minimised.
    Engine::Vector2 minimisedOffset;

    std::int32_t Count() const { return static_cast<std::int32_t>(tabs.size()); }
    /// The number of tabs whose object is active.
    std::int32_t EnabledCount() const;
    /// Activates the first `value` tabs and deactivates the rest.
    void SetEnabledCount(std::int32_t value);
    std::int32_t Current() const { return current; }
    /// Makes a tab current (-1 for a value outside the tabs: none).
    void SetCurrent(std::int32_t value);
    bool Minimised() const { return minimised; }
    void SetMinimised(bool value);
    /// The tab's badge count; ArgumentOutOfRangeException outside the tabs.
    void SetBadgeCount(std::int32_t tabIndex, std::int32_t count);
    void MoveToLast(const Engine::Ref<Engine::UI::RectTransform>& rectTransform);
    /// The front tab: none while the background is the first child; else the last child that is a tab.
    Engine::Ref<Engine::UI::RectTransform> ActiveTab() const;
    Engine::Ref<Engine::UI::RectTransform> RectTransform() const;
    const std::vector<std::unique_ptr<Tab>>& TabList() const { return tabList; }

    /// Raised when Current changes.
    Engine::Event<std::int32_t> CurrentHasChanged;

protected:
    void CreationStep() override;
    Engine::Routine FirstFrameStep() override;
    void EnableStep() override;
    void DestructionStep() override;

private:
    static void Reflect(Engine::TypeBuilder<TabView>& builder);
    static Engine::Routine MoveRoutine(Engine::Ref<TabView> owner, Tab* tab, Engine::Vector2 offset);
    static Engine::Routine MinimiseRoutine(Engine::Ref<TabView> owner, bool minimising);
    void PositionTabs();
    void ApplyMinimised(float factor);
    bool CanRunRoutines() const;

    bool minimised = false;
    Engine::Vector2 position;
    Engine::RoutineHandle minimiseRoutine;
    std::int32_t lastIndex = 0;
    std::vector<std::unique_ptr<Tab>> tabList;
    std::int32_t current = -1;
    bool started = false;
};

} // namespace Template
