// The install referrer against the scripted plug-in stand-in: answers arrive as engine messages in
// a later frame; the preference store is a fresh file per test.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/lang/Exception.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/InstallReferrerPlugin.h"
#include "engine/prefs/PreferenceStore.h"
#include "engine/runtime/Application.h"
#include "framework/services/cryptography/AesGcmHelper.h"
#include "framework/services/plugins/InstallReferrer.h"
#include "support/ParamName.h"
#include "support/RecordingLogHandler.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"

namespace {

using Kestrune::AesGcmHelper;
using Kestrune::InstallReferrer;
using Engine::PluginAnswer;
using Result = InstallReferrer::Result;
using Map = std::map<std::string, std::string>;

// ---- Referrer parameters ----

struct ParameterRow {
    std::string name;
    std::string url;
    Map expected;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// ParameterRow; without it a failing row would be printed as raw bytes.
void PrintTo(const ParameterRow& row, std::ostream* out) { *out << row.name; }

class ReferrerParameters : public ::testing::TestWithParam<ParameterRow> {};

TEST_P(ReferrerParameters, AreSplitAtAmpersandsAndEqualsSigns) {
    Result result;
    result.DecodeReferrerUrl(GetParam().url);
    // The map must exist even when it holds nothing, as for the empty text; the assertion also
    // guards the dereference below.
    ASSERT_TRUE(result.ParameterMap);
    EXPECT_EQ(*result.ParameterMap, GetParam().expected);
}

// A piece counts when it splits at its equals signs into exactly two parts with a name in front:
// "a=b=c" gives three and "flag" one, so both are dropped, while "a=" gives "a" and an empty
// value. A dropped piece does not stop the rest, as "=x&b=1" still yields b. Escapes are read as
// bytes, so %C3%BC becomes the two UTF-8 bytes of one letter, and hex digits may be in either
// case.
INSTANTIATE_TEST_SUITE_P(
    Table, ReferrerParameters,
    ::testing::Values(ParameterRow{"TwoPieces", "utm_source=google&utm_medium=cpc", {{"utm_source", "google"}, {"utm_medium", "cpc"}}},
                      ParameterRow{"TwoEqualsSignsGiveNone", "a=b=c", {}}, ParameterRow{"EmptyNameGivesNone", "=x&b=1", {{"b", "1"}}},
                      ParameterRow{"NoEqualsSignGivesNone", "flag&b=1", {{"b", "1"}}}, ParameterRow{"EmptyValueCounts", "a=", {{"a", ""}}},
                      ParameterRow{"EscapedSpaceLeads", "a=%20x", {{"a", " x"}}}, ParameterRow{"PlusStaysPlus", "a=x+y", {{"a", "x+y"}}},
                      ParameterRow{"LaterNameWins", "a=1&a=2", {{"a", "2"}}},
                      ParameterRow{"UnicodeEscapes", "city=M%C3%BCnchen%2fOst", {{"city", "M\xc3\xbc" "nchen/Ost"}}},
                      ParameterRow{"BrokenEscapesStayAsTheyAre", "a=%&b=%2&c=%zz1&d=100%", {{"a", "%"}, {"b", "%2"}, {"c", "%zz1"}, {"d", "100%"}}},
                      ParameterRow{"EmptyText", "", {}}, ParameterRow{"OnlyAmpersands", "&&&", {}}),
    TestSupport::RowName{});

// ---- Campaign data ----

const std::string kKey = "00112233445566778899aabbccddeeff00112233445566778899aabbccddeeff";
// The two literals join into one JSON text. Each value differs from the others, so a field filled
// from the wrong name shows up in the test.
const std::string kCampaign =
    R"({"ad_id":"6001","ad_objective_name":"APP_INSTALLS","adgroup_id":"6002","adgroup_name":"Runway","campaign_id":"6003",)"
    R"("campaign_name":"Spring","campaign_group_id":"6004","campaign_group_name":"Travel","account_id":"6005"})";

/// The source data of a plain text sealed under kKey with a 96-bit nonce, as the service sends it.
std::shared_ptr<Result::FacebookData::SourceData> Seal(const std::string& plain) {
    // The nonce is fixed, so the same text seals to the same digits on every run and tests can
    // compare them.
    AesGcmHelper helper;
    helper.SetHexKey(kKey);
    helper.SetHexNonce("0102030405060708090a0b0c");
    helper.SetTextMessage(plain);
    helper.Encrypt();
    auto source = std::make_shared<Result::FacebookData::SourceData>();
    source->Nonce = helper.HexNonce();
    // The helper's message starts with the nonce, here 24 hex digits for 12 bytes. They are cut
    // off because the source data carries the nonce in a field of its own.
    source->Data = helper.HexMessage().substr(source->Nonce.size());
    return source;
}

TEST(FacebookData, DecryptsTheCampaignWithTheCallersKey) {
    Result::FacebookData data;
    data.Source = Seal(kCampaign);
    data.Decode(kKey);
    ASSERT_TRUE(data.Decoded);
    EXPECT_EQ(data.Decoded->AdId, "6001");
    EXPECT_EQ(data.Decoded->AdObjectiveName, "APP_INSTALLS");
    EXPECT_EQ(data.Decoded->AdGroupId, "6002");
    EXPECT_EQ(data.Decoded->AdGroupName, "Runway");
    EXPECT_EQ(data.Decoded->CampaignId, "6003");
    EXPECT_EQ(data.Decoded->CampaignName, "Spring");
    EXPECT_EQ(data.Decoded->CampaignGroupId, "6004");
    EXPECT_EQ(data.Decoded->CampaignGroupName, "Travel");
    EXPECT_EQ(data.Decoded->AccountId, "6005");
}

TEST(FacebookData, EveryFailureLeavesDecodedAsItWasAndLogsNoSecret) {
    Engine::TestEngine engine;
    TestSupport::RecordingLogHandler log;
    auto installed = log.Install();
    // An empty object that serves as a marker: shared pointers compare by address, so the checks
    // below notice even a replacement with equal content.
    const auto earlier = std::make_shared<Result::FacebookData::DecodedData>();
    struct Row {
        std::string name;
        std::string key;
        std::string data;
        std::string nonce;
    };
    const std::shared_ptr<Result::FacebookData::SourceData> good = Seal(kCampaign);
    std::string tampered = good->Data;
    // Changes the first digit to another valid one, '0' to '1' and anything else to '0'. Length
    // and hex form stay right, so it is the authentication of AES-GCM that must refuse the data.
    tampered[0] = tampered[0] == '0' ? '1' : '0';
    // Each row spoils one input and keeps the others good. The key of 63 letters and a "g" has the
    // full 64 characters, so its length cannot be what rejects it; "abcd" is two bytes, less than
    // an authentication tag.
    const Row rows[] = {{"EmptyKeySetting", "", good->Data, good->Nonce},
                        {"KeyOf32Digits", kKey.substr(0, 32), good->Data, good->Nonce},
                        {"KeyNotHex", std::string(63, 'a') + "g", good->Data, good->Nonce},
                        {"DataNotHex", kKey, good->Data + "x", good->Nonce},
                        {"NonceOddLength", kKey, good->Data, good->Nonce + "0"},
                        {"DataShorterThanTag", kKey, "abcd", good->Nonce},
                        {"Tampered", kKey, tampered, good->Nonce},
                        {"WrongKey", std::string(64, 'f'), good->Data, good->Nonce}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Result::FacebookData data;
        data.Source = std::make_shared<Result::FacebookData::SourceData>();
        data.Source->Data = row.data;
        data.Source->Nonce = row.nonce;
        data.Decoded = earlier;
        data.Decode(row.key);
        EXPECT_EQ(data.Decoded, earlier);
    }
    // Without a Source, Decode must return without touching the null pointer.
    Result::FacebookData missing;
    missing.Decode(kKey);
    EXPECT_FALSE(missing.Decoded);

    // Here decryption succeeds and the parsing fails. Unlike in the rows above, the earlier data
    // is then replaced, by null.
    Result::FacebookData notJson;
    notJson.Source = Seal("secret-campaign-words");
    notJson.Decoded = earlier;
    notJson.Decode(kKey);
    EXPECT_FALSE(notJson.Decoded) << "plain text that is not the data's JSON gives no data";
    // Looks through the lines logged by all the cases above. Searching for the first 16 digits of
    // the key also finds a key that was logged in shortened form.
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find(kKey.substr(0, 16)), std::string::npos) << line;
        EXPECT_EQ(line.find("secret-campaign"), std::string::npos) << line;
    }
}

