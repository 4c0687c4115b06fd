#pragma once
// The game's short money form, shared by the coin labels and the menus' price and balance texts:
// whole amounts below 10000 in full; larger ones as their first three digits, with a point after
// the first or second digit as the size requires, and the suffix of their thousands group. Digits
// past the third are cut, never carried (999999 is "999K", not "1.00M"), so a shown price is never
// above the real one.

#include <array>
#include <string>
#include <string_view>

namespace Game {

/// The suffixes of the thousands groups from the second on: "K" for 10^3 to "RR" for 10^66.
inline constexpr std::array<std::string_view, 22> MoneySuffixes = {"K",  "M",  "B",  "T",  "AA", "BB", "CC", "DD", "EE", "FF", "GG",
                                                                   "HH", "II", "JJ", "KK", "LL", "MM", "NN", "OO", "PP", "QQ", "RR"};

/// What an amount past the suffix table (10^69 and more, or not a finite number) shows.
inline constexpr std::string_view MoneyBeyondTable = "??";

/// The short form of an amount, without the "$" (see the top of this header). The amount is first
/// rounded to a whole number (9999.6 becomes 10000, "10.0K"); a negative amount is the form of its
/// size after a "-".
std::string MoneyShortValue(double value);

/// "$" followed by MoneyShortValue(value).
std::string MoneyText(double value);

} // namespace Game
