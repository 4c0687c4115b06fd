#include "engine/platform/Screen.h"

#include <mutex>

namespace Engine {

namespace {

struct State {
    int width = 1080;
    int height = 1920;
    float dpi = 0.0f;
    Rect safeArea{0.0f, 0.0f, 1080.0f, 1920.0f};
};

struct Shared {
    std::mutex mutex;
    State state;
};

Shared& Display() {
    static Shared shared;
    return shared;
}

} // namespace

int Screen::width() {
    Shared& shared = Display();
    std::lock_guard lock(shared.mutex);
    return shared.state.width;
}

int Screen::height() {
    Shared& shared = Display();
    std::lock_guard lock(shared.mutex);
    return shared.state.height;
}

float Screen::dpi() {
    Shared& shared = Display();
    std::lock_guard lock(shared.mutex);
    return shared.state.dpi;
}

Rect Screen::safeArea() {
    Shared& shared = Display();
    std::lock_guard lock(shared.mutex);
    return shared.state.safeArea;
}

void Screen::SetResolution(int width, int height) {
    Shared& shared = Display();
    std::lock_guard lock(shared.mutex);
    shared.state.width = width;
    shared.state.height = height;
    shared.state.safeArea = Rect(0.0f, 0.0f, static_cast<float>(width), static_cast<float>(height));
}

void Screen::SetDpi(float dpi) {
    Shared& shared = Display();
    std::lock_guard lock(shared.mutex);
    shared.state.dpi = dpi;
}

void Screen::SetSafeArea(const Rect& safeArea) {
    Shared& shared = Display();
    std::lock_guard lock(shared.mutex);
    shared.state.safeArea = safeArea;
}

void Screen::ResetToDefaults() {
    Shared& shared = Display();
    std::lock_guard lock(shared.mutex);
    shared.state = State();
}

} // namespace Engine
