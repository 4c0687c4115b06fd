#pragma once
// What an immediate-mode element shows and how: its content, an optional style (an element
// without one uses its kind's default style from the GUI skin), padding and optional size limits.
// A text or a content converts to a format without a style and with the default padding.
//
// The shared formats (blank, box, button, label) are made on first use; box, button and label
// copy the skin's styles as they are then.

#include <optional>
#include <string>

#include "engine/gui/GuiContent.h"
#include "engine/gui/GuiStyle.h"
#include "ui/widgets/gui/GuiAlignment.h"
#include "ui/widgets/gui/GuiPadding.h"

namespace Kestrune::Gui {

/// An element's content, style, padding and size limits (see the top of this header).
class GuiFormat {
public:
    /// 1 above and below, nothing at the sides.
    static constexpr GuiPadding defaultPadding{1.0f, 0.0f, 1.0f, 0.0f};

    /// Empty content, no style, the default padding, no alignment.
    GuiFormat() = default;
    GuiFormat(Engine::GuiContent content, std::optional<Engine::GuiStyle> style, GuiPadding padding,
              std::optional<GuiAlignment> alignment);
    /// Empty content, the default padding, no alignment.
    explicit GuiFormat(std::optional<Engine::GuiStyle> style);
    /// The default padding, no alignment.
    GuiFormat(Engine::GuiContent content, std::optional<Engine::GuiStyle> style);
    /// Conversions: no style, the default padding, no alignment.
    GuiFormat(Engine::GuiContent content);
    GuiFormat(const std::string& text);
    GuiFormat(const char* text);
    virtual ~GuiFormat() = default;

    /// No style.
    static const GuiFormat& blank();
    /// The skin's box, button and label styles.
    static const GuiFormat& box();
    static const GuiFormat& button();
    static const GuiFormat& label();

    bool hasStyle() const { return style.has_value(); }
    /// The content is not the empty content.
    bool hasContent() const { return !content.IsEmpty(); }
    /// As the padding's.
    Engine::Vector2 CalculatePaddedSize(float x, float y) const { return padding.CalculatePaddedSize(x, y); }

    Engine::GuiContent content;
    std::optional<Engine::GuiStyle> style;
    GuiPadding padding = defaultPadding;
    std::optional<GuiAlignment> alignment;
};

} // namespace Kestrune::Gui