// ---- The component with the plug-in ----

class InstallReferrerTest : public ::testing::Test {
protected:
    // The plug-in's script and the preference store are shared by the whole process, so both are
    // set anew here; a stored answer from another test would keep the plug-in from being asked.
    void SetUp() override {
        Engine::InstallReferrerPlugin::ResetToDefaults();
        Engine::PreferenceStore::Instance().Open(folder_.Path());
    }
    void TearDown() override { Engine::InstallReferrerPlugin::ResetToDefaults(); }

    /// Activates a referrer whose callback records what it is given; steps `frames` frames.
    void Start(int frames = 3) {
        // The callback holds the fixture's address, so it must not run after the test has ended.
        // Null results are recorded like others.
        InstallReferrer::Activate([this](std::shared_ptr<Result> result) { results.push_back(std::move(result)); });
        for (int i = 0; i < frames; ++i) Engine::Application::Step(0.02);
    }
    static std::string Stored() { return Engine::PreferenceStore::Instance().GetString(InstallReferrer::ResultKey); }
    static bool IsStored() { return Engine::PreferenceStore::Instance().HasKey(InstallReferrer::ResultKey); }

    // Members are built before SetUp runs, so the folder's path is ready there. They are destroyed
    // in reverse order, which ends the engine before the folder goes.
    TestSupport::TemporaryFolder folder_;
    Engine::TestEngine engine_;
    TestSupport::RecordingLogHandler log_;
    // An empty list means the callback was not called; a list with one null means it was called
    // without a result. The tests rely on this difference.
    std::vector<std::shared_ptr<Result>> results;
};

