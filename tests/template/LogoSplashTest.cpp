// The logo splash of the shipped object template "LogoSplash": the loading text in the player's
// language, the version text, the boot-error box and its one button listener; and the platform
// splash selector.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/object/SceneObject.h"
#include "engine/platform/RuntimePlatform.h"
#include "engine/resources/Resources.h"
#include "engine/runtime/Application.h"
#include "engine/scene/SceneObjectTemplate.h"
#include "framework/services/locale/Locale.h"
#include "engine/prefs/PreferenceStore.h"
#include "support/TemporaryFolder.h"
#include "support/TestEngine.h"
#include "template/idle/LogoSplash.h"

namespace {

using Template::LogoSplash;
using Template::PlatformSplashSelector;

// Drives two components through their public members, with preferences kept in a temporary folder.
// The splash tests mostly go through a helper that sets the language and then instantiates the
// shipped template, so the text is already chosen when a test reads it. The button-less splash and
// the platform selector are built by hand on an inactive object, filled in, then activated,
// because activation is what makes them act on their fields. Language, platform and preferences
// are process-wide, so the teardown puts them back before the next test.
class LogoSplashTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::PreferenceStore::Instance().Open(folder.Path()); }
    void TearDown() override {
        Engine::PreferenceStore::Instance().DeleteAll();
        Kestrune::Locale::ResetForTesting();
        Engine::RuntimePlatformInfo::Reset();
        // Engine errors are collected rather than thrown, so a test whose own checks all pass
        // still fails here if a step went wrong while it ran.
        for (const Engine::EngineError& error : Engine::Application::Errors()) ADD_FAILURE() << error.step << ": " << error.message;
    }
    static Engine::Ref<LogoSplash> Splash(const std::string& language) {
        // The reset drops the language of the previous call, which matters where one test builds
        // several splashes. Both locale calls must come before Instantiate, since callers read the
        // translated text without another step.
        Kestrune::Locale::ResetForTesting();
        Kestrune::Locale::SetLanguage(language);
        const Engine::Ref<Engine::SceneObject> object =
            Engine::Resources::Instantiate(Engine::Resources::Load<Engine::SceneObjectTemplate>("LogoSplash/LogoSplash"));
        // An object that could not be made gives an empty reference, so callers assert on the
        // result before they use it.
        return object ? object->GetComponent<LogoSplash>() : Engine::Ref<LogoSplash>();
    }

    Engine::TestEngine engine;
    TestSupport::TemporaryFolder folder;
};

TEST_F(LogoSplashTest, TheLoadingTextFollowsThePlayersLanguageAndKeepsTheAuthoredTextWithoutATranslation) {
    struct Row {
        const char* language;
        const char* shown;
    };
    // German and French have a translation. Japanese has none, so that row expects the text
    // authored in the template.
    for (const Row& row : {Row{"de", "Wird geladen..."}, Row{"fr", "Chargement..."}, Row{"ja", "Loading..."}}) {
        SCOPED_TRACE(row.language);
        const Engine::Ref<LogoSplash> splash = Splash(row.language);
        ASSERT_TRUE(splash && splash->loadingText);
        EXPECT_EQ(splash->loadingText->text(), row.shown);
        EXPECT_FALSE(splash->bootError->activeSelf()) << "the boot-error box starts hidden";
        splash->VersionText("v1.0.1");
        EXPECT_EQ(splash->versionText->text(), "v1.0.1");
    }
    // The stored code is lower-cased before it is compared.
    LogoSplash::TranslationList list{std::make_shared<LogoSplash::Translation>()};
    // The stored "PT" becomes "pt" and so matches the lower-case request. A code that is not in
    // the list gives an empty result, as "es" shows below.
    list[0]->language = "PT";
    list[0]->text = "Carregando";
    ASSERT_TRUE(LogoSplash::FindTranslation(list, "pt"));
    EXPECT_EQ(LogoSplash::FindTranslation(list, "pt")->text, "Carregando");
    EXPECT_FALSE(LogoSplash::FindTranslation(list, "es"));
}

