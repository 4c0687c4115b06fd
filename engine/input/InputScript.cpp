/*
 * Turns a JSON document into a checked list of input events and hands single events on to Input.
 * Load reads a file and passes the document to Read, where an EventReader checks each entry's
 * members by themselves; the loop then checks the entry against the stamps and the held fingers,
 * buttons and keys left by those before it. The first mismatch throws, so no partly read script is
 * returned. During play, Input asks IsDue about the remaining events and calls Inject for the due
 * ones.
 */
#include "engine/input/InputScript.h"

#include <cmath>
#include <limits>
#include <set>
#include <utility>

#include "engine/input/Input.h"
#include "engine/scene/DataDocument.h"
#include "engine/scene/DataFileException.h"
#include "engine/scene/DataFileReader.h"

namespace Engine {

namespace {

using Json = nlohmann::ordered_json;

/// Reads one event, checking its members; the state checks come after.
class EventReader {
public:
    // Keeps references to the file name and the JSON, so both must outlive the reader; where is
    // its own copy.
    EventReader(const std::string& file, const Json& json, std::string where) : file_(file), json_(json), where_(std::move(where)) {}

    // Where events[3] and member finger give the place events[3].finger; an empty member gives
    // events[3]. Callers rely on this not returning, as they go on to use the checked value.
    [[noreturn]] void Fail(const std::string& member, const std::string& reason) const {
        throw DataFileException(file_, member.empty() ? where_ : where_ + "." + member, reason);
    }

    InputScript::Event Read() const {
        if (!json_.is_object()) Fail("", "expected an object");
        InputScript::Event event;
        ReadStamp(event);
        const char* kinds[] = {"touch", "mouse", "key"};
        const char* kind = nullptr;
        for (const char* candidate : kinds)
            if (json_.contains(candidate)) {
                // The error names the second one in the order touch, mouse, key, not in the order
                // of the file.
                if (kind != nullptr) Fail(candidate, std::string("an event is one of touch, mouse or key; it also has \"") + kind + "\"");
                kind = candidate;
            }
        if (kind == nullptr) Fail("", "expected one of \"touch\", \"mouse\" or \"key\"");
        // Each branch adds the members its action can have, and the loop at the end rejects the
        // rest. So tapCount passes for began but fails for moved, and position fails for a mouse
        // down.
        std::set<std::string> allowed = {"frame", "time", kind};
        const std::string what = Text(kind);
        if (std::string(kind) == "touch") {
            allowed.insert({"finger", "position"});
            event.id = Integer("finger", 0, std::numeric_limits<int>::max());
            if (what == "began") {
                event.kind = InputScript::Kind::TouchBegan;
                allowed.insert("tapCount");
                event.position = Position(true);
                if (json_.contains("tapCount")) event.tapCount = Integer("tapCount", 1, std::numeric_limits<int>::max());
            } else if (what == "moved") {
                event.kind = InputScript::Kind::TouchMoved;
                event.position = Position(true);
            } else if (what == "ended" || what == "cancelled") {
                event.kind = what == "ended" ? InputScript::Kind::TouchEnded : InputScript::Kind::TouchCancelled;
                // Optional here: without it the touch ends where it last was.
                event.position = Position(false);
            } else {
                Fail(kind, "expected \"began\", \"moved\", \"ended\" or \"cancelled\", not \"" + what + "\"");
            }
        } else if (std::string(kind) == "mouse") {
            if (what == "move") {
                event.kind = InputScript::Kind::MouseMove;
                allowed.insert("position");
                event.position = Position(true);
            } else if (what == "down" || what == "up") {
                event.kind = what == "down" ? InputScript::Kind::MouseDown : InputScript::Kind::MouseUp;
                allowed.insert("button");
                event.id = Integer("button", 0, 2);
            } else {
                Fail(kind, "expected \"move\", \"down\" or \"up\", not \"" + what + "\"");
            }
        } else {
            const std::optional<KeyCode> key = KeyCodeFromName(what);
            if (!key) Fail(kind, "\"" + what + "\" is not a key name (such as \"Escape\", \"A\" or \"Alpha1\")");
            event.key = *key;
            allowed.insert("action");
            const std::string action = Text("action");
            if (action == "down") event.kind = InputScript::Kind::KeyDown;
            else if (action == "up") event.kind = InputScript::Kind::KeyUp;
            else Fail("action", "expected \"down\" or \"up\", not \"" + action + "\"");
        }
        // Runs last, so a missing or malformed member is reported ahead of a surplus one.
        for (const auto& [name, value] : json_.items())
            if (!allowed.contains(name)) Fail(name, "not a member of a " + std::string(kind) + " event");
        return event;
    }

private:
    void ReadStamp(InputScript::Event& event) const {
        const bool frame = json_.contains("frame");
        const bool time = json_.contains("time");
        // Equal flags mean both stamps or neither. Refusing both cases leaves IsDue exactly one to
        // read.
        if (frame == time) Fail("", "expected exactly one stamp, \"frame\" or \"time\"");
        if (frame) {
            event.frame = Integer("frame", 1, std::numeric_limits<int>::max());
            return;
        }
        const Json& value = json_["time"];
        // The type test comes first, because get on a non-number throws the JSON library's own
        // exception, without the file and member.
        if (!value.is_number() || !std::isfinite(value.get<double>()) || value.get<double>() < 0.0)
            Fail("time", "expected a number of seconds, 0 or more");
        event.time = value.get<double>();
    }