TEST_F(InstallReferrerTest, TheFirstStartAsksThePluginAndStoresDecodesAndDeliversTheAnswer) {
    auto installed = log_.Install();
    // Activates by hand instead of through Start, because the checks must fall between the first
    // frame and the second.
    InstallReferrer::Activate([this](std::shared_ptr<Result> result) { results.push_back(std::move(result)); });
    Engine::Application::Step(0.02);
    EXPECT_EQ(Engine::InstallReferrerPlugin::ActivateCount(), 1) << "asked on the first frame";
    EXPECT_TRUE(results.empty()) << "the answer comes in a later frame";
    Engine::Application::Step(0.02);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0]);
    EXPECT_EQ(results[0]->ReferrerUrl, "utm_source=google-play&utm_medium=organic");
    EXPECT_EQ(results[0]->AppInstallTime, 1767225600);
    ASSERT_TRUE(results[0]->ParameterMap);
    EXPECT_EQ(*results[0]->ParameterMap, (Map{{"utm_source", "google-play"}, {"utm_medium", "organic"}}));
    EXPECT_FALSE(results[0]->Facebook);
    // The stored text equals the plug-in's answer to the letter, so it is kept as received and not
    // written out again from the parsed result.
    EXPECT_EQ(Stored(), Engine::InstallReferrerPlugin::DefaultAnswer());
    EXPECT_TRUE(log_.Texts().empty());
}

TEST_F(InstallReferrerTest, ALaterStartReplaysTheStoredAnswerUndecodedWithoutThePlugin) {
    Start();
    ASSERT_EQ(results.size(), 1u);
    // Stands for the app's restart: the engine starts over while the preference store and the
    // plug-in's count live on. The count of 1 below is therefore still that of the first start.
    Engine::Application::Reset();
    results.clear();
    Start();
    EXPECT_EQ(Engine::InstallReferrerPlugin::ActivateCount(), 1) << "never asked again";
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0]);
    EXPECT_EQ(results[0]->ReferrerUrl, "utm_source=google-play&utm_medium=organic");
    EXPECT_EQ(results[0]->AppInstallTime, 1767225600);
    EXPECT_FALSE(results[0]->ParameterMap) << "a replayed answer is not decoded";
    EXPECT_FALSE(results[0]->Facebook);
}

