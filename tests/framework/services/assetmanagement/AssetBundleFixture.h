#pragma once
// Shared by the asset bundle manager tests: a registry with a component fixture and an initialiser
// that acquires the manager, a scripted downloader (answers on the next pass, fails, fails inside
// the call, or waits; cancels on command), recording operations and error handler, and a bundle
// build made with the engine's BundleBuilder:
//
//   characters          "notes.txt" (text), "Crate.json" (object template with a Test.Crate);
//                       depends on shared
//   shared              "palette.txt"
//   extras              "late.txt"
//   assetbundle_mapping the mapping: notes, crate, palette, late, lost (mapped to characters but
//                       not in it) and ghost (in the bundle "phantom", which no manifest lists)
//   Android             the manifest (the platform name of the repository's configuration)

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/lang/Registry.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/web/WebRequest.h"
#include "engine/resources/bundles/AssetBundle.h"
#include "engine/resources/bundles/BundleBuilder.h"
#include "engine/resources/bundles/BundleChecksum.h"
#include "engine/runtime/Application.h"
#include "support/TestEngine.h"
#include "engine/runtime/Time.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/core/managers/BaseManager.h"
#include "framework/core/notifications/INotificationListener.h"
#include "framework/services/ServicesTestRegistry.h"
#include "framework/services/assetmanagement/AssetBundleManager.h"
#include "support/ExceptionMessages.h"

namespace AssetBundleTesting {

using Kestrune::AssetManagement::AssetBundleManager;
using BundleOperation = AssetBundleManager::BundleOperation;

/// The component of the bundled object template.
class Crate : public Engine::Component {
    ENGINE_COMPONENT(Crate, Engine::Component)

public:
    int size = 1;
    static void Reflect(Engine::TypeBuilder<Crate>& builder) { builder.Field("size", &Crate::size); }
};

/// An initialiser that acquires the asset bundle manager (so that it can notify).
class BundleInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(BundleInitialiser, Kestrune::Initialiser)

protected:
    void OnInitialise() override {
        Initialiser::OnInitialise();
        AcquireManager<AssetBundleManager>();
    }
};

/// A plain notification listener.
class Listener : public virtual Kestrune::NotificationManagement::INotificationListener {};

/// The engine's and framework's types plus the fixtures, sealed once for the whole run.
inline Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealServicesTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<Crate>("Test.Crate");
        r.Class<BundleInitialiser>("Test.BundleInitialiser");
        r.Class<Listener>("Test.Listener");
    }), true);
    static_cast<void>(ready);
    return registry;
}

/// The log shared by the recording classes (cleared by the fixture).
inline std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

using TestSupport::What;

/// What an error says: the message, the failed request's asset name, or the web request's error text.
inline std::string Describe(const std::shared_ptr<Kestrune::IError>& error) {
    if (const auto* plain = dynamic_cast<const AssetBundleManager::Error*>(error.get())) return plain->Message;
    if (const auto* request = dynamic_cast<const AssetBundleManager::LoadRequest::Error*>(error.get()))
        return "request " + request->Request->AssetName;
    if (const auto* download = dynamic_cast<const AssetBundleManager::DefaultDownloader::Entry::Error*>(error.get()))
        return "www " + download->www->error();
    return "other error";
}

/// An operation that records what it hears as "<tag>: complete", "<tag>: failed: <error>",
/// "<tag>: exception: <message>" and "<tag>: cancel", in its own list and the shared log.
template <typename T>
class Recorder : public Kestrune::IAsynchronousOperation<Engine::Ref<T>> {
public:
    explicit Recorder(std::string recorderTag = "op") : tag(std::move(recorderTag)) {}

    void OnComplete(const Engine::Ref<T>& asset) override {
        assets.push_back(asset);
        Note("complete");
        if (onComplete) onComplete();
    }
    void OnFailed(std::shared_ptr<Kestrune::IError> error) override {
        errors.push_back(error);
        Note("failed: " + Describe(error));
    }
    void OnException(std::exception_ptr exception) override { Note("exception: " + What(exception)); }
    void OnCancel() override { Note("cancel"); }

