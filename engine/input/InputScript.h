#pragma once
// An input script: touches, mouse and keys for a headless run, read from a JSON file and played by
// Input::PlayScript. Each event is stamped with the frame it happens in ("frame", from 1, the first
// frame of the run) or the unscaled time from which it happens ("time", seconds: the first frame
// that begins at or after it):
//
//   {"events": [
//     {"frame": 2, "touch": "began", "finger": 0, "position": [540, 300], "tapCount": 1},
//     {"frame": 4, "touch": "moved", "finger": 0, "position": [560, 300]},
//     {"frame": 6, "touch": "ended", "finger": 0},
//     {"time": 0.5, "mouse": "move", "position": [10, 20]},
//     {"time": 0.5, "mouse": "down", "button": 0},
//     {"time": 0.6, "mouse": "up", "button": 0},
//     {"frame": 9, "key": "Escape", "action": "down"},
//     {"frame": 10, "key": "Escape", "action": "up"}]}
//
// An event has one stamp and one of "touch" (began, moved, ended, cancelled; with "finger" and, for
// began and moved, "position"; ended and cancelled may give the last position; began may give
// "tapCount", default 1), "mouse" (move with "position"; down and up with "button" 0 to 2) or "key"
// (a KeyCode name with "action" down or up). Events are listed in the order they happen: the frames
// of frame-stamped events and the times of time-stamped ones never go back, and each event must fit
// the state the events before it leave (a finger begins only when it is up, and so on). Events due
// in the same frame are injected in file order, and Input's rules for one frame apply to them. A
// file that breaks any of this fails with a DataFileException naming the file and the member
// ("input.json: events[3].finger: finger 0 is not down").

#include <cstddef>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace Engine {

struct DataDocument;

/// A parsed input script (see the top of this header). Immutable once read.
class InputScript {
public:
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, MouseMove, MouseDown, MouseUp, KeyDown, KeyUp };

    /// One event of the file.
    struct Event {
        /// Exactly one of the two stamps is set.
        std::optional<int> frame;
        std::optional<double> time;
        Kind kind = Kind::TouchBegan;
        /// The finger or mouse button.
        int id = 0;
        KeyCode key = KeyCode::None;
        std::optional<Vector2> position;
        int tapCount = 1;
    };

    /// Reads a script file; `label` names it in messages. DataFileException when it cannot be read
    /// or does not fit.
    static std::shared_ptr<const InputScript> Load(const std::filesystem::path& path, std::string label);
    /// Reads a parsed document. DataFileException when it does not fit.
    static std::shared_ptr<const InputScript> Read(const DataDocument& document);

    /// The file as messages name it.
    const std::string& file() const { return file_; }
    const std::vector<Event>& events() const { return events_; }

    /// Whether an event is due at the start of the frame numbered `frame` that begins at unscaled
    /// time `time`.
    static bool IsDue(const Event& event, int frame, double time);
    /// Injects one event into Input.
    static void Inject(const Event& event);

private:
    std::string file_;
    std::vector<Event> events_;
};

} // namespace Engine
