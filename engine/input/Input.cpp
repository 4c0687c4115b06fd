/*
 * Keeps one process-wide input state and moves what game code sees forward at the start of a
 * frame. Injection calls check an event against the state the queue will leave, then append it to
 * a pending list; the getters read separate per-frame fields, so the event stays invisible until
 * BeginFrame. BeginFrame injects due script events, drops the last frame's phases and edges, then
 * replays the queue through Apply, which holds back what would overwrite a phase or edge of this
 * frame.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <utility>

#include "engine/input/InputScript.h"
#include "engine/input/TouchScreenKeyboard.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Utf8.h"
#include "engine/runtime/EngineError.h"
#include "engine/runtime/Time.h"

namespace Engine {

namespace {

constexpr int kMouseButtons = 3;

enum class EventKind { Began, Moved, Ended, Cancelled, MouseMove, MouseDown, MouseUp, KeyDown, KeyUp };

struct Pending {
    EventKind kind;
    /// Finger, button or key code.
    int id;
    Vector2 position;
    // False for an end or cancel, so Apply leaves the touch where it was.
    bool hasPosition;
    int tapCount;
};

/// What a waiting event belongs to, so that later events of the same one keep their order.
struct Channel {
    // Keeps finger 0 and button 0 apart, so that one waiting does not hold up the other.
    int group; // 0 finger, 1 mouse button, 2 key, 3 mouse position
    int id;
    auto operator<=>(const Channel&) const = default;
};

Channel ChannelOf(const Pending& event) {
    switch (event.kind) {
    case EventKind::Began:
    case EventKind::Moved:
    case EventKind::Ended:
    case EventKind::Cancelled: return {0, event.id};
    case EventKind::MouseDown:
    case EventKind::MouseUp: return {1, event.id};
    case EventKind::KeyDown:
    case EventKind::KeyUp: return {2, event.id};
    case EventKind::MouseMove: break;
    }
    // All pointer moves share one channel. Apply accepts each at once, so none waits and the last
    // move of a frame wins.
    return {3, 0};
}

// The getters read the first fields, the queue holds what has not been applied yet, and the After
// fields show the state once the whole queue is applied. Press and release button 0 between two
// frames, and heldAfter[0] is false again while held[0] has not changed.
struct State {
    std::vector<Touch> touches;
    Vector2 mouse;
    std::array<bool, kMouseButtons> held{};
    std::array<bool, kMouseButtons> down{};
    std::array<bool, kMouseButtons> up{};
    std::set<int> keysHeld;
    std::set<int> keysDown;
    std::set<int> keysUp;
    std::string inputString;

    std::vector<Pending> pending;
    std::string typed;
    // What the waiting events leave, for the checks at injection.
    std::set<int> fingersAfter;
    std::array<bool, kMouseButtons> heldAfter{};
    std::set<int> keysAfter;

    std::shared_ptr<const InputScript> script;
    // One flag per script event. Frame and time stamps mix, so a later event can be due before an
    // earlier one.
    std::vector<bool> scriptDone;
    std::size_t scriptFirst = 0;
};

State& S() {
    static State state;
    return state;
}

void CheckPosition(Vector2 position) {
    if (!std::isfinite(position.x) || !std::isfinite(position.y))
        throw ArgumentException("A position is two finite numbers of screen pixels.", "position");
}

void CheckFinger(int fingerId) {
    if (fingerId < 0) throw ArgumentOutOfRangeException("fingerId", "A finger id is 0 or more.");
}

// Guards the indexing of the button arrays. Apply indexes by event.id without a check and relies
// on this one at injection.
void CheckButton(int button) {
    if (button < 0 || button >= kMouseButtons)
        throw ArgumentOutOfRangeException("button", "A mouse button is 0 (primary), 1 (secondary) or 2 (middle).");
}

void CheckKey(KeyCode key) {
    if (KeyCodeName(key).empty()) throw ArgumentException("The key is not one the platform reports.", "key");
}

/// Whether a text is well-formed UTF-8 (shortest forms, no surrogates, at most U+10FFFF).
bool IsUtf8(const std::string& text) { return Utf8::IsValid(text); }

std::string FingerText(int fingerId) { return "Finger " + std::to_string(fingerId); }

// Points into the touches vector, so adding or erasing a touch invalidates it. Null when no touch
// has the id.
Touch* FindTouch(int fingerId) {
    for (Touch& touch : S().touches)
        if (touch.fingerId == fingerId) return &touch;
    return nullptr;
}

// The finger leaves fingersAfter at once, so BeginTouch accepts the same id straight away,
// although the old touch stays listed through the frame that shows its end.
void EndFinger(int fingerId, bool cancel) {
    CheckFinger(fingerId);
    State& s = S();
    if (!s.fingersAfter.contains(fingerId)) throw InvalidOperationException(FingerText(fingerId) + " is not down.");
    s.fingersAfter.erase(fingerId);
    s.pending.push_back({cancel ? EventKind::Cancelled : EventKind::Ended, fingerId, {}, false, 0});
}

/// Applies one waiting event; false when it has to wait for the next frame.
bool Apply(const Pending& event, float frameDelta) {
    State& s = S();
    switch (event.kind) {
    case EventKind::Began: {
        if (FindTouch(event.id) != nullptr) return false; // it ended this frame
        Touch touch;
        touch.fingerId = event.id;
        touch.position = event.position;
        // Set here and not by moves, so it keeps the place where the touch began.
        touch.rawPosition = event.position;
        touch.tapCount = event.tapCount;
        touch.phase = TouchPhase::Began;
        touch.deltaTime = frameDelta;
        s.touches.push_back(touch);
        return true;
    }
    case EventKind::Moved:
    case EventKind::Ended:
    case EventKind::Cancelled: {
        Touch* touch = FindTouch(event.id);
        // Began has to show for a full frame: a finger that begins and moves between two frames
        // shows Began first and Moved in the next.
        if (touch == nullptr || touch->phase == TouchPhase::Began) return false;
        // From x 10, moves to 15 and then 22 in one frame add 5 and 7, a delta of 12.
        if (event.hasPosition) {
            // The delta is the move since the previous frame, over every move of this one.
            touch->deltaPosition = touch->deltaPosition + (event.position - touch->position);
            touch->position = event.position;
        }
        touch->deltaTime = frameDelta;
        // An end after a move in the same frame replaces Moved but keeps the move's delta.
        touch->phase = event.kind == EventKind::Moved ? TouchPhase::Moved
                       : event.kind == EventKind::Ended ? TouchPhase::Ended
                                                        : TouchPhase::Cancelled;
        return true;
    }
    case EventKind::MouseMove: s.mouse = event.position; return true;
    case EventKind::MouseDown:
        if (s.up[event.id]) return false;
        s.held[event.id] = s.down[event.id] = true;
        return true;
    case EventKind::MouseUp:
        // For a press and release injected together, the press shows down and held now; the
        // release waits and shows up in the next frame.
        if (s.down[event.id]) return false;
        s.held[event.id] = false;
        s.up[event.id] = true;
        return true;
    case EventKind::KeyDown:
        if (s.keysUp.contains(event.id)) return false;
        s.keysHeld.insert(event.id);
        s.keysDown.insert(event.id);
        return true;
    case EventKind::KeyUp:
        if (s.keysDown.contains(event.id)) return false;
        s.keysHeld.erase(event.id);
        s.keysUp.insert(event.id);
        return true;
    }
    return true;
}

void InjectDueScriptEvents() {
    State& s = S();
    if (!s.script) return;
    const std::vector<InputScript::Event>& events = s.script->events();
    const int frame = Time::frameCount();
    const double time = Time::unscaledTimeAsDouble();
    // The scan passes over events not yet due: with time 5 at index 0 and frame 2 at index 1, the
    // second is injected at frame 2 while scriptFirst stays 0.
    for (std::size_t i = s.scriptFirst; i < events.size(); ++i) {
        if (s.scriptDone[i] || !InputScript::IsDue(events[i], frame, time)) continue;
        // Marked before the attempt, so an event that throws is reported once and not retried
        // every frame.
        s.scriptDone[i] = true;
        try {
            InputScript::Inject(events[i]);
        } catch (const std::exception& e) {
            // A test's own injections may disagree with the script; the run goes on without the event.
            Detail::ReportError(std::make_exception_ptr(InvalidOperationException(
                                    s.script->file() + ": events[" + std::to_string(i) + "]: " + e.what())),
                                nullptr, "InputScript");
        }
    }
    while (s.scriptFirst < events.size() && s.scriptDone[s.scriptFirst]) ++s.scriptFirst;
    // Makes IsPlayingScript false. The events reference points into the script, so this has to
    // come last.
    if (s.scriptFirst == events.size()) s.script.reset();
}

} // namespace

int Input::touchCount() { return static_cast<int>(S().touches.size()); }

Touch Input::GetTouch(int index) {
    if (index < 0 || index >= touchCount())
        throw ArgumentOutOfRangeException("index", "Index was out of range. Must be non-negative and less than the size of the collection.");
    return S().touches[static_cast<std::size_t>(index)];
}

// Refers to the live list, which the next BeginFrame changes; copy it to keep a frame's touches.
const std::vector<Touch>& Input::touches() { return S().touches; }

Vector3 Input::mousePosition() { return Vector3(S().mouse.x, S().mouse.y, 0.0f); }

bool Input::GetMouseButton(int button) {
    CheckButton(button);
    return S().held[button];
}

bool Input::GetMouseButtonDown(int button) {
    CheckButton(button);
    return S().down[button];
}

bool Input::GetMouseButtonUp(int button) {
    CheckButton(button);
    return S().up[button];
}

bool Input::GetKey(KeyCode key) { return S().keysHeld.contains(static_cast<int>(key)); }
bool Input::GetKeyDown(KeyCode key) { return S().keysDown.contains(static_cast<int>(key)); }
bool Input::GetKeyUp(KeyCode key) { return S().keysUp.contains(static_cast<int>(key)); }

const std::string& Input::inputString() { return S().inputString; }

bool Input::anyKey() {
    const State& s = S();
    return !s.keysHeld.empty() || std::any_of(s.held.begin(), s.held.end(), [](bool held) { return held; });
}

void Input::BeginTouch(int fingerId, Vector2 position, int tapCount) {
    CheckFinger(fingerId);
    CheckPosition(position);
    if (tapCount < 1) throw ArgumentOutOfRangeException("tapCount", "A touch counts 1 tap or more.");
    State& s = S();
    if (s.fingersAfter.contains(fingerId)) throw InvalidOperationException(FingerText(fingerId) + " is already down.");
    s.fingersAfter.insert(fingerId);
    s.pending.push_back({EventKind::Began, fingerId, position, true, tapCount});
}

// Checked against fingersAfter, not the visible touches, so a begin, moves and an end can all be
// injected before one frame.
void Input::MoveTouch(int fingerId, Vector2 position) {
    CheckFinger(fingerId);
    CheckPosition(position);
    State& s = S();
    if (!s.fingersAfter.contains(fingerId)) throw InvalidOperationException(FingerText(fingerId) + " is not down.");
    s.pending.push_back({EventKind::Moved, fingerId, position, true, 0});
}

void Input::EndTouch(int fingerId) { EndFinger(fingerId, false); }
void Input::CancelTouch(int fingerId) { EndFinger(fingerId, true); }

void Input::MoveMouse(Vector2 position) {
    CheckPosition(position);
    S().pending.push_back({EventKind::MouseMove, 0, position, true, 0});
}

void Input::PressMouseButton(int button) {
    CheckButton(button);
    State& s = S();
    if (s.heldAfter[button]) throw InvalidOperationException("Mouse button " + std::to_string(button) + " is already down.");
    s.heldAfter[button] = true;
    s.pending.push_back({EventKind::MouseDown, button, {}, false, 0});
}

void Input::ReleaseMouseButton(int button) {
    CheckButton(button);
    State& s = S();
    if (!s.heldAfter[button]) throw InvalidOperationException("Mouse button " + std::to_string(button) + " is not down.");
    s.heldAfter[button] = false;
    s.pending.push_back({EventKind::MouseUp, button, {}, false, 0});
}

void Input::PressKey(KeyCode key) {
    CheckKey(key);
    State& s = S();
    if (!s.keysAfter.insert(static_cast<int>(key)).second)
        throw InvalidOperationException("Key " + std::string(KeyCodeName(key)) + " is already down.");
    s.pending.push_back({EventKind::KeyDown, static_cast<int>(key), {}, false, 0});
}

void Input::ReleaseKey(KeyCode key) {
    CheckKey(key);
    State& s = S();
    if (s.keysAfter.erase(static_cast<int>(key)) == 0)
        throw InvalidOperationException("Key " + std::string(KeyCodeName(key)) + " is not down.");
    s.pending.push_back({EventKind::KeyUp, static_cast<int>(key), {}, false, 0});
}

// Text goes to its own buffer, not the event queue, so it is not held back by waiting events. Each
// call must be valid by itself: a character split over two calls is refused.
void Input::TypeText(const std::string& text) {
    if (!IsUtf8(text)) throw ArgumentException("The typed text is not UTF-8.", "text");
    S().typed += text;
}

void Input::PlayScript(std::shared_ptr<const InputScript> script) {
    if (!script) throw ArgumentNullException("script");
    State& s = S();
    // Sized before script is moved from below. Events that a replaced script already injected stay
    // in the queue.
    s.scriptDone.assign(script->events().size(), false);
    s.scriptFirst = 0;
    s.script = script->events().empty() ? nullptr : std::move(script);
}

bool Input::IsPlayingScript() { return S().script != nullptr; }

void Input::BeginFrame() {
    // Has to run before the queue is replayed, so that a script event due now takes effect in this
    // frame.
    InjectDueScriptEvents();
    State& s = S();

    // 1. The previous frame's ends and edges are over.
    std::erase_if(s.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Cancelled; });
    for (Touch& touch : s.touches) {
        // Apply takes Began, Ended and the edge flags as marks of this frame. Without this reset
        // first, held-back events would go on waiting.
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = Vector2();
        touch.deltaTime = 0.0f;
    }
    s.down.fill(false);
    s.up.fill(false);
    s.keysDown.clear();
    s.keysUp.clear();
    s.inputString = std::move(s.typed);
    // A moved-from string has unspecified contents, so it is emptied explicitly.
    s.typed.clear();

    // 2. The waiting events, each channel in order.
    const float frameDelta = Time::unscaledDeltaTime();
    std::vector<Pending> later;
    std::set<Channel> waiting;
    for (const Pending& event : s.pending) {
        const Channel channel = ChannelOf(event);
        // Once an event waits, later ones of its channel skip Apply to keep their order. Release,
        // press, release on a held button spreads over three frames: the first release now, the
        // press next, the last release after that.
        if (waiting.contains(channel) || !Apply(event, frameDelta)) {
            waiting.insert(channel);
            later.push_back(event);
        }
    }
    s.pending = std::move(later);
}

void Input::Reset() {
    S() = State();
    // The keyboard's state is not part of State, so it needs its own reset.
    TouchScreenKeyboard::Reset();
}

} // namespace Engine
