#pragma once
// The platform's input as game code reads it: touches, the mouse and keys, one state per frame.
// Tests and input scripts (InputScript) inject events between frames or during one; every injected
// event takes effect at the start of the next frame (right after time moves on), so a whole frame
// sees one state. At the start of a frame:
//   1. Touches that ended or were cancelled in the previous frame are gone; touches that began or
//      moved become stationary (no delta). Mouse buttons and keys forget their down and up edges.
//   2. The waiting events apply in the order they were injected. An event that would hide a phase
//      or an edge of this frame waits for the next frame, with every later event of the same finger,
//      button or key: a touch that began this frame moves or ends in the next one, a button pressed
//      this frame is released in the next one, and a finger that ended this frame begins again in
//      the next one.
// A touch's delta is its move since the previous frame. Touches are listed in the order they began.
// Text typed before a frame (TypeText) is that frame's input string, in typing order, whatever
// the keys did; it lasts one frame.
//
// Injection checks each event against the state that the waiting events leave: beginning a finger
// that is down, moving or ending one that is not, pressing a held key or button or releasing a free
// one is an InvalidOperationException; a negative finger id, a button outside 0 to 2, KeyCode::None
// or a position that is not finite an argument error. Main thread only; the engine's reset clears it.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/input/Touch.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace Engine {

class InputScript;

/// Touches, mouse and keys, per frame (see the top of this header).
class Input {
public:
    Input() = delete;

    /// The touches of this frame.
    static int touchCount();
    /// The touch at an index of this frame's list. ArgumentOutOfRangeException outside 0 to touchCount() - 1.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();

    /// The mouse pointer in screen pixels (y up, z 0).
    static Vector3 mousePosition();
    /// Whether a mouse button (0 primary, 1 secondary, 2 middle) is held, went down or went up this
    /// frame. ArgumentOutOfRangeException for another button.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);

    /// Whether a key is held, went down or went up this frame.
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Whether any key or mouse button is held.
    static bool anyKey();
    /// The text (UTF-8) typed for this frame; empty on most frames.
    static const std::string& inputString();

    // Injection, for tests and input scripts (see the top of this header).
    static void BeginTouch(int fingerId, Vector2 position, int tapCount = 1);
    static void MoveTouch(int fingerId, Vector2 position);
    static void EndTouch(int fingerId);
    static void CancelTouch(int fingerId);
    static void MoveMouse(Vector2 position);
    static void PressMouseButton(int button);
    static void ReleaseMouseButton(int button);
    static void PressKey(KeyCode key);
    static void ReleaseKey(KeyCode key);
    /// Text typed for the next frame, after what waits already. ArgumentException for text that is
    /// not UTF-8.
    static void TypeText(const std::string& text);

    /// Plays a script from the next frame on (replacing one that plays); its events are injected at
    /// the start of the frames they name. ArgumentNullException for an empty pointer.
    static void PlayScript(std::shared_ptr<const InputScript> script);
    /// Whether a script has events still to come.
    static bool IsPlayingScript();

private:
    friend class Application;
    /// Step 1 and 2 of the top of this header (the frame loop, after time moved on).
    static void BeginFrame();
    /// Engine reset: no touches, buttons, keys, waiting events or script; the keyboard closed.
    static void Reset();
};

} // namespace Engine
