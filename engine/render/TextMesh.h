#pragma once
// A text drawn in the 3D scene: the text, its colour and size as plain values. Nothing is laid
// out or drawn headless; what it would show is what tests read.

#include <cstdint>
#include <string>

#include "engine/math/Colour.h"
#include "engine/object/Component.h"

namespace Engine {

/// A 3D text mesh (see the top of this header).
class TextMesh : public Component {
    ENGINE_COMPONENT(TextMesh, Component)
    static void Reflect(TypeBuilder<TextMesh>& builder);

public:
    TextMesh() = default;

    const std::string& text() const { return text_; }
    void SetText(std::string value) { text_ = std::move(value); }
    Colour color() const { return color_; }
    void SetColor(const Colour& value) { color_ = value; }
    /// The font size in points (0: the font's own size).
    std::int32_t fontSize() const { return fontSize_; }
    void SetFontSize(std::int32_t value) { fontSize_ = value; }
    /// The size of one character in world units.
    float characterSize() const { return characterSize_; }
    void SetCharacterSize(float value) { characterSize_ = value; }

private:
    std::string text_;
    Colour color_ = Colour::white();
    std::int32_t fontSize_ = 0;
    float characterSize_ = 1.0f;
};

} // namespace Engine
