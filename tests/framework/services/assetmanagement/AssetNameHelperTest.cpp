/*
 * Checks how AssetNameHelper matches and rewrites asset names made of parts joined by underscores.
 * Two of the tests are tables that make one static call per row and compare the result, so a new
 * case needs only a new row. The test between them covers the forms that take a list of rules or
 * no rule, and the exception for an empty component list. The rows include odd inputs, such as a
 * repeated component or an empty part, so a rewrite of the helper has to keep those results too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "framework/services/assetmanagement/AssetNameHelper.h"
#include "support/ExpectThrow.h"

namespace {

using Kestrune::AssetNameHelper;
using Rule = AssetNameHelper::CompareRule;
using Components = std::vector<std::string>;

struct Row {
    const char* name;
    Rule rule;
    Components components;
    bool expected;
};

TEST(AssetNameHelper, CompareRuleTable) {
    // MustMatchOrder is stricter than a plain search for the components in order. A single
    // component fails even when the name equals it, and {"b", "c"} fails on "b_c_b". AnyOrder
    // wants a part of the name for each component, so "button" asked for twice fails on
    // "ui_button". The last row casts 17 to the rule type and expects plain false, not an
    // exception.
    const std::vector<Row> rows = {
        {"Ui_Button_Red", Rule::AnyOrder, {"button", "red"}, true},
        {"Ui_Button_Red", Rule::AnyOrder, {"RED", "ui"}, true},
        {"Ui_Button_Red", Rule::AnyOrder, {"button", "blue"}, false},
        {"ui_button", Rule::AnyOrder, {"button", "button"}, false},
        {"ui__red", Rule::AnyOrder, {""}, true},
        {"ui_button_red", Rule::MustMatchOrder, {"button"}, false},
        {"button", Rule::MustMatchOrder, {"button"}, false},
        {"ui_button_red", Rule::MustMatchOrder, {"button", "red"}, true},
        {"ui_button_red_x", Rule::MustMatchOrder, {"button", "red"}, true},
        {"ui_button_red", Rule::MustMatchOrder, {"red", "button"}, false},
        {"b_c_b", Rule::MustMatchOrder, {"b", "c"}, false},
        {"b_c", Rule::MustMatchOrder, {"b", "c", "d"}, false},
        {"ui_button_red", Rule::MustMatchOrderFromStart, {"ui", "button"}, true},
        {"button_ui", Rule::MustMatchOrderFromStart, {"ui", "button"}, false},
        {"ui", Rule::MustMatchOrderFromStart, {"ui", "button"}, false},
        {"ui_button_red", Rule::MustNotMatchOrderFromStart, {"ui", "button"}, false},
        {"button_ui", Rule::MustNotMatchOrderFromStart, {"ui", "button"}, true},
        {"ui_button_red", Rule::EndsWith, {"button", "red"}, true},
        {"ui_blue_red", Rule::EndsWith, {"button", "red"}, false},
        {"red", Rule::EndsWith, {"button", "red"}, false},
        {"ui_button_red", Rule::MustNotEndWith, {"button", "red"}, false},
        {"ui_blue_red", Rule::MustNotEndWith, {"button", "red"}, true},
        {"ui_button_red", static_cast<Rule>(17), {"ui"}, false},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(AssetNameHelper::CompareAssetName(row.name, row.rule, row.components), row.expected)
            << row.name << " rule " << static_cast<int>(row.rule);
    }
}

TEST(AssetNameHelper, CompareInfosAllMustHoldAndComponentsAreRequired) {
    using Info = AssetNameHelper::CompareInfo;
    // An empty list of rules holds for the name, whereas an empty list of components throws, as
    // the end of this test shows.
    EXPECT_TRUE(AssetNameHelper::CompareAssetName("ui_button_red", std::vector<Info>{}));
    EXPECT_TRUE(AssetNameHelper::CompareAssetName(
        "ui_button_red", std::vector<Info>{Info(Rule::MustMatchOrderFromStart, {"ui"}), Info(Rule::EndsWith, {"red"})}));
    // The first failing rule stops the test: the empty components of the second are never looked at.
    EXPECT_FALSE(AssetNameHelper::CompareAssetName("ui_button_red",
                                                   std::vector<Info>{Info(Rule::EndsWith, {"blue"}), Info(Rule::AnyOrder, {})}));
    // The form without a rule also ignores case and accepts a name with parts that were not asked
    // for, here "Ui".
    EXPECT_TRUE(AssetNameHelper::CompareAssetName("Ui_Button_Red", Components{"button", "red"}));
    TestSupport::ExpectThrows<Engine::ArgumentException>([] { AssetNameHelper::CompareAssetName("ui", Rule::AnyOrder, {}); },
                                                         "There must be at least one name component");
}

TEST(AssetNameHelper, SubstituteTable) {
    struct Substitution {
        const char* name;
        const char* from;
        const char* to;
        const char* expected;
    };
    // Whole parts are replaced from left to right without overlap: in "a_a_a" the first "a_a"
    // becomes "b" and uses up two parts, so the single "a" left over stays and the result is
    // "b_a". The search ignores case, but untouched parts keep theirs. An empty `from` matches the
    // empty part between two underscores.
    const std::vector<Substitution> rows = {
        {"Icon_Small_Red", "small", "large", "Icon_large_Red"},
        {"Icon_Small_Red", "SMALL_red", "big", "Icon_big"},
        {"a_b_a_b_a", "a_b", "x", "x_x_a"},
        {"a_a_a", "a_a", "b", "b_a"},
        {"Icon_Red", "blue", "green", "Icon_Red"},
        {"Icon__Red", "", "gap", "Icon_gap_Red"},
        {"small", "small_red", "x", "small"},
    };
    for (const Substitution& row : rows)
        EXPECT_EQ(AssetNameHelper::SubstituteAssetName(row.name, row.from, row.to), row.expected) << row.name << " / " << row.from;
}

} // namespace
