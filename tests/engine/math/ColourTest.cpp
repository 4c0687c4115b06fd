/*
 * Checks the float colour, the byte colour and the conversions between them. Float components may
 * leave the range 0 to 1 during arithmetic and are limited when turned into bytes. The two types
 * round differently: conversion goes to the nearest byte, while interpolation between byte colours
 * cuts the fraction off.
 */
#include "engine/math/Colour.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/lang/Exception.h"
#include "engine/math/Colour32.h"

namespace {

using Engine::Colour;
using Engine::Colour32;

TEST(Colour, Constants) {
    EXPECT_TRUE(Colour::white().Equals(Colour(1.0f, 1.0f, 1.0f, 1.0f)));
    EXPECT_TRUE(Colour::black().Equals(Colour(0.0f, 0.0f, 0.0f, 1.0f)));
    EXPECT_TRUE(Colour::clear().Equals(Colour(0.0f, 0.0f, 0.0f, 0.0f)));
    // Leaving out alpha gives an opaque colour.
    EXPECT_TRUE(Colour::red().Equals(Colour(1.0f, 0.0f, 0.0f)));
    EXPECT_TRUE(Colour::green().Equals(Colour(0.0f, 1.0f, 0.0f)));
    EXPECT_TRUE(Colour::blue().Equals(Colour(0.0f, 0.0f, 1.0f)));
    EXPECT_TRUE(Colour::grey().Equals(Colour::gray()));
    EXPECT_TRUE(Colour::grey().Equals(Colour(0.5f, 0.5f, 0.5f)));
    // The engine's yellow is warm: (1, 0.92, 0.016), exactly the bytes (255, 235, 4).
    EXPECT_TRUE(Colour32(Colour::yellow()) == Colour32(255, 235, 4, 255));
    EXPECT_NEAR(Colour::yellow().g, 0.92f, 0.002f);
    EXPECT_NEAR(Colour::yellow().b, 0.016f, 0.001f);
}

TEST(Colour, ArithmeticAndLerp) {
    const Colour a(0.2f, 0.4f, 0.6f, 1.0f);
    EXPECT_TRUE((a * Colour(0.5f, 0.5f, 0.5f, 0.5f)).Equals(Colour(0.1f, 0.2f, 0.3f, 0.5f)));
    EXPECT_TRUE((a * 2.0f) == Colour(0.4f, 0.8f, 1.2f, 2.0f)); // not clamped
    EXPECT_TRUE(Colour::Lerp(Colour::black(), Colour::white(), 0.25f) == Colour(0.25f, 0.25f, 0.25f, 1.0f));
    // The factor is limited to 1 here, whereas LerpUnclamped carries on past the end to 2.
    EXPECT_TRUE(Colour::Lerp(Colour::clear(), Colour::white(), 2.0f).Equals(Colour::white()));
    EXPECT_TRUE(Colour::LerpUnclamped(Colour::clear(), Colour::white(), 2.0f).Equals(Colour(2.0f, 2.0f, 2.0f, 2.0f)));
    EXPECT_TRUE(Colour(1.0f, 1.0f, 1.0f, 1.0f) == Colour(1.0f, 1.0f, 1.0f, 1.000001f));
    EXPECT_FALSE(Colour(1.0f, 1.0f, 1.0f, 1.0f) == Colour(1.0f, 1.0f, 1.0f, 0.999f));
    Colour c = Colour::red();
    // Indexes 0 to 3 stand for r, g, b and a, and writing through them changes the field itself.
    c[3] = 0.5f;
    EXPECT_EQ(c.a, 0.5f);
    EXPECT_THROW((void)c[4], Engine::IndexOutOfRangeException);
}

TEST(Colour32, ConversionClampsAndRoundsToNearestByte) {
    struct Row {
        float component;
        int expected;
    };
    // Values outside the range stop at 0 or 255, and NaN becomes 0, which a bare cast to an
    // integer would not guarantee.
    const Row rows[] = {
        {0.0f, 0},      {1.0f, 255},   {0.25f, 64}, // 63.75
        {0.5f, 128},                               // 127.5 rounds to the even 128
        {1.5f, 255},    {-0.5f, 0},    {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(::testing::Message() << "component " << row.component);
        // The value goes into both red and alpha, so an alpha treated differently would show.
        const Colour32 c = Colour(row.component, 0.0f, 0.0f, row.component);
        EXPECT_EQ(c.r, row.expected);
        EXPECT_EQ(c.a, row.expected);
    }
    const Colour back = Colour32(255, 0, 51, 128);
    // The way back divides by 255, so 51 gives 0.2, and 128 gives slightly more than one half.
    EXPECT_TRUE(back.Equals(Colour(1.0f, 0.0f, 0.2f, 128.0f / 255.0f)));
}

TEST(Colour32, LerpTruncatesEachByte) {
    const Colour32 a(0, 10, 200, 255);
    const Colour32 b(255, 20, 100, 0);
    // Halfway from 0 to 255 is 127.5, which is cut to 127 where the conversion above would give
    // 128. Falling channels work the same way: 200 to 100 gives 150.
    EXPECT_TRUE(Colour32::Lerp(a, b, 0.5f) == Colour32(127, 15, 150, 127));
    EXPECT_TRUE(Colour32::Lerp(a, b, 3.0f) == b);
    EXPECT_TRUE(Colour32::Lerp(a, b, -1.0f) == a);
}

TEST(Colour, ToString) {
    // The exact tie 0.125 is written as 0.13, so text rounds halves away from zero.
    EXPECT_EQ(Colour(1.0f, 0.5f, 0.25f, 0.125f).ToString(), "RGBA(1.00, 0.50, 0.25, 0.13)");
    EXPECT_EQ(Colour::red().ToString("F1"), "RGBA(1.0, 0.0, 0.0, 1.0)");
    EXPECT_EQ(Colour32(255, 0, 7, 128).ToString(), "RGBA(255, 0, 7, 128)");
}

} // namespace
