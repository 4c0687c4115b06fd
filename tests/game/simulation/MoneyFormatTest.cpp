// The game's short money form: whole amounts below 10000 in full, larger ones cut (never carried) to
// three digits with the suffix of their thousands group, "??" past the table; the director's labels
// and the menus write it through the one formatter. The whole-number text has a double's 15
// significant digits, so only differences in the first 15 digits show.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "game/simulation/CS_Gamemanager.h"
#include "game/simulation/MoneyFormat.h"

namespace {

using Game::MoneyShortValue;
using Game::MoneySuffixes;

/// The correctly rounded double nearest 10^exponent.
double PowerOfTen(int exponent) { return std::stod("1e" + std::to_string(exponent)); }

TEST(MoneyFormat, WritesTheNamedAmounts) {
    struct Row {
        double value;
        const char* text;
    };
    const Row rows[] = {
        {0, "0"},           {0.4, "0"},          {0.5, "1"},           {7, "7"},            {9999, "9999"},
        {9999.4, "9999"},   {9999.6, "10.0K"},   {10000, "10.0K"},     {12345, "12.3K"},    {12399, "12.3K"},
        {99999, "99.9K"},   {100000, "100K"},    {123456, "123K"},     {999999, "999K"},    {1000000, "1.00M"},
        {1234567, "1.23M"}, {1999999, "1.99M"},  {123e9, "123B"},      {1e12, "1.00T"},     {1.234e12, "1.23T"},
        {1e15, "1.00AA"},   {2147483647, "2.14B"}, {-12345, "-12.3K"}, {-0.4, "0"},        {-9999, "-9999"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.value);
        EXPECT_EQ(MoneyShortValue(row.value), row.text);
    }
}

TEST(MoneyFormat, EverySuffixStartsAtItsPowerOfAThousandWithoutCarryingBelowIt) {
    // 10^3 itself has 4 digits and is written in full: "K" begins at 10^4.
    EXPECT_EQ(MoneyShortValue(1000), "1000");
    for (int group = 2; group <= static_cast<int>(MoneySuffixes.size()); ++group) {
        const double start = PowerOfTen(3 * group);
        const std::string suffix(MoneySuffixes[static_cast<std::size_t>(group - 1)]);
        const std::string below(MoneySuffixes[static_cast<std::size_t>(group - 2)]);
        SCOPED_TRACE(suffix);
        EXPECT_EQ(MoneyShortValue(start), "1.00" + suffix);
        EXPECT_EQ(MoneyShortValue(PowerOfTen(3 * group + 1)), "10.0" + suffix);
        EXPECT_EQ(MoneyShortValue(PowerOfTen(3 * group + 2)), "100" + suffix);
        // 0.9995 of the group's start: the cut keeps 999 of the group below, where rounding would carry.
        EXPECT_EQ(MoneyShortValue(std::stod("9.995e" + std::to_string(3 * group - 1))), "999" + below);
    }
    EXPECT_EQ(MoneySuffixes.front(), "K");
    EXPECT_EQ(MoneySuffixes.back(), "RR");
}

TEST(MoneyFormat, AmountsPastTheTableAndTheLargestASaveHoldsShowTheOverflowMark) {
    EXPECT_EQ(MoneyShortValue(9.995e68), "999RR");
    struct Row {
        const char* name;
        double value;
        const char* text;
    };
    const Row rows[] = {
        {"10^69", PowerOfTen(69), "??"},
        {"10^100", PowerOfTen(100), "??"},
        {"largest double", std::numeric_limits<double>::max(), "??"},
        {"minus largest double", -std::numeric_limits<double>::max(), "-??"},
        {"infinity", std::numeric_limits<double>::infinity(), "??"},
        {"not a number", std::numeric_limits<double>::quiet_NaN(), "??"},
        {"largest 64-bit integer", static_cast<double>(std::numeric_limits<std::int64_t>::max()), "9.22BB"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(MoneyShortValue(row.value), row.text);
    }
}

TEST(MoneyFormat, TheDirectorsLabelsAndTheMenusShareTheFormAndItsTable) {
    EXPECT_EQ(Game::MoneyText(1234567), "$1.23M");
    EXPECT_EQ(Game::MoneyText(0), "$0");
    for (const double value : {0.0, 9999.6, 123456.0, 1e15, PowerOfTen(69)}) EXPECT_EQ(Game::CS_Gamemanager::ShortValue(value), MoneyShortValue(value));
    ASSERT_EQ(Game::CS_Gamemanager::StringSuffixes.size(), MoneySuffixes.size());
    for (std::size_t i = 0; i < MoneySuffixes.size(); ++i) EXPECT_EQ(Game::CS_Gamemanager::StringSuffixes[i], MoneySuffixes[i]);
}

} // namespace
