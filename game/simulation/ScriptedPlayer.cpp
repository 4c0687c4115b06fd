/*
 * Parses a text script of timed steps and plays it against the running airport. Parse turns each
 * line into a step or throws with the file and line number, without looking at the scene. Apply
 * runs the due steps in file order and returns their outcomes as report lines. Most steps call the
 * managers directly, while a tap resolves a scene path to a screen point, sends a touch there and
 * holds back later steps until it has been handled. PurchaseTally listens to balance changes once
 * the airport is ready, and a tap's report shows how far its spent total rose meanwhile.
 */
#include "game/simulation/ScriptedPlayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/input/Input.h"
#include "engine/lang/Exception.h"
#include "engine/lang/Text.h"
#include "engine/object/SceneObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/runtime/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/canvas/Canvas.h"
#include "engine/ui/core/RectTransform.h"
#include "engine/world/camera/Camera.h"
#include "engine/world/physics/Collider.h"
#include "game/menus/CS_Button.h"
#include "game/menus/CS_UIManager.h"
#include "game/simulation/CS_AreaManager.h"
#include "game/simulation/CS_Cam.h"
#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/CS_TapAreas.h"
#include "game/simulation/IdleGameManager.h"

namespace Game {

namespace {

using Template::IdleUpgrade;
using Template::PartialZone;

// The word points at a string literal, so copies of this struct stay valid without owning any
// text.
struct UpgradeWord {
    const char* word;
    IdleUpgrade upgrade;
};

/// The station kind of an area and its position in the area manager's list of that kind.
Zone ZoneOf(Area area) {
    // SECURITY lanes are the INPUT kind and PASSPORT lanes the OUTPUT kind, so SECURITY2 is later
    // looked up in the manager's CheckIns list and PASSPORT1 in Passport.
    switch (area) {
    case Area::PASSPORT1:
    case Area::PASSPORT2:
    case Area::PASSPORT3: return Zone::OUTPUT;
    case Area::SECURITY1:
    case Area::SECURITY2:
    case Area::SECURITY3: return Zone::INPUT;
    case Area::BUS1:
    case Area::BUS2:
    case Area::BUS3: return Zone::BUS;
    // BAGGAGE lands here. UpgradesOf, IndexOf and Run's switches treat Zone::NONE as the baggage
    // station through their default cases.
    default: return Zone::NONE;
    }
}

/// The upgrades an area sells, by their script words, in the order the message lists them.
std::vector<UpgradeWord> UpgradesOf(Zone zone) {
    // The same word means a different upgrade per kind: "rate" is InputRate for SECURITY2 but
    // DeliveryRate for BAGGAGE. Only buses know "product".
    switch (zone) {
    case Zone::INPUT: return {{"rate", IdleUpgrade::InputRate}, {"capacity", IdleUpgrade::InputCapacity1}};
    case Zone::OUTPUT: return {{"rate", IdleUpgrade::OutputRate}, {"capacity", IdleUpgrade::OutputCapacity1}};
    case Zone::BUS:
        return {{"rate", IdleUpgrade::Delivery2Rate}, {"capacity", IdleUpgrade::Delivery2Capacity1}, {"product", IdleUpgrade::ProductBus}};
    default: return {{"rate", IdleUpgrade::DeliveryRate}, {"capacity", IdleUpgrade::DeliveryCapacity1}};
    }
}

std::string Words(const std::vector<UpgradeWord>& words) {
    std::string text;
    for (std::size_t i = 0; i < words.size(); ++i) {
        // The last word is joined by "or": three words give "rate, capacity or product", two give
        // "rate or capacity".
        if (i > 0) text += i + 1 == words.size() ? " or " : ", ";
        text += words[i].word;
    }
    return text;
}

// Tries each value from 0 up to NONE, so the areas must stay contiguous and NONE must follow them.
// A new area is recognised without a change here, but ZoneOf treats it as baggage until it gets a
// case. The comparison is case-sensitive, and `area` is left alone on failure.
bool ParseArea(const std::string& word, bool laneOnly, Area& area) {
    for (std::int32_t i = 0; i < static_cast<std::int32_t>(Area::NONE); ++i) {
        const Area candidate = static_cast<Area>(i);
        if (laneOnly && candidate == Area::BAGGAGE) continue;
        if (ScriptAreaName(candidate) == word) {
            area = candidate;
            return true;
        }
    }
    return false;
}

// Runs of spaces and tabs count as one separator, so no token is empty, and a blank line gives an
// empty list.
std::vector<std::string> Tokens(std::string_view line) {
    std::vector<std::string> tokens;
    std::istringstream in{std::string(line)};
    for (std::string token; in >> token;) tokens.push_back(token);
    return tokens;
}

// For report texts only; prices and balances are compared as plain doubles.
std::string Money(double value) { return "$" + CS_Gamemanager::ShortValue(value); }

/// The rest of a tap line after its operation word, inner spaces kept.
std::string TapPath(std::string_view line) {
    // The cast matters because std::isspace is undefined for negative values, which non-ASCII
    // bytes become where char is signed.
    const auto skipSpace = [&](std::size_t at) {
        while (at < line.size() && std::isspace(static_cast<unsigned char>(line[at]))) ++at;
        return at;
    };
    const auto skipWord = [&](std::size_t at) {
        while (at < line.size() && !std::isspace(static_cast<unsigned char>(line[at]))) ++at;
        return at;
    };
    // Steps over the time and the operation word. In "30 tap A/B C" this stops at index 7, the A,
    // and the space inside "B C" survives, which joining the tokens again could not guarantee.
    std::size_t at = skipSpace(skipWord(skipSpace(skipWord(skipSpace(0)))));
    std::size_t end = line.size();
    while (end > at && std::isspace(static_cast<unsigned char>(line[end - 1]))) --end;
    return std::string(line.substr(at, end - at));
}

/// One name of a path: the name and which of the children of that name (1-based).
struct PathPart {
    std::string name;
    std::int32_t nth = 1;
};

// Empty pieces are kept: "A//B" gives "A", "" and "B", and an empty path gives one empty piece.
// BadPath can therefore refuse stray slashes, and the result has at least one element.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t slash; (slash = path.find('/', start)) != std::string::npos; start = slash + 1) parts.push_back(path.substr(start, slash - start));
    parts.push_back(path.substr(start));
    return parts;
}

/// A name with an optional "[N]"; false when the brackets do not hold a whole number from 1.
bool ReadPart(const std::string& text, PathPart& part) {
    // Set before any check, so a name without brackets is complete already and means the first
    // object of that name.
    part = {text, 1};
    if (text.empty() || text.back() != ']') return true;
    // The last bracket counts, so "Row[1][2]" is the second object named "Row[1]". A bracket at
    // position 0 leaves no name and is refused.
    const std::size_t open = text.rfind('[');
    if (open == std::string::npos || open == 0) return false;
    std::int32_t nth = 0;
    // For "DestinationRow[2]" the bracket is at 14 and the size is 17, so one character, "2", is
    // read. The closing bracket comes after the opening one, so the length cannot go below zero.
    if (!Engine::Text::TryParseInt32(text.substr(open + 1, text.size() - open - 2), Engine::Text::NumberStyles::None, nth) || nth < 1)
        return false;
    part = {text.substr(0, open), nth};
    return true;
}

// Returns the complaint, or nothing for a good path. Parse calls it on each tap path, which is why
// FindByPath can ignore what ReadPart returns.
std::optional<std::string> BadPath(const std::string& path) {
    for (const std::string& text : Split(path)) {
        PathPart part;
        if (text.empty()) return "'" + path + "' is not a scene path (names joined by '/', e.g. Airport/TabCanvas/SecurityTab)";
        if (!ReadPart(text, part))
            return "'" + text + "' in '" + path + "' has a bad index (a whole number from 1 in brackets, e.g. DestinationRow[2])";
    }
    return std::nullopt;
}

/// The n-th object of that name among `objects`, or none.
Engine::Ref<Engine::SceneObject> NthNamed(const std::vector<Engine::Ref<Engine::SceneObject>>& objects, const PathPart& part) {
    // Only objects with the right name are counted, since ++seen runs after the name has matched.
    // Among A, B, B the part "B[2]" is the third object.
    std::int32_t seen = 0;
    for (const Engine::Ref<Engine::SceneObject>& object : objects)
        if (object && object->name() == part.name && ++seen == part.nth) return object;
    return {};
}

/// The object at a checked path, or why there is none.
Engine::Ref<Engine::SceneObject> FindByPath(const std::string& path, std::string& why) {
    const std::vector<std::string> texts = Split(path);
    std::vector<Engine::Ref<Engine::SceneObject>> roots;
    std::vector<std::int32_t> seen;
    // A scene is taken once by its handle; met twice, it would list its roots twice and shift what
    // "[2]" means.
    const auto addScene = [&](const Engine::Scene& scene) {
        if (!scene.IsValid() || std::find(seen.begin(), seen.end(), scene.handle()) != seen.end()) return;
        seen.push_back(scene.handle());
        for (Engine::Ref<Engine::SceneObject>& root : scene.GetRootSceneObjects()) roots.push_back(std::move(root));
    };
    for (std::int32_t i = 0; i < Engine::SceneRegistry::sceneCount(); ++i) addScene(Engine::SceneRegistry::GetSceneAt(i));
    // Added last, so its roots are numbered after roots of the same name in the scenes listed
    // before it.
    addScene(Engine::SceneRegistry::KeptAcrossLoadsScene());

    PathPart part;
    ReadPart(texts[0], part);
    Engine::Ref<Engine::SceneObject> object = NthNamed(roots, part);
    if (!object) {
        why = "no loaded scene has the root object '" + texts[0] + "'";
        return {};
    }
    // The part of the path found so far, so that the message names the exact step that failed,
    // such as "Airport/TabCanvas has no child 'X'".
    std::string reached = texts[0];
    for (std::size_t i = 1; i < texts.size(); ++i) {
        std::vector<Engine::Ref<Engine::SceneObject>> children;
        const Engine::Ref<Engine::Transform> transform = object->transform();
        // Only direct children are candidates for a part. Whether they are active is not checked
        // here, so that StartTap can report an inactive object differently from a missing one.
        for (std::int32_t c = 0; c < transform->childCount(); ++c) children.push_back(transform->GetChild(c)->sceneObject());
        ReadPart(texts[i], part);
        object = NthNamed(children, part);
        if (!object) {
            why = reached + " has no child '" + texts[i] + "'";
            return {};
        }
        reached += "/" + texts[i];
    }
    return object;
}

/// The middle of the part of a screen rectangle (lower-left `a`, upper-right `b`) that lies on the
/// screen; a rectangle wholly off screen keeps its middle, which the caller then refuses.
Engine::Vector3 VisibleMiddle(const Engine::Vector3& a, const Engine::Vector3& b) {
    const float width = static_cast<float>(Engine::Screen::width());
    const float height = static_cast<float>(Engine::Screen::height());
    // On a screen 1080 wide, a tab from x = -100 to 60 is cut to 0 to 60 and tapped at 30. The
    // inner min and max make the order of the corners irrelevant.
    const float left = std::max(std::min(a.x, b.x), 0.0f);
    // The limit is the last pixel, not the width, because StartTap demands a point strictly below
    // the width.
    const float right = std::min(std::max(a.x, b.x), width - 1.0f);
    const float bottom = std::max(std::min(a.y, b.y), 0.0f);
    const float top = std::min(std::max(a.y, b.y), height - 1.0f);
    // Keeps the depth, by which StartTap refuses a point that is not in front of the camera.
    const float z = (a.z + b.z) * 0.5f;
    // With x from -200 to -50, left becomes 0 and right -50. The plain middle, -125, is returned
    // so that the refusal can say where the element really is.
    if (left > right || bottom > top) return Engine::Vector3((a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, z);
    return Engine::Vector3((left + right) * 0.5f, (bottom + top) * 0.5f, z);
}

/// Where a tap on the object lands on the screen: false with why when no camera shows it. A UI
/// element partly off screen (a side tab at the edge) is tapped in the middle of its visible part,
/// as a player would.
bool ScreenPointOf(const Engine::Ref<Engine::SceneObject>& object, Engine::Vector3& point, std::string& why) {
    // May be empty. That is tested only where a camera is needed, since an overlay canvas is drawn
    // without one.
    Engine::Ref<Engine::Camera> camera = Engine::Camera::main();
    Engine::Vector3 centre;
    if (const Engine::Ref<Engine::UI::RectTransform> rect = object->GetComponent<Engine::UI::RectTransform>()) {
        Engine::Vector3 corners[4];
        rect->GetWorldCorners(corners);
        const Engine::Ref<Engine::UI::Canvas> canvas = object->GetComponentInParent<Engine::UI::Canvas>(true);
        // The render mode is read from the root canvas, because a nested canvas is drawn the way
        // its root is.
        const Engine::Ref<Engine::UI::Canvas> root = canvas ? canvas->rootCanvas() : Engine::Ref<Engine::UI::Canvas>();
        if (!root) {
            why = "the UI element is on no canvas";
            return false;
        }
        // The corners of an overlay canvas are in screen pixels already, so they are not
        // projected.
        if (root->renderMode() == Engine::UI::RenderMode::ScreenSpaceOverlay) {
            // In front of the screen, as WorldToScreenPoint gives a visible point.
            point = VisibleMiddle(Engine::Vector3(corners[0].x, corners[0].y, 1.0f), Engine::Vector3(corners[2].x, corners[2].y, 1.0f));
            return true;
        }
        // Other canvases, including a camera canvas with no camera of its own, are projected with
        // the main camera.
        if (root->renderMode() == Engine::UI::RenderMode::ScreenSpaceCamera && root->worldCamera()) camera = root->worldCamera();
        if (!camera) {
            why = "no main camera shows it";
            return false;
        }
        point = VisibleMiddle(camera->WorldToScreenPoint(corners[0]), camera->WorldToScreenPoint(corners[2]));
        return true;
    }
    // The middle of the collider is preferred to the object's position, which may lie outside the
    // shape that a touch has to hit. Unlike a UI rectangle, the point is not moved onto the screen
    // when it falls outside.
    if (const Engine::Ref<Engine::Collider> collider = object->GetComponent<Engine::Collider>()) {
        centre = collider->bounds().center();
    } else {
        centre = object->transform()->position();
    }
    if (!camera) {
        why = "no main camera shows it";
        return false;
    }
    point = camera->WorldToScreenPoint(centre);
    return true;
}

/// The area's index in the area manager's list of its kind; -1 when the scene has none.
std::int32_t IndexOf(const CS_AreaManager& manager, Area area) {
    // Points at the manager's own list, so nothing is copied.
    const std::vector<Engine::Ref<CS_TapAreas>>* list = nullptr;
    switch (ZoneOf(area)) {
    case Zone::INPUT: list = &manager.CheckIns; break;
    case Zone::OUTPUT: list = &manager.Passport; break;
    case Zone::BUS: list = &manager.Buses; break;
    default: list = &manager.Baggage; break;
    }
    // The index is the place in the list, not the digit in the area's name, and empty entries
    // still take up a place. The manager's zone methods are called with this same index.
    for (std::size_t i = 0; i < list->size(); ++i)
        if ((*list)[i] && (*list)[i]->GetArea() == area) return static_cast<std::int32_t>(i);
    return -1;
}

// Only lanes get here: both callers use the shorter GetUpgradeLevel form for Zone::NONE, so
// baggage never reads as BUS.
PartialZone StationOf(Zone zone) {
    switch (zone) {
    case Zone::INPUT: return PartialZone::INPUT;
    case Zone::OUTPUT: return PartialZone::OUTPUT;
    default: return PartialZone::BUS;
    }
}

/// The airport's purchases of the current world, counted as PurchaseTally compares them.
PurchaseTally::Counts Holdings(IdleGameManager& economy) {
    // These are totals, not purchases. Watch stores one set as the start and Read subtracts it
    // from a later one. A manager that is absent adds nothing.
    PurchaseTally::Counts counts;
    const std::int32_t world = economy.World();
    const std::int32_t zone = economy.Zone();
    if (const Engine::Ref<CS_AreaManager> areas = CS_AreaManager::Instance()) {
        for (const auto* list : {&areas->CheckIns, &areas->Passport, &areas->Buses, &areas->Baggage})
            for (const Engine::Ref<CS_TapAreas>& area : *list) {
                if (!area) continue;
                // Baggage has no lane to buy, so it adds upgrade levels but no lane, and its
                // levels are asked for without a station or lane number.
                const bool lane = area->zone != Zone::NONE;
                if (lane && area->IsUnlocked()) ++counts.lanes;
                for (const IdleUpgrade kind : area->upgrades)
                    counts.upgradeLevels += lane ? economy.GetUpgradeLevel(kind, world, zone, StationOf(area->zone), area->GetZoneNum())
                                                 : economy.GetUpgradeLevel(kind, world, zone);
            }
    }
    if (const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance()) {
        // A row's level is added whether or not the row is unlocked; only the destination count
        // depends on that.
        for (const Engine::Ref<CS_Button>& row : menus->CountryButtons) {
            if (!row) continue;
            if (row->Unlocked()) ++counts.destinations;
            counts.upgradeLevels += economy.GetUpgradeLevel(IdleUpgrade::Product, world, zone, row->iCountry);
        }
        for (const Engine::Ref<CS_Button>& row : menus->PlaneButtons) {
            if (!row) continue;
            if (row->Unlocked()) ++counts.planes;
            counts.upgradeLevels += economy.GetUpgradeLevel(IdleUpgrade::ProcessingCapacity1, world, zone, 0, row->iPlane);
        }
    }
    return counts;
}

} // namespace

// ParseArea and the reports both take names from here, so a report spells an area exactly as a
// script must.
std::string ScriptAreaName(Area area) { return ToString(area); }

// The first bad line throws, so a caller gets either the whole script or none of it. An empty text
// gives a player without steps.
ScriptedPlayer ScriptedPlayer::Parse(std::string_view text, const std::string& file) {
    ScriptedPlayer player;
    std::int32_t number = 0;
    std::size_t start = 0;
    // The comparison includes the size so that a last line without a newline is read. For "a\nb"
    // (size 3) start goes 0, 2, 4 and the loop ends.
    while (start <= text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // Counted before blank and comment lines are skipped, so the numbers in messages match a
        // text editor's.
        ++number;
        // Load reads in binary mode, so the carriage return of a Windows line ending arrives here.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<std::string> tokens = Tokens(line);
        // A # starts a comment only at the beginning of a line. Later in a line it is an argument,
        // so "30 levelup # now" is refused.
        if (tokens.empty() || tokens[0][0] == '#') continue;
        // Always throws, so the code after a failed check can rely on what was checked.
        const auto fail = [&](const std::string& what) { throw Engine::FormatException(fmt::format("{}:{}: {}", file, number, what)); };

        ScriptStep step;
        step.line = number;
        // The style admits no minus sign, so times start at 0. The test for a finite value stops a
        // number too large for a double.
        if (!Engine::Text::TryParseDouble(tokens[0], Engine::Text::NumberStyles::AllowDecimalPoint, step.seconds) ||
            !std::isfinite(step.seconds))
            fail("'" + tokens[0] + "' is not a time in seconds (digits and a decimal point)");
        // Equal times are allowed and run in file order. Apply depends on this order, since it
        // stops at the first step that is not due.
        if (!player.steps_.empty() && step.seconds < player.steps_.back().seconds)
            fail(fmt::format("{} s is before the previous step's {} s (times never go back)", Engine::Text::ToString(step.seconds),
                             Engine::Text::ToString(player.steps_.back().seconds)));
        // Must come before the next two lines: with one token, tokens[1] would not exist and
        // size() - 2 would wrap round to a huge count.
        if (tokens.size() < 2) fail("the time has no operation (unlock, upgrade, levelup, currency, level, popup or tap)");
        const std::string& operation = tokens[1];
        const std::size_t arguments = tokens.size() - 2;
        if (operation == "unlock") {
            step.operation = ScriptStep::Operation::Unlock;
            if (arguments != 1) fail("unlock takes one lane (e.g. 60 unlock SECURITY2)");
            if (!ParseArea(tokens[2], true, step.area))
                fail("'" + tokens[2] + "' is not a lane (PASSPORT1 to PASSPORT3, SECURITY1 to SECURITY3, BUS1 to BUS3)");
        } else if (operation == "upgrade") {
            step.operation = ScriptStep::Operation::Upgrade;
            if (arguments != 2) fail("upgrade takes an area and a kind (e.g. 120 upgrade SECURITY2 rate)");
            if (!ParseArea(tokens[2], false, step.area))
                fail("'" + tokens[2] + "' is not an area (a lane or BAGGAGE)");
            // The area has to be known first, because it decides which words are valid: "product"
            // passes for BUS1 but is refused for SECURITY2.
            const std::vector<UpgradeWord> words = UpgradesOf(ZoneOf(step.area));
            bool found = false;
            for (const UpgradeWord& word : words)
                if (tokens[3] == word.word) {
                    // The upgrade goes to the game and the word is kept for the report.
                    step.upgrade = word.upgrade;
                    step.kind = word.word;
                    found = true;
                }
            if (!found) fail("'" + tokens[3] + "' is not an upgrade of " + tokens[2] + " (" + Words(words) + ")");
        } else if (operation == "levelup") {
            step.operation = ScriptStep::Operation::LevelUp;
            if (arguments != 0) fail("levelup takes no arguments");
        } else if (operation == "currency") {
            step.operation = ScriptStep::Operation::Currency;
            if (arguments != 1) fail("currency takes one amount (e.g. 90 currency 5000)");
            if (!Engine::Text::TryParseDouble(tokens[2], Engine::Text::NumberStyles::AllowDecimalPoint, step.amount) ||
                !std::isfinite(step.amount))
                fail("'" + tokens[2] + "' is not an amount of currency (digits and a decimal point)");
        } else if (operation == "level") {
            step.operation = ScriptStep::Operation::Level;
            if (arguments != 1) fail("level takes one level (e.g. 600 level 8)");
            std::int32_t level = 0;
            if (!Engine::Text::TryParseInt32(tokens[2], Engine::Text::NumberStyles::None, level) || level < 1)
                fail("'" + tokens[2] + "' is not a level (a whole number from 1)");
            // A double holds every 32-bit integer exactly, so Run's cast back loses nothing.
            step.amount = level;
        } else if (operation == "popup") {
            step.operation = ScriptStep::Operation::PopUp;
            // The count is tested first, so tokens[2] is read only when it exists.
            if (arguments != 1 || (tokens[2] != "left" && tokens[2] != "bus")) fail("popup takes left or bus (e.g. 300 popup left)");
            step.kind = tokens[2];
        } else if (operation == "tap") {
            step.operation = ScriptStep::Operation::Tap;
            if (arguments == 0) fail("tap takes a scene path (e.g. 30 tap Airport/TabCanvas/SecurityTab)");
            // Taken from the raw line because object names may contain spaces; for the same reason
            // there is no upper limit on the number of tokens.
            step.path = TapPath(line);
            if (const std::optional<std::string> bad = BadPath(step.path)) fail(*bad);
        } else {
            fail("'" + operation + "' is not an operation (unlock, upgrade, levelup, currency, level, popup or tap)");
        }
        player.steps_.push_back(step);
    }
    return player;
}

// `path` is what gets opened, `file` only the name shown in messages. A read failure throws the
// same exception type as a bad line, so one handler covers both.
ScriptedPlayer ScriptedPlayer::Load(const std::filesystem::path& path, const std::string& file) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw Engine::FormatException(file + ": the file cannot be read: " + std::strerror(errno));
    std::ostringstream text;
    // For an empty file this sets the fail bit of `text`, not the bad bit of `in`, so the result
    // is an empty script rather than an error.
    text << in.rdbuf();
    if (in.bad()) throw Engine::FormatException(file + ": the file cannot be read: " + std::strerror(errno));
    return Parse(text.str(), file);
}

