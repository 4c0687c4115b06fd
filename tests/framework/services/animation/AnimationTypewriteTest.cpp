#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/services/animation/AnimationTypewrite.h"

namespace {

using Kestrune::AnimationTypewrite;

/// The typed text after each of `updates` updates of `step`.
std::vector<std::string> Typed(AnimationTypewrite& typewriter, int updates, float step) {
    std::vector<std::string> seen;
    for (int index = 0; index < updates; ++index) {
        typewriter.Update(step);
        seen.push_back(typewriter.Text());
    }
    return seen;
}

TEST(AnimationTypewrite, OneCharacterPerUpdateAfterMoreThanThePause) {
    AnimationTypewrite typewriter("abc", 0.1f);
    typewriter.Play();
    EXPECT_EQ(Typed(typewriter, 5, 0.08f), (std::vector<std::string>{"", "", "a", "ab", "abc"}));
    EXPECT_TRUE(typewriter.Complete());
    // A time equal to the pause adds nothing.
    AnimationTypewrite exact("ab", 0.5f);
    exact.Play();
    EXPECT_EQ(Typed(exact, 2, 0.5f), (std::vector<std::string>{"", ""}));
}

TEST(AnimationTypewrite, TypesWholeUtf8CodePoints) {
    // "é" (2 bytes), "€" (3 bytes), "😀" (4 bytes), then a stray continuation byte typed on its own.
    AnimationTypewrite typewriter("a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x80", 0.0f);
    typewriter.Play();
    typewriter.Update(0.1f);
    EXPECT_EQ(Typed(typewriter, 5, 0.1f),
              (std::vector<std::string>{"a", "a\xC3\xA9", "a\xC3\xA9\xE2\x82\xAC", "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80",
                                        "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x80"}));
    EXPECT_TRUE(typewriter.Complete());
    // A sequence cut short at the end is typed byte by byte rather than past the text's end.
    AnimationTypewrite cut("\xE2\x82", 0.0f);
    cut.Play();
    cut.Update(0.1f);
    EXPECT_EQ(Typed(cut, 2, 0.1f), (std::vector<std::string>{"\xE2", "\xE2\x82"}));
}

TEST(AnimationTypewrite, NegativePauseIsCompleteAtOnce) {
    AnimationTypewrite typewriter("abc", -1.0f);
    EXPECT_TRUE(typewriter.Complete());
    typewriter.Play();
    typewriter.Update(1.0f);
    EXPECT_EQ(typewriter.Text(), "abc");
    EXPECT_EQ(typewriter.TotalDuration(), 0.0f);
}

TEST(AnimationTypewrite, RewindAndRestart) {
    AnimationTypewrite typewriter("abc", 0.1f);
    typewriter.Play();
    Typed(typewriter, 4, 0.08f);
    typewriter.Rewind();
    EXPECT_EQ(typewriter.Text(), "");
    EXPECT_EQ(typewriter.CurrentState(), AnimationTypewrite::State::Stop);
    typewriter.Restart("xy");
    // The first character comes on the first update with a positive step, after the rewind.
    typewriter.Update(0.01f);
    EXPECT_EQ(typewriter.Text(), "");
    typewriter.Update(0.01f);
    EXPECT_EQ(typewriter.Text(), "x");
    EXPECT_NEAR(typewriter.TotalDuration(), 0.34f, 1e-5f);
}

} // namespace