    std::string Text(const char* member) const {
        // The const operator[] must not be given a missing key, so contains comes first, here and
        // in the other readers.
        if (!json_.contains(member)) Fail(member, "missing");
        const Json& value = json_[member];
        if (!value.is_string()) Fail(member, "expected a string");
        return value.get<std::string>();
    }

    int Integer(const char* member, int low, int high) const {
        if (!json_.contains(member)) Fail(member, "missing");
        const Json& value = json_[member];
        // 2.0 is refused, as it is stored as a floating-point number. The bounds are tested in 64
        // bits, so 4294967296 is rejected instead of being cut to 0.
        if (!value.is_number_integer() || value.get<std::int64_t>() < low || value.get<std::int64_t>() > high)
            Fail(member, "expected a whole number from " + std::to_string(low) +
                             (high == std::numeric_limits<int>::max() ? " up" : " to " + std::to_string(high)));
        return static_cast<int>(value.get<std::int64_t>());
    }

    // Only absence is excused when the position is optional; one that is present must still be two
    // finite numbers, or reading fails.
    std::optional<Vector2> Position(bool required) const {
        if (!json_.contains("position")) {
            if (required) Fail("position", "missing");
            return std::nullopt;
        }
        const Json& value = json_["position"];
        if (!value.is_array() || value.size() != 2 || !value[0].is_number() || !value[1].is_number() ||
            !std::isfinite(value[0].get<double>()) || !std::isfinite(value[1].get<double>()))
            Fail("position", "expected [x, y] in screen pixels");
        return Vector2(value[0].get<float>(), value[1].get<float>());
    }