TEST_F(LogoSplashTest, ABootErrorShowsTheBoxAndEachPressSendsOneMailEvenAfterASecondError) {
    const Engine::Ref<LogoSplash> splash = Splash("de");
    ASSERT_TRUE(splash && splash->bootErrorButton);
    std::vector<std::string> mails;
    splash->BootError(Engine::Action<>([&mails] { mails.push_back("first"); }));
    EXPECT_TRUE(splash->bootError->activeSelf());
    EXPECT_EQ(splash->bootErrorText->text(), "Beim Start ist ein Fehler aufgetreten. Bitte sende uns einen Bericht.");
    EXPECT_EQ(splash->bootErrorButtonText->text(), "Bericht senden");
    // The second call must replace the first listener. If listeners added up, the single press
    // below would give "first" and "second" instead of just "second".
    splash->BootError(Engine::Action<>([&mails] { mails.push_back("second"); }));
    splash->bootErrorButton->onClick().Invoke();
    EXPECT_EQ(mails, std::vector<std::string>{"second"}) << "one listener, the latest action";
}

TEST_F(LogoSplashTest, ABootErrorWithoutAButtonShowsTheBoxOnly) {
    const Engine::Ref<Engine::SceneObject> object = Engine::SceneObject::Create("Splash");
    const Engine::Ref<Engine::SceneObject> box = Engine::SceneObject::Create("Box");
    // Inactive while the component is added, so that bootError is already set when activation runs
    // the step that hides the box.
    object->SetActive(false);
    const Engine::Ref<LogoSplash> splash = object->AddComponent<LogoSplash>();
    splash->bootError = box;
    object->SetActive(true);
    EXPECT_FALSE(box->activeSelf());
    splash->BootError(Engine::Action<>([] { ADD_FAILURE() << "nothing can be pressed"; }));
    EXPECT_TRUE(box->activeSelf());
}

TEST_F(LogoSplashTest, TheSelectorKeepsTheRunningPlatformsSplashAndHidesTheOthers) {
    struct Row {
        const char* name;
        Engine::RuntimePlatform running;
        bool androidActive, iosActive, defaultActive;
    };
    // Android has a link, so its splash stays and the other two are hidden. Linux has no link, so
    // both linked splashes are hidden and the default one stays.
    const std::vector<Row> rows = {
        {"Android", Engine::RuntimePlatform::Android, true, false, false},
        {"NoLinkForLinux", Engine::RuntimePlatform::LinuxPlayer, false, false, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        Engine::RuntimePlatformInfo::SetCurrent(row.running);
        const auto android = Engine::SceneObject::Create("Android Splash");
        const auto ios = Engine::SceneObject::Create("iOS Splash");
        const auto fallback = Engine::SceneObject::Create("Default Splash");
        const auto holder = Engine::SceneObject::Create("Selector");
        holder->SetActive(false);
        const auto selector = holder->AddComponent<PlatformSplashSelector>();
        for (const auto& [platform, object] : {std::pair{Engine::RuntimePlatform::Android, android}, std::pair{Engine::RuntimePlatform::IPhonePlayer, ios}}) {
            // A new link per pass: the list holds shared pointers, so reusing one link would leave
            // both entries pointing at the iOS splash.
            auto link = std::make_shared<PlatformSplashSelector::PlatformSplashObjectLink>();
            link->runtimePlatform = platform;
            link->splashObject = object;
            selector->platformSplashObjectLinks.push_back(link);
        }
        selector->defaultSplashObject = fallback;
        holder->SetActive(true);
        EXPECT_EQ(android->activeSelf(), row.androidActive);
        EXPECT_EQ(ios->activeSelf(), row.iosActive);
        EXPECT_EQ(fallback->activeSelf(), row.defaultActive);
    }
}

} // namespace
