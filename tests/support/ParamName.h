#pragma once
// Names of parameterised test rows that carry a readable name ("start of 2024"), so each row shows
// as .../StartOf2024 rather than as its index:
//
//     INSTANTIATE_TEST_SUITE_P(Table, EpochTruncation, ::testing::Values(...), TestSupport::RowName{});

#include <cctype>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

namespace TestSupport {

/// The words of `text` capitalised and joined; characters other than letters and digits separate words.
inline std::string TestNameOf(std::string_view text) {
    std::string name;
    bool wordStart = true;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (!std::isalnum(byte)) {
            wordStart = true;
            continue;
        }
        name += wordStart ? static_cast<char>(std::toupper(byte)) : c;
        wordStart = false;
    }
    return name;
}

/// Name generator for rows with a `name` member.
struct RowName {
    template <typename TRow>
    std::string operator()(const ::testing::TestParamInfo<TRow>& info) const {
        return TestNameOf(info.param.name);
    }
};

} // namespace TestSupport