TEST_F(InstallReferrerTest, AnAnswerThatDoesNotParseIsNotStoredAndAskedForAgain) {
    auto installed = log_.Install();
    // The setup succeeds, but the JSON breaks off after the colon. The callback is still called
    // once, with null, so that the caller is not left waiting.
    Engine::InstallReferrerPlugin::SetAnswers({PluginAnswer{"OnSetup", "0"}, PluginAnswer{"OnGet", "{\"referrerUrl\": "}});
    Start();
    ASSERT_EQ(results.size(), 1u);
    EXPECT_FALSE(results[0]) << "no result";
    EXPECT_FALSE(IsStored());
    EXPECT_FALSE(log_.Texts(Engine::LogType::Warning).empty());

    Engine::Application::Reset();
    results.clear();
    // This script has no OnSetup message, which shows that an answer is delivered without one.
    // Setting a script keeps the count, so the second request brings it to 2.
    Engine::InstallReferrerPlugin::SetAnswers({PluginAnswer{"OnGet", R"({"referrerUrl":"a=1"})"}});
    Start();
    EXPECT_EQ(Engine::InstallReferrerPlugin::ActivateCount(), 2);
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0]);
    EXPECT_EQ(*results[0]->ParameterMap, (Map{{"a", "1"}}));
    EXPECT_TRUE(IsStored());
}

TEST_F(InstallReferrerTest, AStoredTextThatDoesNotParseIsDeletedAndThePluginAsked) {
    auto installed = log_.Install();
    // Three ways to fail: text that is not JSON, JSON that is an array and not an object, and an
    // object whose click time is a string instead of a number.
    for (const std::string stored : {"not json", "[1,2]", "{\"referrerClickTime\": \"soon\"}"}) {
        SCOPED_TRACE(stored);
        Engine::Application::Reset();
        results.clear();
        Engine::InstallReferrerPlugin::ResetToDefaults();
        // Must come before Start, which looks for a stored answer first, and after the engine's
        // reset, so that no earlier component is still at work.
        Engine::PreferenceStore::Instance().SetString(InstallReferrer::ResultKey, stored);
        Start();
        EXPECT_EQ(Engine::InstallReferrerPlugin::ActivateCount(), 1);
        ASSERT_EQ(results.size(), 1u);
        ASSERT_TRUE(results[0]) << "the fresh answer, never the broken text";
        EXPECT_EQ(Stored(), Engine::InstallReferrerPlugin::DefaultAnswer());
    }
}

// The code decides just whether the callback is kept, since the script sends the answer after it
// in any case. A number other than 0 drops the callback.
TEST_F(InstallReferrerTest, SetupCodesOtherThanOkClearTheCallback) {
    struct Row {
        std::string code;
        bool delivered;
    };
    // Blanks around a number do not matter, so " 2 " acts like "2". Text that gives no number
    // leaves the callback in place: "x", the empty text, and twenty nines, which exceed even a
    // 64-bit integer.
    for (const Row& row : {Row{"0", true}, Row{"2", false}, Row{"1", false}, Row{" 2 ", false}, Row{"-3", false}, Row{"x", true},
                           Row{"", true}, Row{"99999999999999999999", true}}) {
        SCOPED_TRACE("code '" + row.code + "'");
        Engine::Application::Reset();
        // Each row stores its answer. Without this the row for "2" would replay the one stored by
        // the row for "0" and deliver a result where none is expected.
        Engine::PreferenceStore::Instance().DeleteKey(InstallReferrer::ResultKey);
        results.clear();
        Engine::InstallReferrerPlugin::SetAnswers({PluginAnswer{"OnSetup", row.code}, PluginAnswer{"OnGet", R"({"referrerUrl":"a=1"})"}});
        Start();
        EXPECT_EQ(results.size(), row.delivered ? 1u : 0u);
        EXPECT_TRUE(IsStored()) << "the answer is stored either way";
    }
}

TEST_F(InstallReferrerTest, DisconnectAndErrorClearTheCallbackAndSilenceWaitsForEver) {
    for (const char* method : {"OnDisconnect", "OnError"}) {
        SCOPED_TRACE(method);
        Engine::Application::Reset();
        Engine::PreferenceStore::Instance().DeleteKey(InstallReferrer::ResultKey);
        results.clear();
        // The good answer after the message is there on purpose: it shows that the callback is
        // really gone, and not just that nothing arrived.
        Engine::InstallReferrerPlugin::SetAnswers({PluginAnswer{method, "gone"}, PluginAnswer{"OnGet", R"({"referrerUrl":"a=1"})"}});
        Start();
        EXPECT_TRUE(results.empty());
    }
    Engine::Application::Reset();
    // An answer left by the loop above would be replayed at once and hide the silence that this
    // part is about.
    Engine::PreferenceStore::Instance().DeleteKey(InstallReferrer::ResultKey);
    results.clear();
    Engine::InstallReferrerPlugin::SetAnswers({});
    Start(10);
    EXPECT_TRUE(results.empty());
    EXPECT_FALSE(IsStored());
}

