#pragma once
// The base of the kit's elements: a format and an enabled flag. Measuring takes the style's size
// of the content plus the padding at the cursor's position; rendering draws with the GUI's enabled
// state switched off for a disabled element and puts the state back afterwards, also when drawing
// throws. An element inside a disabled group stays disabled: the state is the element's flag and
// the state it was drawn in together.
//
// The style is the format's, else the element kind's default style (none in the base, which then
// measures and draws with a plain style without padding).

#include <optional>

#include "engine/gui/GuiContent.h"
#include "engine/gui/GuiStyle.h"
#include "ui/widgets/gui/GuiFormat.h"
#include "ui/widgets/gui/IGuiElement.h"

namespace Kestrune::Gui {

/// The base of the kit's elements (see the top of this header).
class BaseGuiElement : public virtual IGuiElement {
public:
    explicit BaseGuiElement(GuiFormat format);

    bool enabled() const override { return enabled_; }
    void SetEnabled(bool value) override { enabled_ = value; }
    GuiPadding padding() const override { return format.padding; }
    std::optional<GuiAlignment> alignment() const override { return format.alignment; }
    bool Render(const Engine::Rect& rect) override;

    /// Drops what the element holds on to (callbacks, children).
    virtual void Dispose() {}
    /// The style of the element kind when the format has none (none here).
    virtual const Engine::GuiStyle* defaultStyle() const { return nullptr; }
    /// The style's size of the content plus the padding, at the cursor's position.
    Engine::Rect CalculateBounds(IGuiPositioning& positioning) override;

    /// The format's content.
    const Engine::GuiContent& label() const { return format.content; }
    /// The format's style, else the default style; null for none.
    const Engine::GuiStyle* style() const;

    GuiFormat format;

protected:
    /// Draws the element in `rect`; true when it changed a value.
    virtual bool RenderElement(const Engine::Rect& rect) = 0;
    /// style(), or a plain style when there is none.
    const Engine::GuiStyle& StyleOrPlain() const;

private:
    bool enabled_ = true;
};

} // namespace Kestrune::Gui
