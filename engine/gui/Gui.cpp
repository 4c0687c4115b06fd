/*
 * Runs the immediate-mode GUI from one shared state: the skin, the enabled flag, queued clicks,
 * the record of drawn controls and the drawers. Behaviours join and leave as they are enabled and
 * disabled, and each pass calls the drawers in joining order. A button or toggle first tries to
 * take a click, then records itself with the outcome; boxes and labels only record. The record
 * outlives its pass and is emptied when the next one starts.
 */
#include "engine/gui/Gui.h"

#include <algorithm>

#include "engine/gui/GuiBehaviour.h"
#include "engine/object/Ref.h"
#include "engine/runtime/EngineError.h"

namespace Engine {

namespace {

struct GuiState {
    GuiSkin skin;
    bool enabled = true;
    bool inPass = false;
    std::vector<Vector2> clicks;
    std::vector<GuiDrawn> drawn;
    /// In the order they joined; a drawer that left is removed at once (the pass walks a copy).
    std::vector<Ref<GuiBehaviour>> drawers;
};

// Built on first use, so code running during static construction cannot reach it too early.
GuiState& State() {
    static GuiState state;
    return state;
}

} // namespace

GuiSkin& Gui::skin() { return State().skin; }
void Gui::SetSkin(const GuiSkin& skin) { State().skin = skin; }

bool Gui::enabled() { return State().enabled; }
void Gui::SetEnabled(bool value) { State().enabled = value; }

// The returned reference points into the vector and is good only until the next control is
// recorded, so callers fill it in at once.
GuiDrawn& Gui::Record(GuiControl control, const Rect& position, const GuiContent& content, const GuiStyle& style) {
    GuiDrawn drawn;
    drawn.control = control;
    drawn.position = position;
    drawn.content = content;
    drawn.style = style;
    drawn.enabled = State().enabled;
    return State().drawn.emplace_back(std::move(drawn));
}

bool Gui::TakeClick(const Rect& position) {
    GuiState& state = State();
    if (!state.enabled) return false;
    const auto click = std::find_if(state.clicks.begin(), state.clicks.end(), [&](const Vector2& point) {
        // Left and top edges count, right and bottom do not: with buttons at x 0 to 100 and 100 to
        // 200, a click at 100 belongs to the second alone.
        return point.x >= position.xMin() && point.x < position.xMax() && point.y >= position.yMin() && point.y < position.yMax();
    });
    if (click == state.clicks.end()) return false;
    // One click is used per draw, the oldest that fits; another on the same spot stays queued for
    // a later control.
    state.clicks.erase(click);
    return true;
}

void Gui::Box(const Rect& position, const GuiContent& content) { Box(position, content, skin().box); }
void Gui::Box(const Rect& position, const GuiContent& content, const GuiStyle& style) {
    Record(GuiControl::Box, position, content, style);
}

void Gui::Label(const Rect& position, const GuiContent& content) { Label(position, content, skin().label); }
void Gui::Label(const Rect& position, const GuiContent& content, const GuiStyle& style) {
    Record(GuiControl::Label, position, content, style);
}

bool Gui::Button(const Rect& position, const GuiContent& content) { return Button(position, content, skin().button); }
bool Gui::Button(const Rect& position, const GuiContent& content, const GuiStyle& style) {
    const bool pressed = TakeClick(position);
    Record(GuiControl::Button, position, content, style).clicked = pressed;
    return pressed;
}

bool Gui::Toggle(const Rect& position, bool value, const GuiContent& content) {
    return Toggle(position, value, content, skin().toggle);
}
bool Gui::Toggle(const Rect& position, bool value, const GuiContent& content, const GuiStyle& style) {
    const bool flipped = TakeClick(position);
    // No toggle value is kept between passes; the caller must store the result and pass it in next
    // time, or the flip is lost.
    const bool result = flipped ? !value : value;
    GuiDrawn& drawn = Record(GuiControl::Toggle, position, content, style);
    drawn.clicked = flipped;
    drawn.value = result;
    return result;
}

void Gui::InjectClick(const Vector2& point) { State().clicks.push_back(point); }
std::size_t Gui::PendingClicks() { return State().clicks.size(); }

const std::vector<GuiDrawn>& Gui::Drawn() { return State().drawn; }
bool Gui::IsInPass() { return State().inPass; }
std::size_t Gui::DrawerCount() { return State().drawers.size(); }

void Gui::Join(GuiBehaviour& drawer) {
    std::vector<Ref<GuiBehaviour>>& drawers = State().drawers;
    const Ref<GuiBehaviour> ref(&drawer);
    if (std::find(drawers.begin(), drawers.end(), ref) == drawers.end()) drawers.push_back(ref);
}

void Gui::Leave(GuiBehaviour& drawer) {
    std::vector<Ref<GuiBehaviour>>& drawers = State().drawers;
    const Ref<GuiBehaviour> ref(&drawer);
    drawers.erase(std::remove(drawers.begin(), drawers.end(), ref), drawers.end());
}

void Gui::RunPass() {
    GuiState& state = State();
    // With no drawer, nothing recorded, no click waiting and the GUI enabled, the pass would change
    // nothing: most frames of a game without drawers end here.
    if (state.drawers.empty() && state.drawn.empty() && state.clicks.empty() && state.enabled) return;
    // Drawers destroyed without a disable step (engine reset) read as dead and go.
    std::erase_if(state.drawers, [](const Ref<GuiBehaviour>& drawer) { return !drawer; });
    state.drawn.clear();
    state.enabled = true;
    state.inPass = true;
    // Cleanup sits in a destructor so that it also runs if an exception leaves the pass. It drops
    // clicks queued during the pass too.
    struct PassEnd {
        GuiState& state;
        ~PassEnd() {
            state.inPass = false;
            state.enabled = true;
            state.clicks.clear();
        }
    } end{state};
    // Drawing may enable or disable behaviours, which changes the list; the copy keeps the loop
    // valid, and one that joins now first draws in the next pass.
    const std::vector<Ref<GuiBehaviour>> drawers = state.drawers;
    for (const Ref<GuiBehaviour>& drawer : drawers) {
        // One that left during the pass (disabled by an earlier drawer) no longer draws.
        if (!drawer || !drawer->isActiveAndEnabled()) continue;
        GuiBehaviour* raw = drawer.TryGet();
        // Each drawer starts enabled: one that failed half-way must not grey the others.
        state.enabled = true;
        Detail::Guarded(raw, "GuiStep", [raw] { raw->GuiStep(); });
    }
}

void Gui::Reset() {
    GuiState& state = State();
    // Drawers are dropped without Leave; one disabled later finds nothing to remove.
    state = GuiState{};
}

} // namespace Engine
