#pragma once
// The defaults of the game's own experiment variables: the game defines none.

namespace Game {

/// The game's experiment defaults (no members; see the top of this header).
class GameExperimentDefaults {};

} // namespace Game
