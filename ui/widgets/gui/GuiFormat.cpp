#include "ui/widgets/gui/GuiFormat.h"

#include "engine/gui/Gui.h"

namespace Kestrune::Gui {

GuiFormat::GuiFormat(Engine::GuiContent contentValue, std::optional<Engine::GuiStyle> styleValue, GuiPadding paddingValue,
                     std::optional<GuiAlignment> alignmentValue)
    : content(std::move(contentValue)), style(std::move(styleValue)), padding(paddingValue), alignment(alignmentValue) {}

GuiFormat::GuiFormat(std::optional<Engine::GuiStyle> styleValue) : style(std::move(styleValue)) {}

GuiFormat::GuiFormat(Engine::GuiContent contentValue, std::optional<Engine::GuiStyle> styleValue)
    : content(std::move(contentValue)), style(std::move(styleValue)) {}

GuiFormat::GuiFormat(Engine::GuiContent contentValue) : content(std::move(contentValue)) {}
GuiFormat::GuiFormat(const std::string& text) : content(text) {}
GuiFormat::GuiFormat(const char* text) : content(text) {}

const GuiFormat& GuiFormat::blank() {
    static const GuiFormat format{std::optional<Engine::GuiStyle>()};
    return format;
}

const GuiFormat& GuiFormat::box() {
    static const GuiFormat format{std::optional<Engine::GuiStyle>(Engine::Gui::skin().box)};
    return format;
}

const GuiFormat& GuiFormat::button() {
    static const GuiFormat format{std::optional<Engine::GuiStyle>(Engine::Gui::skin().button)};
    return format;
}

const GuiFormat& GuiFormat::label() {
    static const GuiFormat format{std::optional<Engine::GuiStyle>(Engine::Gui::skin().label)};
    return format;
}

} // namespace Kestrune::Gui
