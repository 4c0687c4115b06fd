#pragma once
// What an immediate-mode control shows: a text, an image, or both, and a tooltip. A content with
// neither text nor image is the empty content (GuiContent::none()).

#include <string>

#include "engine/object/Ref.h"
#include "engine/render/Texture.h"

namespace Engine {

/// The text and image of a control (see the top of this header).
struct GuiContent {
    GuiContent() = default;
    GuiContent(std::string textValue) : text(std::move(textValue)) {}
    GuiContent(const char* textValue) : text(textValue) {}
    explicit GuiContent(Ref<Texture> imageValue) : image(std::move(imageValue)) {}
    GuiContent(std::string textValue, Ref<Texture> imageValue, std::string tooltipValue = {})
        : text(std::move(textValue)), image(std::move(imageValue)), tooltip(std::move(tooltipValue)) {}

    std::string text;
    Ref<Texture> image;
    std::string tooltip;

    /// The empty content.
    static const GuiContent& none() {
        static const GuiContent empty;
        return empty;
    }
    /// Neither text nor image.
    bool IsEmpty() const { return text.empty() && !image; }

    friend bool operator==(const GuiContent& a, const GuiContent& b) {
        return a.text == b.text && a.image == b.image && a.tooltip == b.tooltip;
    }
};

} // namespace Engine