    std::string tag;
    std::vector<std::string> events;
    std::vector<Engine::Ref<T>> assets;
    std::vector<std::shared_ptr<Kestrune::IError>> errors;
    /// Runs inside OnComplete, after recording.
    std::function<void()> onComplete;

private:
    void Note(const std::string& what) {
        events.push_back(what);
        Log().push_back(tag + ": " + what);
    }
};

/// A downloader that answers as scripted per bundle name (see the top of this header). The manager
/// makes it; the last one made is `current`.
class ScriptedDownloader : public AssetBundleManager::IDownloader {
public:
    enum class Answer { Wait, Complete, Fail, FailAtOnce };

    /// One download; cancelling it logs "download <name>: cancel" and reports OnCancel.
    struct Transfer : Kestrune::IHandle {
        std::string name;
        std::string hash;
        std::optional<std::uint32_t> crc;
        double startTime = 0.0;
        std::shared_ptr<BundleOperation> operation;
        bool ended = false;
        int cancelCalls = 0;

        bool Cancel() override {
            ++cancelCalls;
            if (ended) return false;
            ended = true;
            Log().push_back("download " + name + ": cancel");
            operation->OnCancel();
            return true;
        }
    };

    static inline ScriptedDownloader* current = nullptr;

    ScriptedDownloader() { current = this; }
    ~ScriptedDownloader() override {
        if (current == this) current = nullptr;
    }

    bool Ready() override { return ready; }
    std::shared_ptr<Kestrune::IHandle> Download(const std::string& baseUrl, const std::string& assetBundleName, const std::string& hash,
                                                std::shared_ptr<BundleOperation> operation) override {
        return Start(baseUrl, assetBundleName, hash, std::nullopt, std::move(operation));
    }
    std::shared_ptr<Kestrune::IHandle> Download(const std::string& baseUrl, const std::string& assetBundleName, std::uint32_t crc,
                                                std::shared_ptr<BundleOperation> operation) override {
        return Start(baseUrl, assetBundleName, {}, crc, std::move(operation));
    }
    /// Completes or fails the running downloads whose bundles are scripted so.
    void Update() override {
        ++updates;
        const std::vector<std::shared_ptr<Transfer>> running = downloads;
        for (const auto& download : running) {
            if (download->ended) continue;
            const Answer answer = AnswerFor(download->name);
            if (answer == Answer::Complete) {
                download->ended = true;
                download->operation->OnComplete(bundles.at(download->name));
            } else if (answer == Answer::Fail) {
                download->ended = true;
                download->operation->OnFailed(std::make_shared<AssetBundleManager::Error>("scripted failure"));
            }
        }
    }

    /// Serves the bundle from now on (complete on the next pass).
    void Serve(const std::string& name, const std::string& bytes) {
        bundles[name] = Engine::AssetBundle::LoadFromMemory(bytes, name);
        answers[name] = Answer::Complete;
    }
    /// The running download of the bundle reports that it was cancelled (nobody called Cancel).
    void ReportCancelled(const std::string& name) {
        for (const auto& download : downloads)
            if (download->name == name && !download->ended) {
                download->ended = true;
                download->operation->OnCancel();
            }
    }
    /// The downloads started for a bundle, oldest first.
    std::vector<std::shared_ptr<Transfer>> Of(const std::string& name) const {
        std::vector<std::shared_ptr<Transfer>> found;
        for (const auto& download : downloads)
            if (download->name == name) found.push_back(download);
        return found;
    }
    /// How many downloads of the bundle were started.
    int Started(const std::string& name) const { return static_cast<int>(Of(name).size()); }