// Lives on the heap at a fixed address because the currency callback holds a plain pointer to it.
// Moving a tally moves only the owning pointer, so the callback stays valid.
struct PurchaseTally::State {
    Engine::Ref<IdleGameManager> economy;
    // Kept so that Leave can remove the very action that Watch added.
    Engine::Action<double, double> onCurrency;
    Counts start;
    double spent = 0.0;
    /// The world of the last balance change: the first change after a switch is the new world's start.
    std::int32_t world = 0;
};

PurchaseTally& PurchaseTally::operator=(PurchaseTally&& other) noexcept {
    // Without this test, assigning a tally to itself would unsubscribe it and drop its state.
    if (this != &other) {
        Leave();
        state_ = std::move(other.state_);
    }
    return *this;
}

PurchaseTally::~PurchaseTally() { Leave(); }

void PurchaseTally::Leave() noexcept {
    // The action is removed before the state is released; otherwise the next balance change would
    // call into freed memory. The manager may be gone by now, and a tally that watches nothing has
    // nothing to remove.
    if (state_ && state_->economy) state_->economy->CurrencyHasChanged().Remove(state_->onCurrency);
    state_.reset();
}

// Apply calls this each time, so it is retried until the airport is ready. After that it returns
// at once and the starting totals stay fixed.
bool PurchaseTally::Watch() {
    if (state_) return true;
    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    // Empty without a director too, so once economy is known to be set, director can be used as
    // well.
    const Engine::Ref<IdleGameManager> economy = director ? director->GetIdleManager() : Engine::Ref<IdleGameManager>();
    const Engine::Ref<CS_UIManager> menus = CS_UIManager::Instance();
    // The menus' rows and the first lanes are set up by then, so nothing the airport starts with counts.
    if (!economy || !director->AirportRan() || !menus || !menus->bBeenInitialised) return false;
    auto state = std::make_shared<State>();
    state->economy = economy;
    state->start = Holdings(*economy);
    state->world = economy->World();
    // A shared pointer captured here would make the state own itself through onCurrency, and it
    // would never be freed.
    State* raw = state.get();
    state->onCurrency = Engine::Action<double, double>([raw](double before, double after) {
        const std::int32_t world = raw->economy ? raw->economy->World() : raw->world;
        // Going from 5000 in one world to 100 in the next is no purchase; without this it would
        // count as 4900 spent.
        if (world != raw->world) {
            raw->world = world;
            return;
        }
        // Only drops count: 500 to 380 adds 120, and a later rise to 400 takes nothing back.
        if (after < before) raw->spent += before - after;
    });
    economy->CurrencyHasChanged().Add(state->onCurrency);
    state_ = std::move(state);
    return true;
}

