#pragma once
// The immediate-mode GUI: boxes, labels, buttons and toggles drawn in a rectangle with a style,
// once per GUI pass, by the behaviours that draw (GuiBehaviour). Nothing is rendered headless:
// every control drawn is recorded (Drawn()) with its rectangle, content, style, enabled state and
// toggle value, so tests and tools read what was drawn.
//
// Coordinates are screen pixels from the top left (y grows downwards).
//
// Clicks. InjectClick queues a click at a point. A button or toggle drawn while the GUI is enabled
// whose rectangle holds a queued click takes that click: the button reports a press, the toggle
// flips. The first such control drawn takes it; boxes and labels never do. Clicks nothing took are
// dropped at the end of the GUI pass.
//
// The pass (the frame loop calls it after the after-frame pass, before the end-of-frame routines):
// the record is emptied; then every drawing behaviour that is active and enabled draws, in the
// order they became so, each starting with the GUI enabled (a drawer that left it off, or threw
// half-way, greys no other); an exception escaping one is reported and the others still draw;
// then the GUI is enabled again and unused clicks are dropped. Controls may also be drawn
// outside the pass (tools, tests); they are recorded and take clicks the same way.
//
// Main thread only.

#include <cstddef>
#include <vector>

#include "engine/gui/GuiContent.h"
#include "engine/gui/GuiSkin.h"
#include "engine/gui/GuiStyle.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

namespace Engine {

class Application;
class GuiBehaviour;

/// The kinds of control.
enum class GuiControl { Box, Label, Button, Toggle };

/// One drawn control.
struct GuiDrawn {
    GuiControl control = GuiControl::Box;
    Rect position;
    GuiContent content;
    /// A copy of the style it was drawn with.
    GuiStyle style;
    /// The GUI's enabled state when it was drawn (false: greyed, not reacting).
    bool enabled = true;
    /// A toggle's value after the draw.
    bool value = false;
    /// It took a click (a button pressed, a toggle flipped).
    bool clicked = false;
};

/// The immediate-mode GUI (see the top of this header).
class Gui {
public:
    Gui() = delete;

    /// The skin controls drawn without a style use (the default skin until changed).
    static GuiSkin& skin();
    static void SetSkin(const GuiSkin& skin);

    /// Whether controls react (a disabled control is drawn greyed and takes no click).
    static bool enabled();
    static void SetEnabled(bool value);

    static void Box(const Rect& position, const GuiContent& content);
    static void Box(const Rect& position, const GuiContent& content, const GuiStyle& style);
    static void Label(const Rect& position, const GuiContent& content);
    static void Label(const Rect& position, const GuiContent& content, const GuiStyle& style);
    /// True when the button took a click.
    static bool Button(const Rect& position, const GuiContent& content);
    static bool Button(const Rect& position, const GuiContent& content, const GuiStyle& style);
    /// The new value: flipped when the toggle took a click, else `value`.
    static bool Toggle(const Rect& position, bool value, const GuiContent& content);
    static bool Toggle(const Rect& position, bool value, const GuiContent& content, const GuiStyle& style);

    /// Queues a click at a point (screen pixels from the top left).
    static void InjectClick(const Vector2& point);
    /// The queued clicks no control took yet.
    static std::size_t PendingClicks();

    /// The controls drawn in the current GUI pass (or the last one), in drawing order.
    static const std::vector<GuiDrawn>& Drawn();
    /// Whether the GUI pass is running.
    static bool IsInPass();
    /// How many drawing behaviours the pass reaches.
    static std::size_t DrawerCount();

    /// Runs the GUI pass (see the top of this header). The frame loop calls it.
    static void RunPass();
    /// Drops the record, clicks, drawers and a changed skin; enabled again (engine reset).
    static void Reset();

private:
    friend class GuiBehaviour;

    static void Join(GuiBehaviour& drawer);
    static void Leave(GuiBehaviour& drawer);
    static bool TakeClick(const Rect& position);
    static GuiDrawn& Record(GuiControl control, const Rect& position, const GuiContent& content, const GuiStyle& style);
};

} // namespace Engine
