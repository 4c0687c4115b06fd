/*
 * Fetches the install referrer, keeps the plug-in's answer in the preferences and takes apart the
 * data inside it. The first frame step either completes from the stored text or activates the
 * plug-in, whose answer then enters through OnGet. Both ways parse with Parse and finish in
 * Complete, which empties HasCompleted before calling the handlers. Result.Decode splits the
 * referrer into parameters and reads the campaign data from one of them; decrypting that data is a
 * separate call, because it needs the caller's key.
 */
#include "framework/services/plugins/InstallReferrer.h"

#include <charconv>
#include <exception>
#include <utility>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/log/Logger.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/InstallReferrerPlugin.h"
#include "engine/prefs/PreferenceStore.h"
#include "framework/core/json/JsonLibraryHelper.h"
#include "framework/core/json/SerialiseIgnoreAttribute.h"
#include "framework/core/json/SerialiseNameAttribute.h"
#include "framework/services/cryptography/AesGcmHelper.h"

namespace Kestrune {

namespace {

using Result = InstallReferrer::Result;

void Warn(std::string_view message) { Engine::Logger::Default().Log(Engine::LogType::Warning, message); }

/// Logs an exception that a message handler must not let out.
void LogCaught(const std::exception_ptr& exception) { Engine::Logger::Default().LogException(exception); }

// Gives -1 for anything but a hexadecimal digit, so callers must test the result before using it
// as a value.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

/// Whether the text is a whole number (spaces around it allowed, as the platform's integer parse
/// allows them) and which.
std::optional<std::int64_t> WholeNumber(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return std::nullopt;
    // " +42 " is trimmed to "+42" and then to "42". The plus sign has to go because from_chars
    // accepts a leading minus but not a plus.
    text = text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
    if (text.starts_with('+')) text.remove_prefix(1);
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: error covers text without digits and values beyond 64 bits, while the
    // end test refuses trailing characters, as in "12x", where from_chars succeeds after "12".
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

} // namespace

// ---- Result ----

Result::Result(std::string referrerUrl, std::int64_t referrerClickTime)
    : ReferrerUrl(std::move(referrerUrl)), ReferrerClickTime(referrerClickTime) {}

// The text is split before values are unescaped, so an escaped "&" or "=" inside a value does not
// split it. Names are kept as they come, without unescaping.
void Result::DecodeReferrerUrl(const std::string& url) {
    std::map<std::string, std::string> parameters;
    std::string_view rest(url);
    while (true) {
        const std::size_t amp = rest.find('&');
        const std::string_view piece = rest.substr(0, amp);
        const std::size_t equals = piece.find('=');
        // From "a=1&b&c=2=3&=4&a=5" only a is kept, with the value "5": b has no "=", "c=2=3" has
        // two and "=4" has no name. "a=" is accepted with an empty value.
        if (equals != std::string_view::npos && equals > 0 && piece.find('=', equals + 1) == std::string_view::npos)
            parameters[std::string(piece.substr(0, equals))] = InstallReferrer::UnescapeDataString(std::string(piece.substr(equals + 1)));
        // Tested after the piece is handled, so the last piece, which no "&" follows, is not lost.
        if (amp == std::string_view::npos) break;
        rest.remove_prefix(amp + 1);
    }
    // Replaces the whole map, so nothing remains from an earlier call. An empty url still leaves a
    // map, though an empty one, and Decode relies on that when it dereferences ParameterMap.
    ParameterMap = std::move(parameters);
}

// The parameters must come first, since the campaign data is JSON held in one of them and is
// readable only once its percent escapes are gone. Without "utm_content" Facebook is left as it
// was.
void Result::Decode() {
    DecodeReferrerUrl(ReferrerUrl);
    const auto content = ParameterMap->find("utm_content");
    if (content == ParameterMap->end()) return;
    // Logs a parse failure (the encrypted data only) and leaves Facebook absent.
    Facebook = JsonLibraryHelper::DeserialiseObject<std::shared_ptr<FacebookData>>(content->second, false, JsonTypeHandling::Auto);
}

std::string Result::ToString() const { return JsonLibraryHelper::SerialiseObject(*this, false, JsonTypeHandling::Auto); }

// Two separate try blocks give two outcomes: a failure up to Decrypt leaves an earlier Decoded in
// place, while text that decrypts but does not parse clears it.
void Result::FacebookData::Decode(const std::string& hexKey) {
    if (!Source || hexKey.empty()) return;
    AesGcmHelper helper;
    try {
        // The setters stand inside the try block with Decrypt, so malformed hexadecimal from the
        // plug-in or the caller ends the same way as a failed decryption.
        helper.SetHexMessage(Source->Data);
        helper.SetHexNonce(Source->Nonce);
        helper.SetHexKey(hexKey);
        helper.Decrypt();
    } catch (...) {
        // Swallowed without a word: the messages would carry parts of the key or the data.
        return;
    }
    std::string plain = helper.TextMessage();
    try {
        Decoded = JsonLibraryHelper::DeserialiseObjectOrThrow<std::shared_ptr<DecodedData>>(plain, false, JsonTypeHandling::Auto);
    } catch (...) {
        Decoded = nullptr;
        // A fixed message is logged in place of the exception, whose text could quote the
        // decrypted data.
        Warn("InstallReferrer: the decrypted campaign data is not its JSON.");
    }
    std::fill(plain.begin(), plain.end(), '\0');
}

// ---- InstallReferrer ----

std::string InstallReferrer::UnescapeDataString(const std::string& text) {
    std::string result;
    result.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The bound lets both digits be read: in "%41" i + 2 is 2 and the size 3, but in "%4" the
        // test fails and the "%" is copied as it stands.
        if (text[i] == '%' && i + 2 < text.size() && HexDigit(text[i + 1]) >= 0 && HexDigit(text[i + 2]) >= 0) {
            // "%41" gives 4 * 16 + 1 = 65, the letter A. Escapes are decoded byte by byte, so a
            // UTF-8 character such as "%C3%A9" comes out as its two bytes.
            result.push_back(static_cast<char>(HexDigit(text[i + 1]) * 16 + HexDigit(text[i + 2])));
            // With the loop's own step this passes the whole escape. Decoded characters are not
            // looked at again, so "%2541" becomes "%41" and not "A".
            i += 2;
        } else {
            result.push_back(text[i]);
        }
    }
    return result;
}

void InstallReferrer::Activate(Engine::Action<std::shared_ptr<Result>> onComplete) {
    Engine::Ref<InstallReferrer> referrer = Engine::SceneObject::Create(Engine::InstallReferrerPlugin::TargetObject)->AddComponent<InstallReferrer>();
    // The handler must be in place before the first frame step, which may complete at once from
    // the stored answer.
    if (onComplete) referrer->HasCompleted += std::move(onComplete);
}

// Turns a parse exception into null, so that the callers can choose between storing, deleting and
// asking again without handling exceptions themselves.
std::shared_ptr<Result> InstallReferrer::Parse(const std::string& text) {
    try {
        return JsonLibraryHelper::DeserialiseObjectOrThrow<std::shared_ptr<Result>>(text, false, JsonTypeHandling::Auto);
    } catch (...) {
        LogCaught(std::current_exception());
        return nullptr;
    }
}

Engine::Routine InstallReferrer::FirstFrameStep() {
    try {
        Engine::PreferenceStore& store = Engine::PreferenceStore::Instance();
        if (store.HasKey(ResultKey)) {
            if (std::shared_ptr<Result> stored = Parse(store.GetString(ResultKey))) {
                Complete(stored);
                // Returning here keeps the plug-in from being asked when a stored answer was
                // readable.
                return Engine::Routine();
            }
            Warn("InstallReferrer: the stored answer could not be read; it is deleted and the plug-in asked again.");
            // The unreadable text is removed before the plug-in is called, so it is not met again
            // at the next start even if no answer arrives. Control then goes on to Activate.
            store.DeleteKey(ResultKey);
        }
        Engine::InstallReferrerPlugin::Activate();
    } catch (...) {
        LogCaught(std::current_exception());
    }
    return Engine::Routine();
}

void InstallReferrer::OnSetup(std::string text) {
    const std::optional<std::int64_t> code = WholeNumber(text);
    // "1" or "2" drops the handlers. "0" keeps them for OnGet, and so does text that is not a
    // number, because WholeNumber then gives no value.
    if (code && *code != static_cast<std::int64_t>(Response::Ok)) HasCompleted.Clear();
}

void InstallReferrer::OnGet(std::string text) {
    try {
        std::shared_ptr<Result> result = Parse(text);
        if (result) {
            // Stores the plug-in's text as received, not the decoded result, and only after it has
            // parsed.
            Engine::PreferenceStore::Instance().SetString(ResultKey, text);
            try {
                // Has its own try block so that a failure in decoding is logged but the parsed
                // result is still stored and handed on.
                result->Decode();
            } catch (...) {
                LogCaught(std::current_exception());
            }
        } else {
            Warn("InstallReferrer: the plug-in's answer could not be read; it is not stored and is asked for again at the next start.");
        }
        // Also reached with null, so handlers must check the result before using it.
        Complete(result);
    } catch (...) {
        LogCaught(std::current_exception());
    }
}

void InstallReferrer::OnDisconnect(std::string) { HasCompleted.Clear(); }

void InstallReferrer::OnError(std::string) { HasCompleted.Clear(); }

void InstallReferrer::Complete(const std::shared_ptr<Result>& result) {
    // The copy lets the event be cleared before the handlers run: a further answer, or one that
    // arrives while a handler is running, calls nobody twice.
    const Engine::Event<std::shared_ptr<Result>> callbacks = HasCompleted;
    HasCompleted.Clear();
    try {
        if (callbacks) callbacks.Raise(result);
    } catch (...) {
        LogCaught(std::current_exception());
    }
}

// ---- Reflection ----

void Result::FacebookData::SourceData::Reflect(Engine::TypeBuilder<SourceData>& builder) {
    // The attribute gives the key used in JSON, which here differs in case from the member name.
    builder.Field("Data", &SourceData::Data).With<SerialiseNameAttribute>("data");
    builder.Field("Nonce", &SourceData::Nonce).With<SerialiseNameAttribute>("nonce");
}

void Result::FacebookData::DecodedData::Reflect(Engine::TypeBuilder<DecodedData>& builder) {
    // These keys belong to the decrypted JSON that Decode reads; changing one here would stop its
    // field from being filled.
    builder.Field("AdId", &DecodedData::AdId).With<SerialiseNameAttribute>("ad_id");
    builder.Field("AdObjectiveName", &DecodedData::AdObjectiveName).With<SerialiseNameAttribute>("ad_objective_name");
    builder.Field("AdGroupId", &DecodedData::AdGroupId).With<SerialiseNameAttribute>("adgroup_id");
    builder.Field("AdGroupName", &DecodedData::AdGroupName).With<SerialiseNameAttribute>("adgroup_name");
    builder.Field("CampaignId", &DecodedData::CampaignId).With<SerialiseNameAttribute>("campaign_id");
    builder.Field("CampaignName", &DecodedData::CampaignName).With<SerialiseNameAttribute>("campaign_name");
    builder.Field("CampaignGroupId", &DecodedData::CampaignGroupId).With<SerialiseNameAttribute>("campaign_group_id");
    builder.Field("CampaignGroupName", &DecodedData::CampaignGroupName).With<SerialiseNameAttribute>("campaign_group_name");
    builder.Field("AccountId", &DecodedData::AccountId).With<SerialiseNameAttribute>("account_id");
}

void Result::FacebookData::Reflect(Engine::TypeBuilder<FacebookData>& builder) {
    builder.Field("Source", &FacebookData::Source).With<SerialiseNameAttribute>("source");
    // Keeps the decrypted data out of any JSON made from the result, including what ToString
    // returns.
    builder.Field("Decoded", &FacebookData::Decoded).With<SerialiseIgnoreAttribute>();
}

void Result::Reflect(Engine::TypeBuilder<Result>& builder) {
    // The keys must match the plug-in's answer. The stored text uses them too, so a changed key
    // also affects answers saved by earlier runs.
    builder.Field("ReferrerUrl", &Result::ReferrerUrl).With<SerialiseNameAttribute>("referrerUrl");
    builder.Field("ReferrerClickTime", &Result::ReferrerClickTime).With<SerialiseNameAttribute>("referrerClickTime");
    builder.Field("AppInstallTime", &Result::AppInstallTime).With<SerialiseNameAttribute>("appInstallTime");
    builder.Field("InstantExperienceLaunched", &Result::InstantExperienceLaunched).With<SerialiseNameAttribute>("instantExperienceLaunched");
    builder.Field("ParameterMap", &Result::ParameterMap);
    builder.Field("Facebook", &Result::Facebook);
}

void InstallReferrer::Reflect(Engine::TypeBuilder<InstallReferrer>& builder) {
    // The plug-in's messages reach the handlers by these names, although the methods are private.
    builder.Method("OnSetup", &InstallReferrer::OnSetup, Engine::Visibility::Private);
    builder.Method("OnGet", &InstallReferrer::OnGet, Engine::Visibility::Private);
    builder.Method("OnDisconnect", &InstallReferrer::OnDisconnect, Engine::Visibility::Private);
    builder.Method("OnError", &InstallReferrer::OnError, Engine::Visibility::Private);
}

} // namespace Kestrune
