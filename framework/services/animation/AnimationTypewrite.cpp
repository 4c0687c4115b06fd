/*
 * Types a UTF-8 text out by copying it code point by code point from the full text to the current
 * text. The caller drives it with Update; characterIndex marks how far the copy has come, and
 * completion is judged by comparing the lengths of the two texts. Rewind and Restart reset that
 * progress, and a negative pause fills in the whole text both at construction and on a rewind.
 */
#include "framework/services/animation/AnimationTypewrite.h"

#include <utility>

namespace Kestrune {

AnimationTypewrite::AnimationTypewrite(std::string text, float letterPause) : fullText(std::move(text)), characterPause(letterPause) {
    currentText.reserve(fullText.size());
    if (characterPause < 0.0f) {
        currentText = fullText;
        characterIndex = fullText.size();
    }
}

std::size_t AnimationTypewrite::CharacterLength(std::size_t index) const {
    const auto lead = static_cast<unsigned char>(fullText[index]);
    std::size_t length = 1;
    if ((lead & 0xE0u) == 0xC0u) length = 2;
    else if ((lead & 0xF0u) == 0xE0u) length = 3;
    else if ((lead & 0xF8u) == 0xF0u) length = 4;
    if (index + length > fullText.size()) return 1;
    // A lead byte whose continuation bytes are missing stands alone, like any stray byte.
    for (std::size_t next = index + 1; next < index + length; ++next)
        if ((static_cast<unsigned char>(fullText[next]) & 0xC0u) != 0x80u) return 1;
    return length;
}

void AnimationTypewrite::Update(float dT) {
    if (Complete() || state != State::Play) return;
    // Tested before dT is added, so a step counts from the next update on. With a pause of 0.1 and
    // steps of 0.06, a new object holds 0, 0.06 and 0.12 at its first three updates and types its
    // first character at the third.
    if (animationTime > characterPause) {
        animationTime -= characterPause;
        if (characterIndex < fullText.size()) {
            const std::size_t length = CharacterLength(characterIndex);
            currentText.append(fullText, characterIndex, length);
            characterIndex += length;
        } else {
            state = State::Stop;
        }
    }
    animationTime += dT;
    totalAnimationTime += dT;
}

void AnimationTypewrite::Rewind() {
    state = State::Stop;
    animationTime = characterPause;
    currentText.clear();
    characterIndex = 0;
    if (characterPause < 0.0f) {
        currentText = fullText;
        characterIndex = fullText.size();
    }
}

void AnimationTypewrite::Restart(std::optional<std::string> text) {
    if (text) {
        fullText = std::move(*text);
        currentText = std::string();
        currentText.reserve(fullText.size());
    }
    Rewind();
    Play();
}

} // namespace Kestrune
