/*
 * Rounds an amount to whole digits as text first, then takes the leading digits, point and suffix
 * from that text's length, so rounding can move an amount into the next form.
 */
#include "game/simulation/MoneyFormat.h"

#include <cmath>
#include <cstddef>

#include "engine/lang/Text.h"

namespace Game {

std::string MoneyShortValue(double value) {
    if (!std::isfinite(value)) return std::string(MoneyBeyondTable);
    if (value < 0.0) {
        // Only whole-number rounding may leave nothing to sign: -0.4 shows as "0".
        const std::string size = MoneyShortValue(-value);
        return size == "0" ? size : "-" + size;
    }
    const std::string s = Engine::Text::Format(value, "0");
    if (s.size() < 5) return s;
    const std::size_t n = s.size();
    // 12345678 has 8 digits, so the group is 2 and the point follows the second digit: "12.3M".
    const std::size_t group = (n - 1) / 3;
    if (group > MoneySuffixes.size()) return std::string(MoneyBeyondTable);
    std::string text = s.substr(0, 3);
    if (n % 3 == 1) text.insert(1, ".");
    else if (n % 3 == 2) text.insert(2, ".");
    return text.append(MoneySuffixes[group - 1]);
}

std::string MoneyText(double value) { return "$" + MoneyShortValue(value); }

} // namespace Game
