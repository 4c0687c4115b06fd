#pragma once
// Reveals a text one character at a time: while playing, each Update that finds more than the pause
// accumulated since the last character adds the next one (at most one per update, however long the
// step). A character is a whole UTF-8 code point, so a typed prefix is always valid text. A negative
// pause shows the whole text at once.

#include <cstdint>
#include <optional>
#include <string>

namespace Kestrune {

/// A typewriter over one text (see the top of this header).
class AnimationTypewrite {
public:
    enum class State : std::int32_t { Stop = 0, Play = 1 };

    AnimationTypewrite(std::string text, float letterPause);

    void Play() { state = State::Play; }
    void Stop() { state = State::Stop; }
    /// Stops and empties the typed text, so that the first character comes on the next update with a
    /// positive step; the total time is kept.
    void Rewind();
    /// A new full text when given, then Rewind and Play.
    void Restart(std::optional<std::string> text = std::nullopt);
    void Update(float dT);

    const std::string& Text() const { return currentText; }
    const std::string& FullText() const { return fullText; }
    bool Complete() const { return currentText.size() == fullText.size(); }
    float TotalDuration() const { return totalAnimationTime; }
    State CurrentState() const { return state; }

private:
    /// The byte length of the code point that starts at `index` (1 for a byte that starts none).
    std::size_t CharacterLength(std::size_t index) const;

    std::string currentText;
    std::string fullText;
    State state = State::Stop;
    /// The byte position of the next character to type.
    std::size_t characterIndex = 0;
    float animationTime = 0.0f;
    float totalAnimationTime = 0.0f;
    float characterPause;
};

} // namespace Kestrune
