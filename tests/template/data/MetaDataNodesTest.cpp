// The template's meta data: segment requirements, the nodes' display names, the changelog version,
// and which nodes each meta data asset takes.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/DataObject.h"
#include "engine/object/SceneObject.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"
#include "template/idle/data/MetaDataStorageChangelog.h"
#include "template/idle/data/MetaDataStorageChangelogAsset.h"
#include "template/idle/data/MetaDataStorageGame.h"
#include "template/idle/data/MetaDataStorageGameAsset.h"
#include "template/idle/data/MetaDataStorageNodeChangelog.h"
#include "template/idle/data/MetaDataStorageNodeGame.h"
#include "template/idle/data/MetaDataStorageNodeTemplate.h"
#include "template/idle/data/MetaDataStorageTemplate.h"
#include "template/idle/data/MetaDataStorageTemplateAsset.h"
#include "template/idle/data/MetaDataStorageTemplateSegment.h"
#include "template/idle/data/MetaDataStorageTemplateSegmentTier.h"

namespace {

using Template::MetaDataStorageTemplateSegment;
using Counts = std::map<std::int32_t, std::int32_t>;

// Checks the meta data rules mostly through tables: a row holds the input and the expected answer,
// and a loop builds a new node from it and asks for the result. Segment rows pair what a segment
// demands with what a player has done. Node names and versions are worked out from the node's
// fields, so setting those fields is all the preparation needed. The storage table matches asset,
// storage and node types, which are compared by address.
struct SegmentRow {
    const char* name;
    // The segment.
    const char* tier;
    // When true, the segment takes players on day 1 and no later. When false, the day plays no
    // part.
    bool day1;
    // The first three are minimum advert counts over growing windows and the last is a maximum age
    // in seconds. Zero switches a demand off.
    std::int32_t oneDay, threeDays, sevenDays, timeSinceAdvert;
    // The player.
    const char* playerTier;
    int day;
    // Maps days ago to adverts seen, with 0 for the last 24 hours. A day without adverts may be
    // left out.
    Counts adverts;
    double secondsSinceAdvert;
    bool matches;
};

TEST(MetaDataStorageTemplateSegment, CheckRequirements) {
    // Windows add up whole days: three days covers keys 0 to 2 and seven days keys 0 to 6. With
    // {1: 1, 3: 1} the three-day sum is 1, short of the 2 demanded. Two counts of 2147483647 make
    // 4294967294, which in 32 bits would wrap to -2 and miss the demand of 5, so the sum needs a
    // wider type. The time limit is inclusive: 3600 passes and 3601 fails. An empty segment tier
    // is not a wildcard, since it rejects "us".
    const SegmentRow rows[] = {
        {"TierMatches", "us", false, 0, 0, 0, 0, "us", 5, {}, 1e9, true},
        {"TierIsCaseSensitive", "us", false, 0, 0, 0, 0, "US", 5, {}, 1e9, false},
        {"EmptyTierMatchesOnlyEmpty", "", false, 0, 0, 0, 0, "", 5, {}, 1e9, true},
        {"OtherTier", "", false, 0, 0, 0, 0, "us", 5, {}, 1e9, false},
        {"Day1OnDay1", "us", true, 0, 0, 0, 0, "us", 1, {}, 1e9, true},
        {"Day1NeverFromDay2", "us", true, 0, 0, 0, 0, "us", 2, {}, 1e9, false},
        {"Day1LaterStill", "us", true, 0, 0, 0, 0, "us", 30, {}, 1e9, false},
        {"OneDayCountsTheLast24Hours", "us", false, 2, 0, 0, 0, "us", 3, {{0, 2}, {1, 5}}, 1e9, true},
        {"OneDayIgnoresYesterday", "us", false, 2, 0, 0, 0, "us", 3, {{0, 1}, {1, 5}}, 1e9, false},
        {"ThreeDaysYesterdayAndTwoDaysAgo", "us", false, 0, 2, 0, 0, "us", 9, {{1, 1}, {2, 1}}, 1e9, true},
        {"ThreeDaysNotThreeDaysAgo", "us", false, 0, 2, 0, 0, "us", 9, {{1, 1}, {3, 1}}, 1e9, false},
        {"SevenDaysUpToSixDaysAgo", "us", false, 0, 0, 3, 0, "us", 9, {{0, 1}, {4, 1}, {6, 1}}, 1e9, true},
        {"SevenDaysNotASeventhDayAgo", "us", false, 0, 0, 3, 0, "us", 9, {{0, 1}, {4, 1}, {7, 1}}, 1e9, false},
        {"CountsDoNotOverflow", "us", false, 0, 0, 5, 0, "us", 9, {{0, 2147483647}, {1, 2147483647}}, 1e9, true},
        {"WithinTheHour", "us", false, 0, 0, 0, 3600, "us", 4, {}, 3600, true},
        {"PastTheHour", "us", false, 0, 0, 0, 3600, "us", 4, {}, 3601, false},
        {"NoTimeLimit", "us", false, 0, 0, 0, 0, "us", 4, {}, 1e12, true},
        {"NegativeTimeLimitAlwaysHolds", "us", false, 0, 0, 0, -5, "us", 4, {}, 1e12, true},
        {"TimeThatIsNotANumberFails", "us", false, 0, 0, 0, 3600, "us", 4, {}, std::numeric_limits<double>::quiet_NaN(), false},
    };
    Engine::TestEngine engine;
    for (const SegmentRow& row : rows) {
        SCOPED_TRACE(row.name);
        const Engine::Ref<MetaDataStorageTemplateSegment> segment = Engine::DataObject::CreateInstance<MetaDataStorageTemplateSegment>();
        segment->tier = row.tier;
        segment->day1 = row.day1;
        segment->oneDayAdverts = row.oneDay;
        segment->threeDayAdverts = row.threeDays;
        segment->sevenDayAdverts = row.sevenDays;
        segment->timeSinceAdvert = row.timeSinceAdvert;
        // Demands are combined, so one that fails is enough to reject the player. Most rows
        // therefore switch on a single demand, to show which one decides.
        EXPECT_EQ(segment->CheckRequirements(row.playerTier, row.day, row.adverts, row.secondsSinceAdvert), row.matches);
    }
}

TEST(TemplateMetaDataNodes, DisplayNames) {
    Engine::TestEngine engine;
    const auto segment = Engine::DataObject::CreateInstance<MetaDataStorageTemplateSegment>();
    segment->id = "uspaying";
    EXPECT_EQ(segment->GetDisplayName(0, {}), "uspaying");
    const auto tier = Engine::DataObject::CreateInstance<Template::MetaDataStorageTemplateSegmentTier>();
    tier->region = "GB";
    tier->tier = "tier1";
    // The index passed in, 3, leaves no trace in the name. It comes from the region and tier
    // alone.
    EXPECT_EQ(tier->GetDisplayName(3, {}), "GB (tier1)");

    struct Row {
        const char* changes;
        const char* shown;
    };
    // Up to 23 characters are shown whole. From 24 on, the text is cut to 20 and "..." is added,
    // which makes 23 again. In the last row 19 digits, a pair counting two and four letters make
    // 25. A cut at 20 would fall inside the pair, so it moves back to 19.
    const Row rows[] = {
        {"", "1.2"},
        {"Short", "1.2 [Short]"},
        {"23 characters exactly!!", "1.2 [23 characters exactly!!]"},
        {"24 characters exactly!!!", "1.2 [24 characters exactl...]"},
        // Counted in characters, not bytes: 24 accented letters, cut after 20 of them.
        {"éééééééééééééééééééééééé", "1.2 [éééééééééééééééééééé...]"},
        {"ééééééééééééééééééééééé", "1.2 [ééééééééééééééééééééééé]"},
        // A character outside the basic plane counts two, as the editor's strings count it, and is not cut in two.
        {"1234567890123456789\xF0\x9F\x9B\xAB" "abcd", "1.2 [1234567890123456789...]"},
    };
    for (const Row& row : rows) {
        const auto entry = Engine::DataObject::CreateInstance<Template::MetaDataStorageNodeChangelog>();
        entry->version = "1.2";
        entry->changes = row.changes;
        EXPECT_EQ(entry->GetDisplayName(0, {}), row.shown);
    }
}

TEST(MetaDataStorageNodeChangelog, VersionIsTheParsedVersionText) {
    Engine::TestEngine engine;
    const auto entry = Engine::DataObject::CreateInstance<Template::MetaDataStorageNodeChangelog>();
    entry->version = "1.10.2";
    entry->changes = "Buses";
    EXPECT_EQ(entry->Version(), Kestrune::VersionNumber("1.10.2"));
    // Parts compare as numbers, so 10 is above 9. Compared as text, "1.10.2" would sort below
    // "1.9".
    EXPECT_GT(entry->Version(), Kestrune::VersionNumber("1.9"));
    EXPECT_EQ(entry->Changes(), "Buses");
    // Assigning a bad text raises nothing. The text is parsed when Version() is called, so the
    // error appears there, and the earlier good result is not reused.
    entry->version = "1..2";
    TestSupport::ExpectThrows<Engine::ArgumentException>([&] { static_cast<void>(entry->Version()); },
                                                         "Value: 1..2: is not a valid version number", "stringValue");
}

TEST(TemplateMetaDataStorages, EachAssetTakesItsOwnNodes) {
    Engine::TestEngine engine;
    struct Row {
        Engine::Ref<Kestrune::DataStorageAsset> asset;
        Engine::Ref<Kestrune::DataStorage> storage;
        // Held by reference because the checks below compare addresses. A copied type object would
        // never match.
        const Engine::Type& assetType;
        const Engine::Type& nodeType;
        std::vector<std::string> prefixes;
    };
    const auto holder = Engine::SceneObject::Create("Storages");
    // The three storages can share one holder because they are different component types. A new
    // storage kind needs a row with its asset, storage, node type and prefixes.
    const Row rows[] = {
        {Engine::DataObject::CreateInstance<Template::MetaDataStorageTemplateAsset>(), holder->AddComponent<Template::MetaDataStorageTemplate>(),
         Engine::TypeOf<Template::MetaDataStorageTemplateAsset>(), Engine::TypeOf<Template::MetaDataStorageNodeTemplate>(),
         {"DataStorage", "MetaDataStorageTemplate"}},
        {Engine::DataObject::CreateInstance<Template::MetaDataStorageGameAsset>(), holder->AddComponent<Template::MetaDataStorageGame>(),
         Engine::TypeOf<Template::MetaDataStorageGameAsset>(), Engine::TypeOf<Template::MetaDataStorageNodeGame>(),
         {"DataStorage", "MetaDataStorageNodeGame"}},
        {Engine::DataObject::CreateInstance<Template::MetaDataStorageChangelogAsset>(), holder->AddComponent<Template::MetaDataStorageChangelog>(),
         Engine::TypeOf<Template::MetaDataStorageChangelogAsset>(), Engine::TypeOf<Template::MetaDataStorageNodeChangelog>(),
         {"DataStorage", "MetaDataStorageChangelog"}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.assetType.FullName());
        EXPECT_EQ(&row.storage->AssetType(), &row.assetType);
        EXPECT_EQ(&row.asset->BaseNodeType(), &row.nodeType);
        // Order counts in this comparison, with the common "DataStorage" first. The second prefix
        // follows no single pattern: the game asset uses its node's name and the other two their
        // storage's name.
        EXPECT_EQ(row.asset->NamePrefixList(), row.prefixes);
    }
}

} // namespace
