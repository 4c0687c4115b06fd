#pragma once
// A scripted player for headless runs: lane unlocks and purchases at given game times, made through
// the operations the station menus call (CS_AreaManager::BuyZone for a lane, the area manager's
// upgrades, which buy through the economy; the economy's level-up), or taps on the screen that the
// menus' own buttons answer. One step a line:
//
//   <seconds> unlock <LANE>            LANE: PASSPORT1..3, SECURITY1..3, BUS1..3
//   <seconds> upgrade <AREA> <kind>    AREA: a lane or BAGGAGE; kind: rate or capacity (a bus also product)
//   <seconds> levelup                  the level-up button: one level when the experience bar is full
//   <seconds> currency <amount>        adds soft currency (seeding a test economy)
//   <seconds> level <N>                sets the player's level (1-based; seeding a test economy)
//   <seconds> popup left|bus           closes the side-unlock pop-up: the camera's move that opens the
//                                      arrivals or the bus section
//   <seconds> tap <path>               a finger's tap on the screen point of a scene object, so the
//                                      real event path (input module, buttons, tap areas) handles it
//
// A tap names its object by scene path: the names from a root object of a loaded scene down,
// joined by '/' ("Airport/TabCanvas/SecurityTab"); a name may hold spaces, and "Name[N]" is the
// N-th child of that name (from 1) where several share it ("DestinationRow[2]"), otherwise the first
// is taken. The point is the centre of a UI element's rectangle, on screen as its canvas draws it (a
// world-space canvas through the main camera), or for a world object the centre of its collider (its
// position without one) through the main camera. A missing or inactive object and a point off the
// screen are refused. The touch (finger 0) begins in the next frame and ends in the one after; the
// outcome line comes once the tap has been handled and tells what the economy spent meanwhile, and
// the later steps wait for it.
//
// Blank lines and lines starting with '#' are skipped; times are digits with one decimal point and
// never go back. A line that does not fit stops the whole script at Parse, with its line number.
// Apply runs every step due at the given time once, in file order, and answers one outcome line per
// step; a step the game refuses is reported and dropped, never retried.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/simulation/GameEnumerations.h"
#include "template/idle/economy/IdleEnumerations.h"

namespace Game {

/// One line of a script.
struct ScriptStep {
    enum class Operation { Unlock, Upgrade, LevelUp, Currency, PopUp, Level, Tap };
    double seconds = 0.0;
    Operation operation = Operation::Unlock;
    Area area = Area::NONE;
    /// The upgrade bought (Upgrade) and its word in the script ("rate"); the pop-up's side ("left").
    Template::IdleUpgrade upgrade = Template::IdleUpgrade::InputRate;
    std::string kind;
    /// The currency added (Currency); the level set (Level).
    double amount = 0.0;
    /// The tapped object's scene path as written (Tap).
    std::string path;
    /// 1-based line of the file.
    std::int32_t line = 0;
};

/// What the player bought while the airport ran, for a run's summary. The levels are the airport's
/// state at Read less its state when Watch first found the airport and its menus up: upgrade levels
/// (the stations', destinations' and planes'), unlocked lanes, destinations and planes of the current
/// world. The currency spent is the sum of the economy's balance drops in between, leaving out the
/// reset to a new world's starting balance. Owned by its reader; the economy's event is left when it
/// is destroyed.
class PurchaseTally {
public:
    struct Counts {
        std::int64_t upgradeLevels = 0;
        std::int64_t lanes = 0;
        std::int64_t destinations = 0;
        std::int64_t planes = 0;
        double spent = 0.0;
    };

    PurchaseTally() = default;
    PurchaseTally(PurchaseTally&&) noexcept = default;
    PurchaseTally& operator=(PurchaseTally&& other) noexcept;
    PurchaseTally(const PurchaseTally&) = delete;
    PurchaseTally& operator=(const PurchaseTally&) = delete;
    ~PurchaseTally();

    /// Starts watching once the airport and its menus are up (call it each frame until then); true
    /// once watching.
    bool Watch();
    bool Watching() const { return state_ != nullptr; }
    /// Bought since watching started; zeros before.
    Counts Read() const;
    /// The currency spent so far alone (cheap: no walk over the airport).
    double Spent() const;

private:
    struct State;
    void Leave() noexcept;
    std::shared_ptr<State> state_;
};

/// The scripted player (see the top of this header). Owned by whoever runs the frame loop.
class ScriptedPlayer {
public:
    /// The steps of `text`; FormatException "<file>:<line>: <what is wrong>" for the first bad line.
    static ScriptedPlayer Parse(std::string_view text, const std::string& file);
    /// Parse of the file's contents; FormatException "<file>: the file cannot be read: <reason>".
    static ScriptedPlayer Load(const std::filesystem::path& path, const std::string& file);

    /// Runs the steps due at `seconds` of game time not run yet; one line per step
    /// ("script: 60 s: unlocked SECURITY2 for $750" or "script: 60 s: refused: ...").
    std::vector<std::string> Apply(double seconds);

    const std::vector<ScriptStep>& Steps() const { return steps_; }
    /// Steps run so far (the next one's index).
    std::size_t Done() const { return next_; }

private:
    /// A tap whose touch is still being handled.
    struct PendingTap {
        std::size_t step = 0;
        std::string where;
        std::int32_t doneFrame = 0;
        double spentBefore = 0.0;
    };
    std::string Run(const ScriptStep& step);
    /// Starts a tap; the refusal, or nothing when the touch was injected (pending_ set).
    std::optional<std::string> StartTap(const ScriptStep& step, std::size_t index);
    std::string TapOutcome(const PendingTap& tap) const;

    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
    std::optional<PendingTap> pending_;
    /// Watches the economy's spending for the taps' outcomes.
    PurchaseTally tally_;
};

/// The script name of an area ("SECURITY2"); "BAGGAGE" for the carousel.
std::string ScriptAreaName(Area area);

} // namespace Game