// All zero before watching has begun. Once the manager is gone, the sum spent is still reported
// and the other counts stay zero.
PurchaseTally::Counts PurchaseTally::Read() const {
    Counts counts;
    if (!state_) return counts;
    counts.spent = state_->spent;
    if (!state_->economy) return counts;
    const Counts now = Holdings(*state_->economy);
    counts.upgradeLevels = now.upgradeLevels - state_->start.upgradeLevels;
    counts.lanes = now.lanes - state_->start.lanes;
    counts.destinations = now.destinations - state_->start.destinations;
    counts.planes = now.planes - state_->start.planes;
    return counts;
}

// Reads the running sum alone, without the walk over areas and menus that Read makes.
double PurchaseTally::Spent() const { return state_ ? state_->spent : 0.0; }

// A step runs in the first call whose `seconds` reach its time, so one call after a long gap may
// run several, up to the first tap that starts.
std::vector<std::string> ScriptedPlayer::Apply(double seconds) {
    std::vector<std::string> lines;
    // Comes first, so that spending by the steps of this same call is already counted.
    tally_.Watch();
    const auto line = [&](const ScriptStep& step, const std::string& outcome) {
        lines.push_back(fmt::format("script: {} s: {}", Engine::Text::ToString(step.seconds), outcome));
    };
    if (pending_) {
        // Later steps wait until the tap has been handled, so the file's order holds.
        if (Engine::Time::frameCount() < pending_->doneFrame) return lines;
        // Reported before any later step runs, so the report keeps the file's order too.
        line(steps_[pending_->step], TapOutcome(*pending_));
        pending_.reset();
    }
    while (next_ < steps_.size() && steps_[next_].seconds <= seconds) {
        // Advanced before the step runs, so a refused step is reported once and not tried again.
        const std::size_t index = next_++;
        const ScriptStep& step = steps_[index];
        if (step.operation == ScriptStep::Operation::Tap) {
            // A refused tap put no finger down, so there is nothing to wait for and the next step
            // may follow at once.
            if (const std::optional<std::string> refusal = StartTap(step, index)) {
                line(step, *refusal);
                continue;
            }
            // The tap is now pending; steps due at the same time wait for a later call.
            break;
        }
        line(step, Run(step));
    }
    return lines;
}