// Parsing the outer JSON removes the backslashes and leaves the utm_content value as an object
// with a source. Hex digits and JSON punctuation hold no ampersand or equals sign, so splitting
// the referrer keeps that object in one piece.
TEST_F(InstallReferrerTest, CampaignDataInTheReferrerIsParsedForTheCaller) {
    const std::shared_ptr<Result::FacebookData::SourceData> source = Seal(kCampaign);
    // The referrer text carries the JSON with its quotes escaped.
    Engine::InstallReferrerPlugin::SetAnswers({PluginAnswer{
        "OnGet", "{\"referrerUrl\":\"utm_source=apps.facebook.com&utm_content=" +
                     std::string(R"({\"source\":{\"data\":\")") + source->Data + R"(\",\"nonce\":\")" + source->Nonce + R"(\"}})" + "\"}"}});
    Start();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0] && results[0]->Facebook && results[0]->Facebook->Source);
    EXPECT_EQ(results[0]->Facebook->Source->Data, source->Data);
    EXPECT_FALSE(results[0]->Facebook->Decoded) << "decrypting is the caller's step, with its key";
    results[0]->Facebook->Decode(kKey);
    ASSERT_TRUE(results[0]->Facebook->Decoded);
    EXPECT_EQ(results[0]->Facebook->Decoded->CampaignName, "Spring");
    // Checked after Decode has filled the field, since before that there would be nothing to leave
    // out.
    EXPECT_EQ(results[0]->ToString().find("Decoded"), std::string::npos) << "decoded data is never written out";
}

TEST_F(InstallReferrerTest, CampaignContentThatIsNotItsJsonLeavesFacebookAbsent) {
    auto installed = log_.Install();
    // %7B is an opening brace, so the content looks like the start of an object but does not
    // parse. The failure costs the campaign data alone: the result is delivered and the parameter
    // map keeps the unescaped text.
    Engine::InstallReferrerPlugin::SetAnswers({PluginAnswer{"OnGet", R"({"referrerUrl":"utm_content=%7Bbroken"})"}});
    Start();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0]);
    EXPECT_EQ(results[0]->ParameterMap->at("utm_content"), "{broken");
    EXPECT_FALSE(results[0]->Facebook);
}

TEST_F(InstallReferrerTest, NoExceptionLeavesAMessageHandler) {
    auto installed = log_.Install();
    // The exception must end up in the log, once and with its type in front, and not among the
    // engine's errors. The answer has to be stored even though the caller failed.
    InstallReferrer::Activate([](std::shared_ptr<Result>) { throw Engine::InvalidOperationException("caller failed"); });
    for (int i = 0; i < 3; ++i) Engine::Application::Step(0.02);
    EXPECT_TRUE(Engine::Application::Errors().empty());
    EXPECT_EQ(log_.Texts(Engine::LogType::Exception), std::vector<std::string>{"InvalidOperationException: caller failed"});
    EXPECT_TRUE(IsStored());
}

TEST_F(InstallReferrerTest, ResultsRoundTripThroughTheirJson) {
    // The second argument is the click time. It differs from the install time, 17 against 18, so
    // swapped fields would be noticed.
    Result result("a=1&b=2", 17);
    result.AppInstallTime = 18;
    result.InstantExperienceLaunched = true;
    const std::string text = result.ToString();
    // The names are checked in the text itself, because a round trip alone would also pass if
    // writing and reading shared the same wrong name.
    EXPECT_NE(text.find("\"referrerUrl\":\"a=1&b=2\""), std::string::npos) << text;
    EXPECT_NE(text.find("\"referrerClickTime\":17"), std::string::npos) << text;
    EXPECT_NE(text.find("\"instantExperienceLaunched\":true"), std::string::npos) << text;
    // Feeds the written text back as the plug-in's answer, so it passes through the same parsing
    // as a real one.
    Engine::InstallReferrerPlugin::SetAnswers({PluginAnswer{"OnGet", text}});
    Start();
    ASSERT_EQ(results.size(), 1u);
    ASSERT_TRUE(results[0]);
    EXPECT_EQ(results[0]->ReferrerClickTime, 17);
    EXPECT_EQ(results[0]->AppInstallTime, 18);
    EXPECT_TRUE(results[0]->InstantExperienceLaunched);
}

} // namespace
