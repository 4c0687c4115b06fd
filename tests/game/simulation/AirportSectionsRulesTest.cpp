// The airport scene's rules for the sections and the reward speed-ups: each row breaks one thing in a
// copy of the committed scene and names the line the rules must answer.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <string>
#include <vector>

#include "content/AirportRules.h"
#include "game/simulation/AirportSceneEditing.h"
#include "support/TestEngine.h"

namespace {

using namespace AirportSceneTesting;

// Hides the Row of AirportSceneTesting inside this unnamed namespace: here a row holds one
// expected line, not a list.
struct Row {
    const char* name;
    std::function<void(Json&)> breakIt;
    // Written without the file name; the test puts kFile and ": " in front before it compares.
    std::string problem;
};

class AirportSectionsRules : public ::testing::TestWithParam<Row> {
protected:
    Engine::TestEngine engine;
};

TEST_P(AirportSectionsRules, NameWhatIsBrokenAndWhere) {
    Json scene = CommittedScene();
    GetParam().breakIt(scene);
    const std::vector<std::string> problems = Problems(scene);
    // The line must match in full, but further problems may stand beside it, so a break that
    // upsets several rules still passes.
    EXPECT_NE(std::find(problems.begin(), problems.end(), kFile + ": " + GetParam().problem), problems.end())
        << testing::PrintToString(problems);
}

/// Adds an offer button under the ad manager carrying only the named components.
void AddOfferButton(Json& scene, std::vector<std::string> components) {
    // The parent is stored by id, and 5900 is the id that the ad manager's list refers to below.
    Json button = {{"id", 5900}, {"name", "OfferButton"}, {"parent", Object(scene, "AdManager")["id"]}, {"components", Json::array()}};
    for (const std::string& component : components) button["components"].push_back({{"class", component}});
    scene["objects"].push_back(button);
    // The ad manager is looked up again after the push_back, which may have moved the objects and
    // left an earlier reference dangling. The assignment replaces the whole list, so the new
    // button is its only entry.
    Fields(Object(scene, "AdManager"), "Game.CS_AdManager")["randomAdvertImages"] = Json::array({{{"ref", 5900}}});
}

const Row kRows[] = {
    {"no ad manager", [](Json& s) { EraseComponent(Object(s, "AdManager"), "Game.CS_AdManager"); },
     "0 objects hold Game.CS_AdManager, the game needs exactly one"},
    {"two ad managers", [](Json& s) { Object(s, "Gate")["components"] = Json::array({{{"class", "Game.CS_AdManager"}}}); },
     "2 objects hold Game.CS_AdManager, the game needs exactly one"},
    {"a left section label without text",
     [](Json& s) {
         auto& objects = s["objects"];
         // A copy, not a reference: remove_if moves the objects about while the predicate still
         // compares against this id.
         const Json parent = Object(s, "LeftSectionUnlockText")["id"];
         // Drops each object directly under the label and keeps the label itself, so the rule
         // finds a label with no text.
         objects.erase(std::remove_if(objects.begin(), objects.end(), [&](const Json& o) { return o.contains("parent") && o["parent"] == parent; }),
                       objects.end());
     },
     "Airport/UICanvas/LeftSectionUnlockText: the section label CS_Gamemanager.LeftSectionUnlockText has no text"},
    {"a carousel stage without its upgrade particles", [](Json& s) { Fields(Object(s, "Stage1"), "Game.CS_CarouselUpgrade").erase("UpgradeVFX"); },
     "Airport/Carousel/Stage1: CS_CarouselUpgrade.UpgradeVFX is not set (the upgrade effect plays it)"},
    {"no pool manager", [](Json& s) { EraseComponent(Object(s, "PoolManager"), "Game.PoolManager"); },
     "no object holds Game.PoolManager, the coin labels are drawn from its pool"},
    {"an offer button without an image", [](Json& s) { AddOfferButton(s, {"Template.CS_ImageData"}); },
     "Airport/AdManager/OfferButton: the offer button has no image"},
    {"an offer button without pictures", [](Json& s) { AddOfferButton(s, {"Engine.UI.RectTransform", "Engine.UI.CanvasRenderer", "Engine.UI.Image"}); },
     "Airport/AdManager/OfferButton: the offer button has no picture table (CS_ImageData)"},
};

INSTANTIATE_TEST_SUITE_P(Broken, AirportSectionsRules, ::testing::ValuesIn(kRows), [](const auto& info) {
    // Test names may hold only letters, digits and underscores, so "no ad manager" becomes
    // "no_ad_manager". The cast keeps isalnum defined for negative char values.
    std::string name = info.param.name;
    std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
    return name;
});

} // namespace