// Returns why the tap was refused, or nothing once the touch is under way and pending_ is set.
std::optional<std::string> ScriptedPlayer::StartTap(const ScriptStep& step, std::size_t index) {
    const auto refused = [&step](const std::string& why) { return "refused: tap " + step.path + ": " + why; };
    std::string why;
    const Engine::Ref<Engine::SceneObject> object = FindByPath(step.path, why);
    if (!object) return refused(why);
    if (!object->activeInHierarchy()) return refused("the object is inactive");
    Engine::Vector3 point;
    if (!ScreenPointOf(object, point, why)) return refused(why);
    const std::int32_t width = Engine::Screen::width();
    const std::int32_t height = Engine::Screen::height();
    // Rounded for the report only; the touch gets the exact point.
    const std::string at = fmt::format("({}, {})", Engine::Text::ToString(std::round(point.x)), Engine::Text::ToString(std::round(point.y)));
    // The comparisons are negated as a whole so that a NaN coordinate, for which every comparison
    // is false, is refused too.
    if (!(point.z > 0.0f) || !(point.x >= 0.0f && point.x < static_cast<float>(width)) ||
        !(point.y >= 0.0f && point.y < static_cast<float>(height)))
        return refused(fmt::format("off screen at {} (the screen is {}x{})", at, width, height));
    // Beginning a touch throws while finger 0 is down. That becomes a refusal, and the script goes
    // on.
    try {
        Engine::Input::BeginTouch(0, Engine::Vector2(point.x, point.y));
    } catch (const Engine::InvalidOperationException&) {
        return refused("finger 0 is down already");
    }
    // A tap started in frame 100 is reported from frame 103 on. The sum spent so far is stored
    // with it for TapOutcome to compare.
    Engine::Input::EndTouch(0);
    // Down in the next frame, up in the one after; its handlers have run by the frame after that.
    pending_ = PendingTap{index, at, Engine::Time::frameCount() + 3, tally_.Spent()};
    return std::nullopt;
}

