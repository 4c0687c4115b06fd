#pragma once
// A format that also carries options for the GUI's automatic layout (fixed, minimum and maximum
// sizes, stretching). Defaults as GuiFormat's; a text or a content converts to one.

#include <string>
#include <utility>
#include <vector>

#include "engine/gui/GuiLayoutOption.h"
#include "ui/widgets/gui/GuiFormat.h"

namespace Kestrune::Gui {

/// A format with layout options (see the top of this header).
class GuiFormatLayout : public GuiFormat {
public:
    GuiFormatLayout() = default;
    GuiFormatLayout(Engine::GuiContent contentValue) : GuiFormat(std::move(contentValue)) {}
    GuiFormatLayout(const std::string& text) : GuiFormat(text) {}
    GuiFormatLayout(const char* text) : GuiFormat(text) {}
    GuiFormatLayout(Engine::GuiContent contentValue, std::optional<Engine::GuiStyle> styleValue)
        : GuiFormat(std::move(contentValue), std::move(styleValue)) {}
    GuiFormatLayout(Engine::GuiContent contentValue, std::optional<Engine::GuiStyle> styleValue,
                    std::vector<Engine::GuiLayoutOption> optionsValue)
        : GuiFormat(std::move(contentValue), std::move(styleValue)), options(std::move(optionsValue)) {}

    std::vector<Engine::GuiLayoutOption> options;
};

} // namespace Kestrune::Gui