    const std::string& file_;
    const Json& json_;
    std::string where_;
};

} // namespace

std::shared_ptr<const InputScript> InputScript::Load(const std::filesystem::path& path, std::string label) {
    return Read(DataFileReader::ReadFile(path, std::move(label)));
}

std::shared_ptr<const InputScript> InputScript::Read(const DataDocument& document) {
    const Json& json = document.json;
    if (!json.is_object()) throw DataFileException(document.file, "", "expected an object with \"events\"");
    // Runs before the check for events, so a misspelt name is reported as itself and not as
    // missing events.
    for (const auto& [name, value] : json.items())
        if (name != "events") throw DataFileException(document.file, name, "not a member of an input script");
    if (!json.contains("events") || !json["events"].is_array())
        throw DataFileException(document.file, "events", "expected an array of events");

    auto script = std::make_shared<InputScript>();
    script->file_ = document.file;
    // The state the events leave, in file order, so that each one fits the state before it.
    std::set<int> fingers;
    std::set<int> buttons;
    std::set<KeyCode> keys;
    // Each kind of stamp is compared only with its own kind: frame 10, time 0.1, frame 12 passes,
    // but frame 10 then frame 9 fails. Equal stamps pass.
    std::optional<int> lastFrame;
    std::optional<double> lastTime;
    const Json& events = json["events"];
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::string where = "events[" + std::to_string(i) + "]";
        const EventReader reader(document.file, events[i], where);
        Event event = reader.Read();
        if (event.frame) {
            if (lastFrame && *event.frame < *lastFrame)
                reader.Fail("frame", "frame " + std::to_string(*event.frame) + " comes before frame " + std::to_string(*lastFrame) +
                                         " of an earlier event");
            lastFrame = event.frame;
        } else {
            if (lastTime && *event.time < *lastTime) reader.Fail("time", "the time goes back from that of an earlier event");
            lastTime = event.time;
        }
        // All three texts are built for every event, but only the one that fits its kind is used
        // in a message.
        const std::string finger = "finger " + std::to_string(event.id);
        const std::string button = "mouse button " + std::to_string(event.id);
        const std::string key = "key " + std::string(KeyCodeName(event.key));
        switch (event.kind) {
        case Kind::TouchBegan:
            if (!fingers.insert(event.id).second) reader.Fail("finger", finger + " is already down");
            break;
        case Kind::TouchMoved:
            if (!fingers.contains(event.id)) reader.Fail("finger", finger + " is not down");
            break;
        case Kind::TouchEnded:
        case Kind::TouchCancelled:
            // An end and a cancel both free the finger, so a later began with the same id fits
            // again.
            if (fingers.erase(event.id) == 0) reader.Fail("finger", finger + " is not down");
            break;
        case Kind::MouseMove: break;
        case Kind::MouseDown:
            if (!buttons.insert(event.id).second) reader.Fail("button", button + " is already down");
            break;
        case Kind::MouseUp:
            if (buttons.erase(event.id) == 0) reader.Fail("button", button + " is not down");
            break;
        case Kind::KeyDown:
            if (!keys.insert(event.key).second) reader.Fail("key", key + " is already down");
            break;
        case Kind::KeyUp:
            if (keys.erase(event.key) == 0) reader.Fail("key", key + " is not down");
            break;
        }
        script->events_.push_back(event);
    }
    // Fingers, buttons and keys may still be down here; a script need not release them.
    return script;
}

// Tests for at or past, since a frame rarely starts exactly on a stamp: time 0.5 with frames
// starting at 0.48 and 0.52 is due at 0.52. The event stays due afterwards, so the caller must
// remember what it injected. An event without a frame must have a time.
bool InputScript::IsDue(const Event& event, int frame, double time) {
    return event.frame ? frame >= *event.frame : time >= *event.time;
}

// Reads position untested for began, moved and mouse move; Read has filled it for those three.
// Exceptions from Input pass on to the caller.
void InputScript::Inject(const Event& event) {
    switch (event.kind) {
    case Kind::TouchBegan: Input::BeginTouch(event.id, *event.position, event.tapCount); break;
    case Kind::TouchMoved: Input::MoveTouch(event.id, *event.position); break;
    case Kind::TouchEnded:
    case Kind::TouchCancelled:
        // The last position, when given, is a move in the same frame as the end.
        if (event.position) Input::MoveTouch(event.id, *event.position);
        // The move has to go first, because a move after the end would be refused as the finger is
        // no longer down. A resting touch at (540, 300) that ends at (560, 300) shows Ended with a
        // delta of (20, 0).
        if (event.kind == Kind::TouchEnded) Input::EndTouch(event.id);
        else Input::CancelTouch(event.id);
        break;
    case Kind::MouseMove: Input::MoveMouse(*event.position); break;
    case Kind::MouseDown: Input::PressMouseButton(event.id); break;
    case Kind::MouseUp: Input::ReleaseMouseButton(event.id); break;
    case Kind::KeyDown: Input::PressKey(event.key); break;
    case Kind::KeyUp: Input::ReleaseKey(event.key); break;
    }
}

} // namespace Engine
