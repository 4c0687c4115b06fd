/*
 * Holds the screen metrics in one locked state and tells listeners when they really change.
 * Getters copy one field out; every setter, and the reset too, goes through Update, which compares
 * the state before and after and raises Changed only on a difference. Setting the value already
 * held is therefore silent.
 */
#include "engine/platform/Screen.h"

#include "engine/lang/Exception.h"
#include "engine/platform/StandInState.h"

namespace Engine {

namespace {

struct State {
    int width = 1080;
    int height = 1920;
    float dpi = 0.0f;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    // Has to match the default width and height above, as the default safe area is the whole
    // screen.
    Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
    std::vector<Rect> cutouts;
};

StandInState<State>& Display() {
    static StandInState<State> shared;
    return shared;
}

bool SameRect(const Rect& a, const Rect& b) {
    return a.x() == b.x() && a.y() == b.y() && a.width() == b.width() && a.height() == b.height();
}

// Decides whether Changed is raised, so a field added to State must be compared here too, or
// changes to it go unannounced.
bool SameState(const State& a, const State& b) {
    if (a.width != b.width || a.height != b.height || a.dpi != b.dpi || a.orientation != b.orientation ||
        !SameRect(a.safeArea, b.safeArea) || a.cutouts.size() != b.cutouts.size())
        return false;
    // The sizes were found equal above, so the index is valid in both lists.
    for (std::size_t i = 0; i < a.cutouts.size(); ++i)
        if (!SameRect(a.cutouts[i], b.cutouts[i])) return false;
    return true;
}

// Applies a change under the lock and raises Changed() outside it when anything differs.
template <typename Change>
void Update(Change&& change) {
    const bool changed = Display().With([&](State& state) {
        const State before = state;
        change(state);
        return !SameState(before, state);
    });
    // The lock is free by now, so a listener can read the metrics or call a setter again.
    if (changed) Screen::Changed().Raise();
}

} // namespace

int Screen::width() { return Display().Get(&State::width); }

int Screen::height() { return Display().Get(&State::height); }

float Screen::dpi() { return Display().Get(&State::dpi); }

ScreenOrientation Screen::orientation() { return Display().Get(&State::orientation); }

Rect Screen::safeArea() { return Display().Get(&State::safeArea); }

std::vector<Rect> Screen::cutouts() { return Display().Get(&State::cutouts); }

// Both checks run before Update, so a throw leaves the state untouched. Safe area and cut-outs are
// overwritten, so custom ones have to be set after the resolution.
void Screen::SetResolution(int width, int height) {
    if (width < 0) throw ArgumentOutOfRangeException("width", "A screen's width is 0 or more pixels.");
    if (height < 0) throw ArgumentOutOfRangeException("height", "A screen's height is 0 or more pixels.");
    Update([&](State& state) {
        state.width = width;
        state.height = height;
        state.safeArea = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
        state.cutouts.clear();
    });
}

void Screen::SetDpi(float dpi) {
    Update([&](State& state) { state.dpi = dpi; });
}

void Screen::SetOrientation(ScreenOrientation orientation) {
    Update([&](State& state) { state.orientation = orientation; });
}

void Screen::SetSafeArea(const Rect& safeArea) {
    Update([&](State& state) { state.safeArea = safeArea; });
}

void Screen::SetCutouts(std::vector<Rect> cutouts) {
    Update([&](State& state) { state.cutouts = std::move(cutouts); });
}

void Screen::ResetToDefaults() {
    // Assigns through Update instead of calling Reset on the holder, so listeners stay attached
    // and hear of the change.
    Update([](State& state) { state = State(); });
}

Event<>& Screen::Changed() {
    static Event<> changed;
    return changed;
}

} // namespace Engine
