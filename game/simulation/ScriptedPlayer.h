#pragma once
// A scripted player for headless runs: lane unlocks and purchases at given game times, made through
// the operations the station menus call (CS_AreaManager::BuyZone for a lane, the area manager's
// upgrades, which buy through the economy; the economy's level-up). One step a line:
//
//   <seconds> unlock <LANE>            LANE: PASSPORT1..3, SECURITY1..3, BUS1..3
//   <seconds> upgrade <AREA> <kind>    AREA: a lane or BAGGAGE; kind: rate or capacity (a bus also product)
//   <seconds> levelup                  the level-up button: one level when the experience bar is full
//   <seconds> currency <amount>        adds soft currency (seeding a test economy)
//
// Blank lines and lines starting with '#' are skipped; times are digits with one decimal point and
// never go back. A line that does not fit stops the whole script at Parse, with its line number.
// Apply runs every step due at the given time once, in file order, and answers one outcome line per
// step; a step the game refuses is reported and dropped, never retried.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/simulation/GameEnumerations.h"
#include "template/idle/economy/IdleEnumerations.h"

namespace Game {

/// One line of a script.
struct ScriptStep {
    enum class Operation { Unlock, Upgrade, LevelUp, Currency };
    double seconds = 0.0;
    Operation operation = Operation::Unlock;
    Area area = Area::NONE;
    /// The upgrade bought (Upgrade) and its word in the script ("rate").
    Template::IdleUpgrade upgrade = Template::IdleUpgrade::InputRate;
    std::string kind;
    /// The currency added (Currency).
    double amount = 0.0;
    /// 1-based line of the file.
    std::int32_t line = 0;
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
    std::string Run(const ScriptStep& step) const;

    std::vector<ScriptStep> steps_;
    std::size_t next_ = 0;
};

/// The script name of an area ("SECURITY2"); "BAGGAGE" for the carousel.
std::string ScriptAreaName(Area area);

} // namespace Game