std::string ScriptedPlayer::TapOutcome(const PendingTap& tap) const {
    // Everything spent between the touch and the report is put down to the tap, whatever caused
    // it. While the tally is not watching, both sums are 0 and the text says nothing was spent.
    const double spent = tally_.Spent() - tap.spentBefore;
    const std::string text = "tapped " + steps_[tap.step].path + " at " + tap.where;
    return spent > 0.0 ? text + ", spent " + Money(spent) : text + ", nothing spent";
}

// Runs each kind of step except a tap and returns its report text. Conditions are tested before
// the game is called, so that a refusal can name the exact reason.
std::string ScriptedPlayer::Run(const ScriptStep& step) {
    const std::string name = ScriptAreaName(step.area);
    const std::string what = step.operation == ScriptStep::Operation::Unlock    ? "unlock " + name
                             : step.operation == ScriptStep::Operation::Upgrade ? "upgrade " + name + " " + step.kind
                             : step.operation == ScriptStep::Operation::LevelUp ? std::string("levelup")
                             : step.operation == ScriptStep::Operation::PopUp   ? "popup " + step.kind
                             : step.operation == ScriptStep::Operation::Level   ? std::string("level")
                                                                                : std::string("currency");
    const auto refused = [&what](const std::string& why) { return "refused: " + what + ": " + why; };

    const Engine::Ref<CS_Gamemanager> director = CS_Gamemanager::Instance();
    const Engine::Ref<IdleGameManager> economy = director ? director->GetIdleManager() : Engine::Ref<IdleGameManager>();
    if (!economy) return refused("the airport is not running");
    if (step.operation == ScriptStep::Operation::Currency) {
        // The script's amount has no sign, so this never lowers the balance, and the tally does
        // not take it for spending. The balance is read back for the report.
        const double balance = economy->Currency() + step.amount;
        economy->SetCurrency(balance);
        return fmt::format("added {} of currency, balance {}", Money(step.amount), Money(economy->Currency()));
    }
    if (step.operation == ScriptStep::Operation::Level) {
        const std::int32_t level = static_cast<std::int32_t>(step.amount);
        // Level() counts from 0 while scripts and reports count from 1. At Level() 7 the step
        // "level 8" is refused (8 <= 8); at 6 it goes ahead. A level is never lowered this way.
        if (level <= economy->Level() + 1) return refused(fmt::format("the airport is at level {} already", economy->Level() + 1));
        economy->SetLevel(level);
        return fmt::format("set to level {}", economy->Level() + 1);
    }
    if (step.operation == ScriptStep::Operation::LevelUp) {
        if (!economy->LevelUpAvailable())
            return refused(fmt::format("the experience bar is not full ({} of {} at level {})", economy->Xp(), economy->LevelUpXp(),
                                       economy->Level() + 1));
        // With Level() at 3 the airport shows level 4. If the value has not risen after the call,
        // the report says level 5 (3 + 2) was asked.
        const std::int32_t before = economy->Level();
        try {
            economy->LevelUp(Engine::Action<>());
        } catch (const Engine::Exception& e) {
            return refused(e.what());
        }
        // An interstitial may hold the level-up for a few frames; the outcome says where it stands now.
        return economy->Level() > before ? fmt::format("levelled up to level {}", economy->Level() + 1)
                                         : fmt::format("level-up to level {} asked", before + 2);
    }
    if (step.operation == ScriptStep::Operation::PopUp) {
        // The pop-up shows once the level is reached and its section is still closed; closing it
        // starts the camera's move, whose arrival opens the section.
        const bool left = step.kind == "left";
        // Compared with Level(), so it counts from 0 as well: a value of 4 is reported as level 5.
        const std::int32_t shownAt = left ? director->iMinUnlockLeftLevel : director->iMinUnlockBusLevel;
        if (left ? director->LeftSectionUnlocked() : director->BusSectionUnlocked()) return refused("the section is already open");
        if (economy->Level() < shownAt)
            return refused(fmt::format("the pop-up shows at level {} (the airport is at level {})", shownAt + 1, economy->Level() + 1));
        const Engine::Ref<CS_Cam> camera = director->CamController();
        if (!camera) return refused("the airport has no camera");
        if (left)
            camera->MoveCamToLeft();
        else
            camera->MoveCamBus();
        return left ? std::string("closed the pop-up: the camera moves to the arrivals") : std::string("closed the pop-up: the camera moves to the buses");
    }
    const Engine::Ref<CS_AreaManager> manager = CS_AreaManager::Instance();
    // A missing manager also gives -1, so the next test covers both cases and manager can be used
    // freely after it.
    const std::int32_t index = manager ? IndexOf(*manager, step.area) : -1;
    if (index < 0) return refused("the airport has no such area");
    const Zone zone = ZoneOf(step.area);

    if (step.operation == ScriptStep::Operation::Unlock) {
        if (manager->IsZoneUnlocked(zone, index)) return refused("already unlocked");
        if (!manager->IsZoneUnlockalbe(zone, index)) {
            // Tested before the level message, which would mislead when the closed section is what
            // keeps the lane locked.
            if (zone == Zone::BUS && !director->UsingBusSection()) return refused("the bus section is not open");
            return refused(fmt::format("needs level {} (the airport is at level {})", manager->GetUnlockLevel(zone, index), economy->Level() + 1));
        }
        // Checked here although BuyZone can refuse by itself, because its result is only yes or no
        // and could not give the price and the balance.
        const double cost = manager->GetUnlockCost(zone, index);
        const double have = economy->Currency();
        if (have < cost) return refused(fmt::format("costs {}, the balance is {}", Money(cost), Money(have)));
        if (!manager->BuyZone(zone, index)) return refused("the area manager did not sell it");
        // Reports what really left the balance: 500 before and 380 after give 120.
        return fmt::format("unlocked {} for {}", name, Money(have - economy->Currency()));
    }

    Engine::Ref<CS_TapAreas> area;
    switch (zone) {
    case Zone::INPUT: area = manager->GetCheckIn(index); break;
    case Zone::OUTPUT: area = manager->GetPassport(index); break;
    case Zone::BUS: area = manager->GetBus(index); break;
    default: area = manager->GetBaggage(); break;
    }
    if (!area->IsUnlocked()) return refused("the lane is locked");
    const std::int32_t world = economy->World();
    const std::int32_t economyZone = economy->Zone();
    // Called before and after the upgrade, so both readings use the same station and lane number;
    // baggage has neither.
    const auto level = [&] {
        return zone == Zone::NONE ? economy->GetUpgradeLevel(step.upgrade, world, economyZone)
                                  : economy->GetUpgradeLevel(step.upgrade, world, economyZone, StationOf(zone), area->GetZoneNum());
    };
    const std::int32_t before = level();
    const double have = economy->Currency();
    try {
        switch (zone) {
        case Zone::INPUT: manager->UpgradeCheckIn(index, step.upgrade); break;
        case Zone::OUTPUT: manager->UpgradePassport(index, step.upgrade); break;
        case Zone::BUS: manager->UpgradeBus(index, step.upgrade); break;
        default: manager->UpgradeBaggage(step.upgrade); break;
        }
    } catch (const Engine::Exception& e) {
        // An exception from the manager ends this step only; its message becomes the reason in the
        // report.
        return refused(e.what());
    }
    const std::int32_t after = level();
    // The upgrade calls' outcome is judged by the level alone: if it has not changed, nothing was
    // bought.
    if (after == before) return refused("the station did not take it");
    return fmt::format("upgraded {} {} to level {} for {}", name, step.kind, after, Money(have - economy->Currency()));
}

} // namespace Game
