#pragma once
// A sprite sheet: one PNG texture and the sprites cut from it, described by a small JSON file:
//
//     {"texture": "atlas.png", "pixelsPerUnit": 100, "wrapMode": "Clamp",
//      "sprites": [{"name": "button", "rect": [x, y, w, h], "border": [l, b, r, t],
//                   "pivot": [0.5, 0.5], "pixelsPerUnit": 100, "packed": false}]}
//
// "texture" is a file name beside the descriptor (no folders, so a descriptor cannot reach other
// files); rectangles are in pixels from the bottom left; "border", "pivot", "pixelsPerUnit" (the
// sheet's value) and "packed" (false) may be left out. An error names the file and the member.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/ui/sprites/Sprite.h"

namespace Engine::UI {

/// A texture and its sprites (see the top of this header). Owned by the caller that loaded it.
class SpriteSheet {
public:
    /// Reads a descriptor and its texture. FormatException naming the file and the member.
    static SpriteSheet Load(const std::filesystem::path& descriptor);
    /// Reads a descriptor's text against an already loaded texture (`file` names it in errors).
    static SpriteSheet Parse(std::string_view json, const Ref<Texture>& texture, const std::string& file);

    Ref<Texture> texture() const { return texture_; }
    const std::vector<Ref<Sprite>>& sprites() const { return sprites_; }
    /// The sprite of that name, or empty.
    Ref<Sprite> Find(std::string_view name) const;

private:
    Ref<Texture> texture_;
    std::vector<Ref<Sprite>> sprites_;
};

} // namespace Engine::UI