    bool ready = true;
    int updates = 0;
    std::map<std::string, Answer> answers;
    std::map<std::string, Engine::Ref<Engine::AssetBundle>> bundles;
    std::vector<std::shared_ptr<Transfer>> downloads;
    std::vector<std::string> baseUrls;

private:
    Answer AnswerFor(const std::string& name) const {
        const auto found = answers.find(name);
        return found == answers.end() ? Answer::Wait : found->second;
    }
    std::shared_ptr<Kestrune::IHandle> Start(const std::string& baseUrl, const std::string& name, std::string hash,
                                             std::optional<std::uint32_t> crc, std::shared_ptr<BundleOperation> operation) {
        auto download = std::make_shared<Transfer>();
        download->name = name;
        download->hash = std::move(hash);
        download->crc = crc;
        download->startTime = Engine::Time::unscaledTimeAsDouble();
        download->operation = std::move(operation);
        downloads.push_back(download);
        baseUrls.push_back(baseUrl);
        if (AnswerFor(name) == Answer::FailAtOnce) {
            download->ended = true;
            download->operation->OnFailed(std::make_shared<AssetBundleManager::Error>("scripted failure"));
        }
        return download;
    }
};

/// An error handler that records its calls and keeps the recovery actions.
class RecordingErrorHandler : public Kestrune::BaseManager::IErrorHandler {
public:
    void OnError(Kestrune::Manager* manager, const std::string& message, Engine::Action<> recoveryAction) override {
        managers.push_back(manager);
        messages.push_back(message);
        recoveries.push_back(std::move(recoveryAction));
    }
    void OnError(Kestrune::Manager* manager, const std::string&, const std::string& message, const std::string&,
                 Engine::Action<> recoveryAction) override {
        OnError(manager, message, std::move(recoveryAction));
    }

    std::vector<Kestrune::Manager*> managers;
    std::vector<std::string> messages;
    std::vector<Engine::Action<>> recoveries;
};

/// What a manifest lists for one bundle.
struct Listing {
    std::string name;
    std::string bytes;
    std::vector<std::string> dependencies;
};

/// The manifest bundle "Android" listing these bundles, each with the hash of its `bytes`.
inline std::string ManifestBundle(const std::vector<Listing>& listings) {
    std::vector<Engine::AssetBundleManifest::BundleInfo> infos;
    for (const Listing& listing : listings) infos.push_back(Engine::BundleBuilder::Describe(listing.name, listing.bytes, listing.dependencies));
    return Engine::BundleBuilder("Android").AddManifest(infos).Build();
}

/// The mapping document of these (asset, bundle, extension) rows.
inline std::string MappingDocument(const std::vector<std::vector<std::string>>& rows) {
    std::string keys;
    std::string values;
    for (const std::vector<std::string>& row : rows) {
        keys += std::string(keys.empty() ? "" : ", ") + "\"" + row[0] + "\"";
        values += std::string(values.empty() ? "" : ", ") + "{\"bundleName\": \"" + row[1] + "\", \"extension\": \"" + row[2] + "\"}";
    }
    return "{\"class\": \"Kestrune.AssetManagement.AssetBundleMapping\", \"fields\": {\"keyList\": [" + keys + "], \"valueList\": [" +
           values + "]}}";
}

