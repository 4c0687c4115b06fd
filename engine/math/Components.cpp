/*
 * Folds a short list of floats into one hash or one bracketed text, so that types with different
 * component counts share the same loops.
 */
#include "engine/math/Components.h"

#include "engine/lang/Text.h"
#include "engine/math/Mathf.h"

namespace Engine::Detail {

std::int32_t ComponentHashCode(std::initializer_list<float> components) {
    std::uint32_t hash = 0;
    std::size_t position = 0;
    for (const float component : components) {
        const std::int32_t bits = FloatHashCode(component);
        // The position picks the shift, so swapping two components usually changes the hash.
        switch (position++) {
        case 0: hash ^= static_cast<std::uint32_t>(bits); break;
        case 1: hash ^= static_cast<std::uint32_t>(bits) << 2; break;
        // Shifts while still signed, so the sign bit is copied down; casting first would give
        // another hash for negative values.
        case 2: hash ^= static_cast<std::uint32_t>(bits >> 2); break;
        default: hash ^= static_cast<std::uint32_t>(bits >> 1); break;
        }
    }
    return static_cast<std::int32_t>(hash);
}

std::string ComponentText(std::initializer_list<float> components, std::string_view format) {
    std::string text = "(";
    for (const float component : components) {
        // A length of 1 means only the bracket is there, so the first component gets no separator.
        if (text.size() > 1) text += ", ";
        text += Text::Format(component, format);
    }
    text += ')';
    return text;
}

} // namespace Engine::Detail
