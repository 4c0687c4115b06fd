/*
 * Keeps one tab in front of the background and slides the others, through sibling order and
 * anchored positions. CreationStep builds one Tab per entry of `tabs` and reads its rest position;
 * FirstFrameStep then reads the view's own position, the front sibling index and the tab already
 * in front. A button click or a caller goes through SetCurrent, which reorders the siblings,
 * starts the slides and raises the event last. Slides are routines and need an active object, so
 * an inactive view jumps straight to the end position.
 */
#include "ui/widgets/TabView.h"

#include <algorithm>
#include <string>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/math/Mathf.h"
#include "engine/object/SceneObject.h"
#include "engine/runtime/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/core/RectTransform.h"
#include "ui/widgets/Badge.h"

namespace Template {

namespace {

// Both slide routines multiply their timer by 4, which is 1 / 0.25, so the two numbers have to
// change together.
constexpr float kSlideSeconds = 0.25f;

Engine::Vector2 Lerp(const Engine::Vector2& from, const Engine::Vector2& to, float t) {
    return Engine::Vector2(from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t);
}

} // namespace

TabView::Tab::Tab(TabView& owner, Engine::Ref<Engine::UI::RectTransform> rectTransform, std::int32_t index)
    : Owner(&owner), RectTransform(std::move(rectTransform)) {
    if (Engine::UI::RectTransform* rect = RectTransform.TryGet()) {
        Button = rect->GetComponent<Engine::UI::Button>();
        Badge = rect->GetComponentInChildren<Template::Badge>(true);
        Position = rect->anchoredPosition();
    }
    if (Button) {
        // The listener holds a reference to the view rather than a bare `this`, so a click after
        // the view is gone does nothing.
        const Engine::Ref<TabView> view(&owner);
        Button->onClick().AddListener([view, index] {
            if (TabView* shown = view.TryGet()) shown->SetCurrent(index);
        });
    }
}

void TabView::Tab::Move(const Engine::Vector2& offset) {
    // The old routine is stopped first, or two slides would write the same position in turn.
    Owner->StopRoutine(moveRoutine);
    moveRoutine = Engine::RoutineHandle();
    target = offset;
    if (!Owner->CanRunRoutines()) {
        Finish();
        return;
    }
    moveRoutine = Owner->StartRoutine(MoveRoutine(Engine::Ref<TabView>(Owner), this, offset));
}

void TabView::Tab::Finish() {
    if (Engine::UI::RectTransform* rect = RectTransform.TryGet()) rect->SetAnchoredPosition(Position + target);
}

Engine::Routine TabView::MoveRoutine(Engine::Ref<TabView> owner, Tab* tab, Engine::Vector2 offset) {
    // `tab` is owned by `owner`, whose destruction ends this routine first.
    float timer = 0.0f;
    for (;;) {
        timer += Engine::Time::unscaledDeltaTime();
        if (Engine::UI::RectTransform* rect = tab->RectTransform.TryGet())
            rect->SetAnchoredPosition(Lerp(tab->Position, tab->Position + offset, Engine::Mathf::Min(1.0f, timer * 4.0f)));
        // Checked after the position is set, so the last step lands on the end: with steps of 0.1
        // s the factors are 0.4, 0.8 and min(1, 1.2) = 1.
        if (timer >= kSlideSeconds) break;
        co_yield nullptr;
    }
    static_cast<void>(owner);
}

std::int32_t TabView::EnabledCount() const {
    return static_cast<std::int32_t>(std::count_if(tabs.begin(), tabs.end(), [](const Engine::Ref<Engine::UI::RectTransform>& tab) {
        return tab && tab->sceneObject()->activeSelf();
    }));
}

void TabView::SetEnabledCount(std::int32_t value) {
    for (std::int32_t index = 0; index < Count(); ++index)
        if (Engine::UI::RectTransform* tab = tabs[static_cast<std::size_t>(index)].TryGet()) tab->sceneObject()->SetActive(index < value);
}

void TabView::SetCurrent(std::int32_t value) {
    if (value < 0 || value >= Count()) value = -1;
    if (value == current) return;
    current = value;
    if (value == -1) {
        if (background) background->SetAsFirstSibling();
    } else {
        // Both go to the same index, background first, so the tab pushes it down by one. With B,
        // T0, T1, T2 and lastIndex 3, choosing T0 gives T0, T1, T2, B and then T1, T2, B, T0: the
        // other tabs end up behind the background.
        MoveToLast(background);
        MoveToLast(tabs[static_cast<std::size_t>(value)]);
    }
    PositionTabs();
    CurrentHasChanged.Raise(value);
}

void TabView::PositionTabs() {
    for (std::size_t index = 0; index < tabList.size(); ++index)
        tabList[index]->Move(static_cast<std::int32_t>(index) == current ? Engine::Vector2() : inactiveOffet);
}

void TabView::SetMinimised(bool value) {
    if (value == minimised) return;
    // Set before the slide starts, because EnableStep reads the end position from this flag if the
    // routine is cut short.
    minimised = value;
    StopRoutine(minimiseRoutine);
    minimiseRoutine = Engine::RoutineHandle();
    if (!CanRunRoutines()) {
        ApplyMinimised(minimised ? 1.0f : 0.0f);
        return;
    }
    minimiseRoutine = StartRoutine(MinimiseRoutine(Engine::Ref<TabView>(this), value));
}

void TabView::ApplyMinimised(float factor) {
    if (const Engine::Ref<Engine::UI::RectTransform> rect = RectTransform()) rect->SetAnchoredPosition(Lerp(position, position + minimisedOffset, factor));
}

Engine::Routine TabView::MinimiseRoutine(Engine::Ref<TabView> owner, bool minimising) {
    float timer = 0.0f;
    for (;;) {
        timer += Engine::Time::unscaledDeltaTime();
        TabView* view = owner.TryGet();
        if (view == nullptr) co_return;
        view->ApplyMinimised(minimising ? Engine::Mathf::Clamp01(timer * 4.0f) : Engine::Mathf::Clamp01(1.0f - timer * 4.0f));
        if (timer >= kSlideSeconds) break;
        co_yield nullptr;
    }
}

void TabView::SetBadgeCount(std::int32_t tabIndex, std::int32_t count) {
    // Checked against the Tab objects, not `tabs`, so before CreationStep has built them any index
    // throws.
    if (tabIndex < 0 || tabIndex >= static_cast<std::int32_t>(tabList.size()))
        throw Engine::ArgumentOutOfRangeException("tabIndex", "Tab index " + std::to_string(tabIndex) + " is outside the " +
                                                                  std::to_string(tabList.size()) + " tabs");
    if (Template::Badge* badge = tabList[static_cast<std::size_t>(tabIndex)]->Badge.TryGet()) badge->SetCount(count);
}

void TabView::MoveToLast(const Engine::Ref<Engine::UI::RectTransform>& rectTransform) {
    if (rectTransform) rectTransform->SetSiblingIndex(lastIndex);
}

Engine::Ref<Engine::UI::RectTransform> TabView::ActiveTab() const {
    const Engine::Ref<Engine::Transform> self = transform();
    if (!self || self->childCount() == 0) return {};
    if (background && self->GetChild(0) == Engine::Ref<Engine::Transform>(background)) return {};
    // Later siblings draw in front, so the search runs from the last child and the first tab it
    // meets is the front one; children that are not tabs are passed over.
    for (std::int32_t index = self->childCount() - 1; index >= 0; --index) {
        const Engine::Ref<Engine::Transform> child = self->GetChild(index);
        for (const Engine::Ref<Engine::UI::RectTransform>& tab : tabs)
            if (tab && child == Engine::Ref<Engine::Transform>(tab)) return tab;
    }
    return {};
}

Engine::Ref<Engine::UI::RectTransform> TabView::RectTransform() const { return GetComponent<Engine::UI::RectTransform>(); }

bool TabView::CanRunRoutines() const {
    const Engine::Ref<Engine::SceneObject> object = sceneObject();
    return object && object->activeInHierarchy();
}

void TabView::CreationStep() {
    Behaviour::CreationStep();
    tabList.clear();
    // Same order as `tabs`, so one index serves both lists. Each Tab lives on the heap because
    // MoveRoutine keeps a bare pointer to it.
    for (std::size_t index = 0; index < tabs.size(); ++index)
        tabList.push_back(std::make_unique<Tab>(*this, tabs[index], static_cast<std::int32_t>(index)));
}

Engine::Routine TabView::FirstFrameStep() {
    if (const Engine::Ref<Engine::UI::RectTransform> rect = RectTransform()) position = rect->anchoredPosition();
    // The highest sibling index among background and tabs, for example 3 for a background at 0 and
    // tabs at 1, 2 and 3. Siblings beyond it keep their place in front when SetCurrent reorders
    // the row.
    lastIndex = background ? background->GetSiblingIndex() : 0;
    for (const Engine::Ref<Engine::UI::RectTransform>& tab : tabs)
        if (tab) lastIndex = std::max(lastIndex, tab->GetSiblingIndex());
    // The current tab is taken from the existing child order and stored directly, so start-up
    // raises no event and starts no slide.
    current = -1;
    const Engine::Ref<Engine::UI::RectTransform> active = ActiveTab();
    for (std::size_t index = 0; index < tabs.size(); ++index)
        if (active && tabs[index] == active) current = static_cast<std::int32_t>(index);
    started = true;
    return Behaviour::FirstFrameStep();
}

void TabView::EnableStep() {
    Behaviour::EnableStep();
    // A deactivation ended the slides' routines: put everything where they were going.
    for (const std::unique_ptr<Tab>& tab : tabList)
        if (!tab->moveRoutine.IsRunning() && tab->moveRoutine != Engine::RoutineHandle()) {
            tab->Finish();
            tab->moveRoutine = Engine::RoutineHandle();
        }
    // Before FirstFrameStep `position` has not been read, so `started` keeps the view from being
    // placed relative to an unread rest position.
    if (started && !minimiseRoutine.IsRunning() && minimiseRoutine != Engine::RoutineHandle()) {
        ApplyMinimised(minimised ? 1.0f : 0.0f);
        minimiseRoutine = Engine::RoutineHandle();
    }
}

void TabView::DestructionStep() {
    tabList.clear();
    Behaviour::DestructionStep();
}

void TabView::Reflect(Engine::TypeBuilder<TabView>& builder) {
    builder.Field("background", &TabView::background);
    builder.Field("tabs", &TabView::tabs);
    builder.Field("inactiveOffet", &TabView::inactiveOffet);
    builder.Field("minimisedOffset", &TabView::minimisedOffset);
    builder.Field("minimised", &TabView::minimised);
}

} // namespace Template
