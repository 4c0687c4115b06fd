#pragma once
// The referrer the application was installed with, asked of the install-referrer plug-in once per
// installation. Activate puts the component on a new object "KestruneInstallReferrer" of the
// current scene; on its first frame it replays the answer stored under ResultKey, or asks the
// plug-in, whose answers arrive as engine messages:
//   OnSetup(code)   a whole number other than 0 (Ok): no answer will follow, HasCompleted is cleared
//   OnGet(json)     the answer: parsed as a Result, stored, decoded, handed to HasCompleted
//   OnDisconnect, OnError   HasCompleted is cleared
// Only an answer that parses is stored; a stored text that no longer parses is deleted and the
// plug-in asked again. An answer that does not parse reaches HasCompleted as no result (null) and
// is asked for again at the next start. HasCompleted is called at most once and then cleared.
//
// Everything the plug-in sends is outside input: parsing is bounded and no exception leaves a
// message handler (it is logged). The campaign data's key comes from the caller; neither the key
// nor the decrypted data is ever logged. Main thread.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/lang/Delegate.h"
#include "engine/lang/Event.h"
#include "engine/object/Behaviour.h"

namespace Kestrune {

/// The install-referrer bridge (see the top of this header).
class InstallReferrer : public Engine::Behaviour {
    ENGINE_COMPONENT(InstallReferrer, Engine::Behaviour)

public:
    /// The preference key of the stored answer.
    static inline const std::string ResultKey = "InstallReferrer_Result";

    /// The plug-in's setup answer codes.
    enum class Response : std::int32_t { Ok = 0, Unavailable = 1, NotSupported = 2 };

    /// The plug-in's answer and what Decode makes of it.
    class Result : public Engine::Reflected {
        ENGINE_REFLECTED(Result, Engine::Reflected)

    public:
        /// The encrypted campaign data of the advertising service's referrers.
        class FacebookData : public Engine::Reflected {
            ENGINE_REFLECTED(FacebookData, Engine::Reflected)

        public:
            class SourceData : public Engine::Reflected {
                ENGINE_REFLECTED(SourceData, Engine::Reflected)

            public:
                /// The encrypted data with its tag, in hexadecimal.
                std::string Data;
                /// The nonce in hexadecimal.
                std::string Nonce;

            private:
                static void Reflect(Engine::TypeBuilder<SourceData>& builder);
            };

            class DecodedData : public Engine::Reflected {
                ENGINE_REFLECTED(DecodedData, Engine::Reflected)

            public:
                std::string AdId;
                std::string AdObjectiveName;
                std::string AdGroupId;
                std::string AdGroupName;
                std::string CampaignId;
                std::string CampaignName;
                std::string CampaignGroupId;
                std::string CampaignGroupName;
                std::string AccountId;

            private:
                static void Reflect(Engine::TypeBuilder<DecodedData>& builder);
            };

            std::shared_ptr<SourceData> Source;
            /// Absent until Decode succeeds; never written to JSON.
            std::shared_ptr<DecodedData> Decoded;

            /// Decrypts Source with the 256-bit key in hexadecimal (64 digits) into Decoded. Any
            /// failure (no source or key, bad hexadecimal, wrong key length, failed authentication)
            /// leaves Decoded as it was; plain text that is not the data's JSON leaves it absent.
            /// Nothing is thrown and neither key nor plain text is logged.
            void Decode(const std::string& hexKey);

        private:
            static void Reflect(Engine::TypeBuilder<FacebookData>& builder);
        };

        Result() = default;
        Result(std::string referrerUrl, std::int64_t referrerClickTime);

        /// The referrer text: query parameters joined by "&".
        std::string ReferrerUrl;
        std::int64_t ReferrerClickTime = 0;
        std::int64_t AppInstallTime = 0;
        bool InstantExperienceLaunched = false;
        /// The referrer's parameters; absent until Decode.
        std::optional<std::map<std::string, std::string>> ParameterMap;
        /// The campaign data; absent unless Decode found it.
        std::shared_ptr<FacebookData> Facebook;

        /// ParameterMap from ReferrerUrl, then Facebook from its "utm_content" parameter (a value
        /// that is not the data's JSON leaves Facebook absent; nothing is thrown).
        void Decode();
        /// ParameterMap becomes the pieces of `url` split at "&" that split at "=" into exactly a
        /// non-empty name and a value; values are percent-unescaped ("+" stays); a later name wins.
        void DecodeReferrerUrl(const std::string& url);
        /// The result as JSON (automatic type names).
        std::string ToString() const;

    private:
        static void Reflect(Engine::TypeBuilder<Result>& builder);
    };

    /// Called once with the answer (null when it could not be read).
    Engine::Event<std::shared_ptr<Result>> HasCompleted;

    /// Creates the object "KestruneInstallReferrer" with the component and adds `onComplete`.
    static void Activate(Engine::Action<std::shared_ptr<Result>> onComplete);

    /// The text with its percent escapes decoded; a "%" not followed by two hexadecimal digits stays.
    static std::string UnescapeDataString(const std::string& text);

protected:
    /// Replays the stored answer or asks the plug-in.
    Engine::Routine FirstFrameStep() override;

private:
    void OnSetup(std::string text);
    void OnGet(std::string text);
    void OnDisconnect(std::string text);
    void OnError(std::string text);

    /// Hands the result to HasCompleted once and clears it.
    void Complete(const std::shared_ptr<Result>& result);
    /// The result of the text, or null (logged) when it is not a Result's JSON.
    static std::shared_ptr<Result> Parse(const std::string& text);

    static void Reflect(Engine::TypeBuilder<InstallReferrer>& builder);
};

} // namespace Kestrune
