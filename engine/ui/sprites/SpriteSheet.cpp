/*
 * Turns a JSON descriptor and its PNG into a sheet of sprites. Load reads the descriptor, checks
 * the texture's name, decodes the image and hands the same text to Parse, which reads the other
 * members and cuts the sprites through Sprite::Create. Errors in the descriptor go through Fail,
 * which throws, so a sheet is returned whole or not at all.
 */
#include "engine/ui/sprites/SpriteSheet.h"

#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

#include "engine/lang/Exception.h"

namespace Engine::UI {

namespace {

using Json = nlohmann::json;

// Being noreturn, it can end a function that must return a value, as in WrapMode. An empty member
// is left out of the message: "a.json: not a JSON object".
[[noreturn]] void Fail(const std::string& file, const std::string& member, const std::string& message) {
    throw FormatException(file + ": " + (member.empty() ? "" : member + ": ") + message);
}

std::vector<std::uint8_t> ReadFile(const std::filesystem::path& path, const std::string& file) {
    std::ifstream in(path, std::ios::binary);
    // Only a failed open is reported here. An empty file gives an empty vector, which then fails
    // as JSON.
    if (!in) Fail(file, "", "cannot be read");
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The length is checked first, so callers may index the result up to count - 1.
std::vector<float> Numbers(const Json& value, std::size_t count, const std::string& file, const std::string& member) {
    if (!value.is_array() || value.size() != count) Fail(file, member, "expected " + std::to_string(count) + " numbers");
    std::vector<float> numbers;
    for (const Json& n : value) {
        if (!n.is_number()) Fail(file, member, "expected " + std::to_string(count) + " numbers");
        numbers.push_back(n.get<float>());
    }
    return numbers;
}

TextureWrapMode WrapMode(const Json& value, const std::string& file) {
    // A value that is not a string equals none of the names and ends in the same error. Case
    // matters: "clamp" is refused.
    if (value == "Repeat") return TextureWrapMode::Repeat;
    if (value == "Clamp") return TextureWrapMode::Clamp;
    if (value == "Mirror") return TextureWrapMode::Mirror;
    if (value == "MirrorOnce") return TextureWrapMode::MirrorOnce;
    Fail(file, "wrapMode", "expected \"Repeat\", \"Clamp\", \"Mirror\" or \"MirrorOnce\"");
}

Json ParseJson(std::string_view text, const std::string& file) {
    // The last argument turns parse exceptions off: bad text gives a discarded value, so the error
    // can name the file.
    Json json = Json::parse(text.begin(), text.end(), nullptr, false);
    if (json.is_discarded() || !json.is_object()) Fail(file, "", "not a JSON object");
    return json;
}

} // namespace

SpriteSheet SpriteSheet::Load(const std::filesystem::path& descriptor) {
    const std::string file = descriptor.generic_string();
    const std::vector<std::uint8_t> text = ReadFile(descriptor, file);
    const Json json = ParseJson(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), file);
    const auto name = json.find("texture");
    // The type is tested before get, which would throw the JSON library's own exception on another
    // type.
    if (name == json.end() || !name->is_string() || name->get<std::string>().empty()) Fail(file, "texture", "expected a file name");
    const std::filesystem::path textureName(name->get<std::string>());
    // Only a plain file name beside the descriptor: no folders, no way out of them.
    if (textureName.has_parent_path() || textureName.is_absolute() || textureName == "." || textureName == "..")
        Fail(file, "texture", "expected a file name beside the descriptor");
    // ReadFile passes no member to Fail, so the label carries it: "a.json: texture: cannot be
    // read".
    const std::vector<std::uint8_t> png = ReadFile(descriptor.parent_path() / textureName, file + ": texture");
    Ref<Texture> texture;
    try {
        texture = Texture::FromPNG(textureName.stem().string(), png);
    } catch (const Exception& e) {
        Fail(file, "texture", e.what());
    }
    // Parse takes text rather than the Json above, so the descriptor is parsed a second time here.
    return Parse(std::string_view(reinterpret_cast<const char*>(text.data()), text.size()), texture, file);
}

SpriteSheet SpriteSheet::Parse(std::string_view text, const Ref<Texture>& texture, const std::string& file) {
    const Json json = ParseJson(text, file);
    // Unknown members are refused so that a misspelt optional key is reported rather than silently
    // ignored. "texture" is accepted though not read here, since Load passes the whole descriptor.
    for (const auto& [key, value] : json.items())
        if (key != "texture" && key != "pixelsPerUnit" && key != "wrapMode" && key != "sprites") Fail(file, key, "unknown member");
    SpriteSheet sheet;
    sheet.texture_ = texture;
    float pixelsPerUnit = 100.0f;
    if (auto ppu = json.find("pixelsPerUnit"); ppu != json.end()) {
        if (!ppu->is_number() || !(ppu->get<float>() > 0.0f)) Fail(file, "pixelsPerUnit", "expected a positive number");
        pixelsPerUnit = ppu->get<float>();
    }
    // The mode is set on the texture itself, so it holds for every sprite of the sheet. When left
    // out, the texture keeps the mode it came with.
    if (auto wrap = json.find("wrapMode"); wrap != json.end()) texture->SetWrapMode(WrapMode(*wrap, file));
    const auto sprites = json.find("sprites");
    // The array must be present but may be empty, which gives a sheet without sprites.
    if (sprites == json.end() || !sprites->is_array()) Fail(file, "sprites", "expected an array");
    for (std::size_t i = 0; i < sprites->size(); ++i) {
        const Json& entry = (*sprites)[i];
        // The entry's place for error messages: a bad pivot in the third sprite is reported at
        // "sprites[2].pivot".
        const std::string at = "sprites[" + std::to_string(i) + "]";
        if (!entry.is_object()) Fail(file, at, "expected an object");
        for (const auto& [key, value] : entry.items())
            if (key != "name" && key != "rect" && key != "border" && key != "pivot" && key != "pixelsPerUnit" && key != "packed")
                Fail(file, at + "." + key, "unknown member");
        const auto name = entry.find("name");
        if (name == entry.end() || !name->is_string()) Fail(file, at + ".name", "expected a string");
        // The entry is const, and indexing a const Json by an absent key is not allowed, so
        // presence is tested first.
        if (!entry.contains("rect")) Fail(file, at + ".rect", "expected 4 numbers");
        const std::vector<float> r = Numbers(entry["rect"], 4, file, at + ".rect");
        Vector4 border;
        if (entry.contains("border")) {
            const std::vector<float> b = Numbers(entry["border"], 4, file, at + ".border");
            border = Vector4(b[0], b[1], b[2], b[3]);
        }
        Vector2 pivot(0.5f, 0.5f);
        if (entry.contains("pivot")) {
            const std::vector<float> p = Numbers(entry["pivot"], 2, file, at + ".pivot");
            pivot = Vector2(p[0], p[1]);
        }
        // The sprite's own value wins: with 100 on the sheet and 50 on the entry, the sprite gets
        // 50.
        float ppu = pixelsPerUnit;
        if (auto own = entry.find("pixelsPerUnit"); own != entry.end()) {
            if (!own->is_number() || !(own->get<float>() > 0.0f)) Fail(file, at + ".pixelsPerUnit", "expected a positive number");
            ppu = own->get<float>();
        }
        bool packed = false;
        if (auto flag = entry.find("packed"); flag != entry.end()) {
            if (!flag->is_boolean()) Fail(file, at + ".packed", "expected true or false");
            packed = flag->get<bool>();
        }
        try {
            // Create checks the rectangle and border against the texture; its ArgumentException is
            // turned into a format error naming the entry.
            sheet.sprites_.push_back(Sprite::Create(texture, Rect(r[0], r[1], r[2], r[3]), pivot, ppu, border, packed, name->get<std::string>()));
        } catch (const ArgumentException& e) {
            Fail(file, at, e.what());
        }
    }
    return sheet;
}

// A linear search in descriptor order. Parse accepts repeated names, and the first one is found; a
// later one can be reached only through sprites().
Ref<Sprite> SpriteSheet::Find(std::string_view name) const {
    for (const Ref<Sprite>& sprite : sprites_)
        if (sprite && sprite->name() == name) return sprite;
    return Ref<Sprite>();
}

} // namespace Engine::UI
