#include "engine/platform/Screen.h"

#include "engine/platform/StandInState.h"

namespace Engine {

namespace {

struct State {
    int width = 1080;
    int height = 1920;
    float dpi = 0.0f;
    Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
};

StandInState<State>& Display() {
    static StandInState<State> shared;
    return shared;
}

} // namespace

int Screen::width() { return Display().Get(&State::width); }

int Screen::height() { return Display().Get(&State::height); }

float Screen::dpi() { return Display().Get(&State::dpi); }

Rect Screen::safeArea() { return Display().Get(&State::safeArea); }

void Screen::SetResolution(int width, int height) {
    Display().With([&](State& state) {
        state.width = width;
        state.height = height;
        state.safeArea = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
    });
}

void Screen::SetDpi(float dpi) { Display().Set(&State::dpi, dpi); }

void Screen::SetSafeArea(const Rect& safeArea) { Display().Set(&State::safeArea, safeArea); }

void Screen::ResetToDefaults() { Display().Reset(); }

} // namespace Engine
