#pragma once
// What the fade and typed-text clips need of a UI image or text. The platform layer has no UI yet,
// so the clips resolve their exposed reference to a component and ask it for this interface; a UI
// graphic (or a small adapter on its object) implements it.

#include <string>

#include "engine/lang/Reflected.h"
#include "engine/math/Colour.h"
#include "engine/math/Vector2.h"

namespace Kestrune::Timeline {

/// A coloured UI element (see the top of this header).
class ITimelineGraphic {
public:
    virtual ~ITimelineGraphic() = default;
    virtual Engine::Colour GetColour() const = 0;
    virtual void SetColour(const Engine::Colour& colour) = 0;
};

/// A UI text: a coloured element whose text can be set.
class ITimelineText : public ITimelineGraphic {
    ENGINE_INTERFACES(ITimelineGraphic);

public:
    virtual void SetText(const std::string& text) = 0;
};

/// A UI rectangle: its anchored position and its height.
class ITimelineRect {
public:
    virtual ~ITimelineRect() = default;
    virtual Engine::Vector2 GetAnchoredPosition() const = 0;
    virtual void SetAnchoredPosition(const Engine::Vector2& position) = 0;
    virtual float RectHeight() const = 0;
};

/// What the animator-states clip needs of an animator (a behaviour implementing this).
class ITimelineAnimator {
public:
    virtual ~ITimelineAnimator() = default;
    /// Plays the state on the layer from a normalised time.
    virtual void Play(const std::string& stateName, int layer, float normalizedTime) = 0;
    /// Advances the animator by `deltaTime` seconds at once.
    virtual void Update(float deltaTime) = 0;
};

} // namespace Kestrune::Timeline