/// The bytes of the test build (see the top of this header), by bundle name. With `cyclic`, shared
/// depends on characters as well.
inline std::map<std::string, std::string> TestBuild(bool cyclic = false, const std::string& mappingDocument = {}) {
    std::map<std::string, std::string> bytes;
    bytes["characters"] = Engine::BundleBuilder("characters")
                              .AddText("notes.txt", "hello bundles")
                              .AddData("Crate.json", R"({"objects": [{"id": 1, "name": "Crate",
                                  "components": [{"class": "Test.Crate", "fields": {"size": 3}}]}]})")
                              .Build();
    bytes["shared"] = Engine::BundleBuilder("shared").AddText("palette.txt", "red green blue").Build();
    bytes["extras"] = Engine::BundleBuilder("extras").AddText("late.txt", "at last").Build();
    const std::string mapping = mappingDocument.empty() ? MappingDocument({{"notes", "characters", "txt"},
                                                                           {"crate", "characters", "json"},
                                                                           {"palette", "shared", "txt"},
                                                                           {"late", "extras", "txt"},
                                                                           {"lost", "characters", "txt"},
                                                                           {"ghost", "phantom", "txt"}})
                                                        : mappingDocument;
    bytes[AssetBundleManager::MappingAssetBundleName] =
        Engine::BundleBuilder(AssetBundleManager::MappingAssetBundleName).AddData(AssetBundleManager::MappingAssetName, mapping).Build();
    const std::vector<Listing> listings{{AssetBundleManager::MappingAssetBundleName, bytes[AssetBundleManager::MappingAssetBundleName], {}},
                                        {"characters", bytes["characters"], {"shared"}},
                                        {"shared", bytes["shared"], cyclic ? std::vector<std::string>{"characters"} : std::vector<std::string>{}},
                                        {"extras", bytes["extras"], {}}};
    bytes["Android"] = ManifestBundle(listings);
    return bytes;
}

/// A clean engine, the test registry and an asset bundle manager on its own object.
class BundleManagerTest : public ::testing::Test {
protected:
    BundleManagerTest() { Log().clear(); }

    static constexpr double kFrame = 0.02;
    static constexpr const char* kBaseUrl = "https://cdn.example.org/bundles";

    /// One frame of `delta` seconds.
    static void Frame(double delta = kFrame) { Engine::Application::Step(delta); }
    /// `count` frames.
    static void Frames(int count, double delta = kFrame) {
        for (int i = 0; i < count; ++i) Frame(delta);
    }

    /// The manager, made on first use (on its own object, or acquired by a BundleInitialiser when
    /// `withInitialiser` was set before).
    AssetBundleManager& Manager() {
        if (!manager_) {
            if (withInitialiser_) {
                initialiser_ = Engine::SceneObject::Create("Initialiser")->AddComponent<BundleInitialiser>();
                Frame();
                manager_ = initialiser_->GetManager<AssetBundleManager>();
            } else {
                manager_ = Engine::SceneObject::Create("Bundles")->AddComponent<AssetBundleManager>();
            }
        }
        return *manager_;
    }

    /// Sets the manager up with a scripted downloader serving the test build (every bundle but
    /// those in `withheld`) and runs frames until it is ready.
    ScriptedDownloader& SetUpReady(const std::map<std::string, std::string>& build = TestBuild(), const std::vector<std::string>& withheld = {}) {
        Manager().Setup<ScriptedDownloader>(kBaseUrl, Engine::BundleChecksum::Crc(build.at("Android")));
        ScriptedDownloader& downloader = *ScriptedDownloader::current;
        for (const auto& [name, bytes] : build)
            if (std::find(withheld.begin(), withheld.end(), name) == withheld.end()) downloader.Serve(name, bytes);
        for (int frame = 0; frame < 20 && !Manager().Ready(); ++frame) Frame();
        EXPECT_TRUE(Manager().Ready());
        return downloader;
    }

    /// Loads an asset through the manager with a new recorder.
    template <typename T>
    std::shared_ptr<Recorder<T>> Load(const std::string& assetName, const std::string& tag, std::shared_ptr<Kestrune::IHandle>* handle = nullptr) {
        auto recorder = std::make_shared<Recorder<T>>(tag);
        std::shared_ptr<Kestrune::IHandle> made = Manager().template LoadAsset<T>(assetName, recorder);
        if (handle != nullptr) *handle = made;
        return recorder;
    }

    Engine::Registry::Scope scope_{TestRegistry()};
    // After the scope: destroyed first, while the registry is still current.
    Engine::TestEngine engine_;
    bool withInitialiser_ = false;
    Engine::Ref<BundleInitialiser> initialiser_;
    Engine::Ref<AssetBundleManager> manager_;
};

} // namespace AssetBundleTesting
