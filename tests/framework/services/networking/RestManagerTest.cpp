// The REST manager against a loopback service (RestServer.h): requests go out on pool workers over
// real sockets, every outcome arrives on the main thread through the execution queue, and frames
// are stepped by hand with a bounded count (WebTesting::StepUntil).

#include <gtest/gtest.h>

#include <any>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/lang/Exception.h"
#include "engine/lang/Registry.h"
#include "engine/object/SceneObject.h"
#include "engine/platform/web/HttpRestClient.h"
#include "engine/platform/web/LoopbackServer.h"
#include "engine/runtime/Application.h"
#include "framework/core/initialisation/Initialiser.h"
#include "framework/services/ServicesTestRegistry.h"
#include "framework/services/networking/RestManager.h"
#include "framework/services/networking/RestServer.h"
#include "support/ExpectThrow.h"
#include "support/TestEngine.h"

namespace {

using Kestrune::IHandle;
using Kestrune::Networking::RestManager;
using Method = RestManager::RequestMethod;
using Status = RestManager::ResponseStatus;
using Strings = std::vector<std::string>;
using ResponsePtr = std::shared_ptr<RestManager::IResponse<>>;

// Payload for the body and typed-response tests. Its two members match the keys of the body served
// at /json, so {"name":"kite","value":3} reads back as Item{"kite", 3}.
struct Item {
    std::string name;
    int value = 0;
};

// Supplies just the two conversions; the content types come from JsonSerialiserCommon, and the
// last test of this file pins them down.
class ItemJsonSerialiser : public RestManager::JsonSerialiserCommon {
public:
    std::string Serialise(const std::any& requestObject) override {
        // The cast to a const reference avoids a copy and throws std::bad_any_cast when the body
        // holds something other than an Item.
        const Item& item = std::any_cast<const Item&>(requestObject);
        // nlohmann::json keeps object keys sorted, so "name" precedes "value" whatever the order
        // here. The echo test relies on that when it compares the sent text literally.
        return nlohmann::json{{"name", item.name}, {"value", item.value}}.dump();
    }
    std::any DeserialiseObject(const std::string& content, const std::type_info& type) override {
        // The caller asks for a type at run time, and this class can build no other than Item.
        // Refusing here keeps a wrong type from surfacing later as a failed cast of the returned
        // value.
        if (type != typeid(Item)) throw Engine::InvalidCastException();
        // Throws on malformed text. With the body "not json" this is what turns a typed response
        // into status Exception.
        const nlohmann::json json = nlohmann::json::parse(content);
        // at() throws when a key is absent, so an incomplete object is refused rather than filled
        // with defaults.
        return Item{json.at("name").get<std::string>(), json.at("value").get<int>()};
    }
};

// Covers the sending side alone: Serialise writes the name and leaves the value out, so
// Item{"box", 1} becomes <item name="box"/>. Reading throws, and the optional settings are stubs
// whose getters stay empty whatever was set.
class ItemXmlSerialiser : public RestManager::IXmlSerialiser {
public:
    std::string Serialise(const std::any& requestObject) override { return "<item name=\"" + std::any_cast<const Item&>(requestObject).name + "\"/>"; }
    std::any DeserialiseObject(const std::string&, const std::type_info&) override { throw Engine::NotImplementedException(); }
    std::optional<std::string> RootElement() const override { return {}; }
    void SetRootElement(std::optional<std::string>) override {}
    std::optional<std::string> Namespace() const override { return {}; }
    void SetNamespace(std::optional<std::string>) override {}
    std::optional<std::string> DateFormat() const override { return {}; }
    void SetDateFormat(std::optional<std::string>) override {}
    std::string RequestContentType() const override { return "application/xml"; }
    std::vector<std::string> ReponseContentTypeList() const override { return {"application/xml"}; }
};

// Gives the fixture its RestManager by way of normal component initialisation, so restManager is
// null until OnInitialise has run.
class RestTestInitialiser : public Kestrune::Initialiser {
    ENGINE_COMPONENT(RestTestInitialiser, Kestrune::Initialiser)

public:
    Engine::Ref<RestManager> restManager;

protected:
    void OnInitialise() override {
        Initialiser::OnInitialise();
        restManager = AcquireManager<RestManager>();
    }
};

// Builds the registry once per process and shares it between the tests. The second static exists
// for its initialiser: the comma expression runs the sealing call and yields true, and C++
// guarantees that a local static is initialised once. It must stay below the registry it fills.
Engine::Registry& TestRegistry() {
    static Engine::Registry registry;
    static const bool ready = (TestSupport::SealServicesTestRegistry(registry, [](Engine::Registry& r) {
        r.Class<RestTestInitialiser>("Test.RestTestInitialiser");
    }), true);
    static_cast<void>(ready);
    return registry;
}

// The switch has no default, so a compiler can warn when an enumerator is added; a value outside
// the enumeration falls through to "?".
const char* StatusName(Status status) {
    switch (status) {
    case Status::Completed: return "Completed";
    case Status::Exception: return "Exception";
    case Status::Error: return "Error";
    case Status::TimedOut: return "TimedOut";
    }
    return "?";
}

/// What a response says, in one line: "<status>" and, when completed, ":<code>:<body>".
std::string Describe(const RestManager::IResponse<>& response) {
    std::string text = StatusName(response.Status());
    // Code and body are read only behind this check, because both getters throw
    // InvalidOperationException on a request that did not complete, for instance after a time-out.
    if (response.Status() == Status::Completed) text += ":" + std::to_string(response.StatusCode()) + ":" + response.Content();
    return text;
}

// Runs a live engine, a loopback server and one client per test. Outcomes are appended to events
// as short texts and the newest response is kept in last, so a test sends, steps frames until
// enough events are there, and compares the list.
class RestManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        initialiser = Engine::SceneObject::Create("Initialiser")->AddComponent<RestTestInitialiser>();
        // The manager is acquired during initialisation, which needs a frame to run; the assertion
        // below stops the test before a null manager is used.
        Engine::Application::Step(0.02);
        ASSERT_TRUE(initialiser->restManager);
        client = initialiser->restManager->CreateClient(server.Base(), RestManager::SubSystem::Default, false);
    }
    void TearDown() override {
        // Every call reports before the engine goes (aborted ones included).
        if (client) client->Release();
        // Recorded actions capture the fixture, so calls still open must report while it exists.
        // The wait ends at once when a test has set the client to null, since Pending() is then 0.
        WebTesting::StepUntil([&] { return Pending() == 0; });
    }

    // The count belongs to the concrete client and not to the interface, hence the cast. A null
    // client, or one of another class, counts as 0.
    std::size_t Pending() const {
        auto* defaultClient = dynamic_cast<RestManager::DefaultClient*>(client.get());
        return defaultClient ? defaultClient->RequestCount() : 0;
    }
    /// A response action that records the response.
    Engine::Action<ResponsePtr> Record(const std::string& tag = {}) {
        // The tag is copied because the action runs frames later, while the fixture is held by
        // pointer and has to outlive the call. Record("third:") yields texts such as
        // "third:Completed:200:3".
        return [this, tag](ResponsePtr response) {
            events.push_back(tag + Describe(*response));
            last = response;
        };
    }
    Engine::Action<> RecordCancel(const std::string& tag = {}) {
        return [this, tag] { events.push_back(tag + "cancel"); };
    }
    bool StepUntilEvents(std::size_t count) {
        // Compares with >= so that a surplus outcome also ends the wait; the test's comparison of
        // the whole list then exposes it.
        return WebTesting::StepUntil([&] { return events.size() >= count; });
    }
    /// Sends a request and waits (bounded) for its one outcome.
    std::string Fetch(std::shared_ptr<RestManager::IRequest> request) {
        // Clearing makes front() the outcome of this request. The member last is not reset, so
        // after a cancel it still holds an earlier response.
        events.clear();
        request->Send(Record(), RecordCancel());
        EXPECT_TRUE(StepUntilEvents(1));
        // EXPECT_TRUE does not leave the function, so the list can be empty after a failed wait,
        // and front() on an empty vector is undefined.
        return events.empty() ? std::string("nothing") : events.front();
    }

    // Declaration order matters: members are built top down and destroyed bottom up. The registry
    // scope is in place before the engine starts and outlasts it, and the client and responses are
    // dropped before the server stops.
    Engine::Registry::Scope scope_{TestRegistry()};
    Engine::TestEngine engine_;
    RestTesting::RestServer server;
    Engine::Ref<RestTestInitialiser> initialiser;
    std::shared_ptr<RestManager::IClient> client;
    Strings events;
    ResponsePtr last;
};

// Separates answers from failures of the exchange. Codes 404 and 503 are still Completed, since an
// answer arrived; a truncated body, a redirect loop and a refused redirect give Error. The slow
// row expects 20 chunks of 1024 bytes, 20480 characters in all.
TEST_F(RestManagerTest, OutcomesArriveOnTheMainThreadWithStatusBodyAndHeaders) {
    struct Row {
        const char* name;
        const char* resource;
        std::string expected;
    } rows[] = {
        {"Success", "json", R"(Completed:200:{"name":"kite","value":3})"},
        {"NotFound", "status/404", "Completed:404:status"},
        {"ServerError", "status/503", "Completed:503:status"},
        {"SlowServer", "slow", "Completed:200:" + std::string(20 * 1024, 's')},
        {"TruncatedBody", "cut", "Error"},
        {"RedirectFollowed", "redirect", R"(Completed:200:{"name":"kite","value":3})"},
        {"RedirectLoop", "loop", "Error"},
        {"RedirectOffLoopback", "away", "Error"},
    };
    // Taken on the thread that steps the frames, which is the one the actions are expected to run
    // on.
    const std::thread::id mainThread = std::this_thread::get_id();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A default-constructed id stands for no thread, so it cannot equal mainThread unless the
        // action really ran and set it.
        std::thread::id deliveredOn;
        events.clear();
        // The test keeps no reference to the request, so the call has to stay alive by itself
        // until its outcome is delivered.
        client->CreateRequest(row.resource, Method::Get)->Send([&](ResponsePtr response) {
            deliveredOn = std::this_thread::get_id();
            events.push_back(Describe(*response));
            last = response;
        }, RecordCancel());
        ASSERT_TRUE(StepUntilEvents(1));
        EXPECT_EQ(events, Strings{row.expected});
        EXPECT_EQ(deliveredOn, mainThread);
    }
    EXPECT_EQ(Pending(), 0u);
}

// Ignores what Fetch returns and reads the message through last, which holds the newest response.
TEST_F(RestManagerTest, FailuresCarryTheirMessages) {
    Fetch(client->CreateRequest("cut", Method::Get));
    // Error() throws unless the status is Error, so the status is asserted before the first
    // message is read.
    ASSERT_EQ(last->Status(), Status::Error);
    EXPECT_EQ(last->Error()->Message, "The response ended before its announced length.");
    Fetch(client->CreateRequest("loop", Method::Get));
    EXPECT_EQ(last->Error()->Message, "Too many redirects (more than 5).");
    Fetch(client->CreateRequest("away", Method::Get));
    // rfind with start position 0 can match at the beginning only, which makes this a prefix test;
    // the remainder of the message is left open.
    EXPECT_EQ(last->Error()->Message.rfind("Redirect refused: Insecure connection refused", 0), 0u) << last->Error()->Message;

    auto* defaultClient = dynamic_cast<RestManager::DefaultClient*>(client.get());
    // The limit of 1000 lies below the 5000 bytes served at /big. It is set on this client's
    // transport, which is why it comes after the other calls made with it.
    defaultClient->PlatformClient().SetMaxResponseBytes(1000);
    Fetch(client->CreateRequest("big", Method::Get));
    EXPECT_EQ(last->Error()->Message, "The response is larger than the limit of 1000 bytes.");

    // The refusal arrives as an ordinary Error outcome; neither creating the client nor sending
    // throws.
    auto insecure = initialiser->restManager->CreateClient("http://example.com", RestManager::SubSystem::Default, false);
    Fetch(insecure->CreateRequest("x", Method::Get));
    EXPECT_EQ(last->Error()->Message, "Insecure connection refused: plain http is allowed only to 127.0.0.1, ::1 and localhost, not to 'example.com'.");
}

TEST_F(RestManagerTest, ResponseErrorCodeAndTheReadingRules) {
    Fetch(client->CreateRequest("json", Method::Get));
    // The server sends "application/json; charset=utf-8", so the type is reported without its
    // parameters.
    EXPECT_EQ(last->ContentType(), "application/json");
    // The body {"name":"kite","value":3} is 25 bytes long.
    EXPECT_EQ(last->ContentLength(), 25);
    EXPECT_EQ(last->Headers().at("EC").AsString(), "E42");
    auto* transport = dynamic_cast<Kestrune::Networking::ITransportResponse*>(last.get());
    ASSERT_NE(transport, nullptr);
    // The error code is the value of the EC header that /json adds. An answer without that header,
    // as from /status/200 below, gives nullopt and does not throw.
    EXPECT_EQ(transport->ErrorCode(), std::optional<std::string>("E42"));
    EXPECT_EQ(transport->StatusCodeValue(), 200);
    // Each getter is bound to its status: on a completed response both Exception() and Error()
    // throw instead of returning something empty.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { last->Exception(); },
                                                                 "Execption has not been set. Check Status for 'Exception' before calling");
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { last->Error(); },
                                                                 "Error has not been set. Check Status for 'Error' before calling");

    Fetch(client->CreateRequest("status/200", Method::Get));
    EXPECT_EQ(dynamic_cast<Kestrune::Networking::ITransportResponse*>(last.get())->ErrorCode(), std::nullopt);

    auto request = client->CreateRequest("late/1500", Method::Get);
    // The route answers after 1500 ms, well past these 200 ms, so the time-out is certain to come
    // first.
    request->SetTimeout(0.2f);
    EXPECT_EQ(Fetch(request), "TimedOut");
    const char* notCompleted = "The request did not complete. Check Status for 'Completed' before calling";
    // Here ErrorCode() throws, unlike the nullopt above: "no code in the answer" and "no answer"
    // stay distinguishable.
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { dynamic_cast<Kestrune::Networking::ITransportResponse*>(last.get())->ErrorCode(); },
                                                                 notCompleted);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { last->Content(); }, notCompleted);
    TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { last->StatusCode(); }, notCompleted);
}

TEST_F(RestManagerTest, TimeOutsOfTheClientAndReadWriteStalls) {
    client->SetTimeout(0.2f);
    EXPECT_EQ(Fetch(client->CreateRequest("late/1500", Method::Get)), "TimedOut");
    // A request's own time-out wins; an infinite one is no limit at all.
    auto unlimited = client->CreateRequest("late/400", Method::Get);
    // The answer takes 400 ms, twice the client's limit of 200 ms, so completing proves that the
    // request's own setting was applied.
    unlimited->SetTimeout(std::numeric_limits<float>::infinity());
    EXPECT_EQ(Fetch(unlimited), "Completed:200:late");
    // Lifts the 0.2 s limit again. The slow answer below needs at least 200 ms for its 20 pauses
    // and would otherwise run into it, and the stall has to be ended by the read limit alone.
    client->SetTimeout(0.0f);

    // The stall is 2.5 s; the slow answer moves data well within a second (the server may
    // compress it and send it in one piece at the end).
    client->SetReadWriteTimeout(1.0f);
    EXPECT_EQ(Fetch(client->CreateRequest("stall", Method::Get)), "TimedOut");
    EXPECT_EQ(last->Status(), Status::TimedOut);
    // "Completed:200:" is 14 characters long; cutting there leaves the 20480-character body out of
    // a failure message.
    EXPECT_EQ(Fetch(client->CreateRequest("slow", Method::Get)).substr(0, 14), "Completed:200:");
}

// Needs neither engine nor server, as the conversions are static. 2.5 s gives 2500, and 0.0004 s
// is 0.4 ms and is cut to 0. 3.0e9 s would be 3.0e12 ms, beyond the 32-bit maximum of 2147483647,
// and stops there; infinity has its own marker, kNoLimit.
TEST(RestManagerTimeouts, SecondsBecomeMillisecondsTruncatedAndSaturated) {
    struct Row {
        const char* name;
        float seconds;
        std::int32_t milliseconds;
    } rows[] = {
        {"TwoAndAHalf", 2.5f, 2500},
        {"BelowOneMillisecond", 0.0004f, 0},
        {"Zero", 0.0f, 0},
        {"BeyondThe32BitRange", 3.0e9f, std::numeric_limits<std::int32_t>::max()},
        {"Infinite", std::numeric_limits<float>::infinity(), Engine::HttpRestClient::kNoLimit},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(RestManager::ToMilliseconds(row.seconds), row.milliseconds);
    }
    EXPECT_EQ(RestManager::ToSeconds(2500), 2.5f);
    // The marker must map back to infinity, or an unlimited time-out would read as a finite number
    // after a round trip.
    EXPECT_EQ(RestManager::ToSeconds(Engine::HttpRestClient::kNoLimit), std::numeric_limits<float>::infinity());
    // NaN needs a check of its own, because it compares false with every bound and would pass a
    // plain range test.
    TestSupport::ExpectThrows<Engine::ArgumentException>([] { RestManager::ToMilliseconds(std::nanf("")); }, "A time-out must be a number of seconds.",
                                                         "value");
    TestSupport::ExpectThrows<Engine::ArgumentOutOfRangeException>([] { RestManager::ToMilliseconds(-1.0f); },
                                                                   "A time-out must not be negative.", "value");
}

TEST_F(RestManagerTest, RequestsBuildEscapedAddressesAndRefuseHeaderInjection) {
    auto request = client->CreateRequest("users/{id}/items", Method::Get);
    request->AddUrlSegmentParameter("id", "a/b c?#");
    // Unescaped, this value would read as a second parameter y=z. As %26 and %3D its two
    // separators remain part of q.
    request->AddQueryParameter("q", "x&y=z");
    request->AddQueryParameter("lang", "en");
    // The segment is escaped too: '/' becomes %2F, the space %20, '?' %3F and '#' %23, so the
    // value stays one segment. Query parameters keep the order in which they were added.
    EXPECT_EQ(request->Uri(), server.Base() + "/users/a%2Fb%20c%3F%23/items?q=x%26y%3Dz&lang=en");
    request->SetTimeout(2.5f);
    EXPECT_EQ(request->Timeout(), 2.5f);

    // The one accepted header. The RepeatedName row collides with it, and the count after the loop
    // shows that the refused ones left nothing behind.
    request->AddHeader("X-Test", "one");
    struct Row {
        const char* name;
        const char* header;
        const char* value;
        const char* message;
        const char* parameter;
    } rows[] = {
        {"CarriageReturnInValue", "X-A", "a\rInjected: yes", "A header value must not hold CR, LF or NUL.", "value"},
        {"LineFeedInValue", "X-A", "a\nInjected: yes", "A header value must not hold CR, LF or NUL.", "value"},
        {"LineFeedInName", "X-A\nInjected", "a", "A header name must be a non-empty HTTP token.", "name"},
        {"ColonInName", "X-A: b", "a", "A header name must be a non-empty HTTP token.", "name"},
        {"EmptyName", "", "a", "A header name must be a non-empty HTTP token.", "name"},
        {"RepeatedName", "X-Test", "two", "A header named 'X-Test' has already been added.", "name"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        TestSupport::ExpectThrows<Engine::ArgumentException>([&] { request->AddHeader(row.header, row.value); }, row.message, row.parameter);
    }
    EXPECT_EQ(request->Headers().size(), 1u);
    // Lists the raw values, unescaped, by kind and not by time of adding: the header was added
    // last yet stands first, and the segment, added first, stands last.
    EXPECT_EQ(request->Content(), "X-Test=one q=x&y=z lang=en id=a/b c?#");

    // A segment without a value is accepted when the request is created; the problem is reported
    // as the outcome of the send.
    auto missing = client->CreateRequest("users/{id}", Method::Get);
    EXPECT_EQ(Fetch(missing), "Error");
    EXPECT_EQ(last->Error()->Message, "The resource's segment 'id' has no value.");
}

TEST_F(RestManagerTest, BodiesGoOutWithTheirSerialiserAndTypedResponsesAreDeserialised) {
    auto post = client->CreateRequest("echo", Method::Post);
    // The serialiser set on the request also decides the Content-Type that the echo reports.
    post->SetJsonSerialiser(std::make_shared<ItemJsonSerialiser>());
    post->AddBody(Item{"kite", 7});
    post->AddHeader("X-Test", "sent");
    EXPECT_EQ(Fetch(post), R"(Completed:200:POST|application/json|{"name":"kite","value":7}|sent)");

    auto xml = client->CreateRequest("echo", Method::Put);
    // The format selects which serialiser is used, so setting the XML serialiser alone would not
    // be enough.
    xml->SetFormat(RestManager::RequestFormat::XML);
    xml->SetXmlSerialiser(std::make_shared<ItemXmlSerialiser>());
    xml->AddBody(Item{"box", 1});
    // The echo ends in a bare '|' because no X-Test header was sent.
    EXPECT_EQ(Fetch(xml), R"(Completed:200:PUT|application/xml|<item name="box"/>|)");

    auto raw = client->CreateRequest("echo", Method::Patch);
    // Text that is JSON already goes out as it is, with no serialiser set on the request.
    raw->AddJsonBody(R"({"a":1})");
    EXPECT_EQ(Fetch(raw), R"(Completed:200:PATCH|application/json|{"a":1}|)");

    // No serialiser for the format: the send reports an exception, nothing reaches the server.
    auto unserialisable = client->CreateRequest("echo", Method::Post);
    unserialisable->AddBody(Item{"x", 0});
    // Earlier sends in this test have reached /echo too, so the check compares with the count
    // taken just before and not with 0.
    const int before = server.Count("/echo");
    EXPECT_EQ(Fetch(unserialisable), "Exception");
    EXPECT_EQ(server.Count("/echo"), before);

    // Reading a typed response needs a serialiser on the client; those set on requests above
    // served the outgoing bodies.
    client->AddResponseSerialiser(std::make_shared<ItemJsonSerialiser>());
    std::shared_ptr<RestManager::IResponse<Item>> typed;
    client->CreateRequest("json", Method::Get)->Send<Item>([&](std::shared_ptr<RestManager::IResponse<Item>> response) { typed = response; }, {});
    ASSERT_TRUE(WebTesting::StepUntil([&] { return typed != nullptr; }));
    EXPECT_EQ(typed->Status(), Status::Completed);
    EXPECT_EQ(typed->Data().name, "kite");
    EXPECT_EQ(typed->Data().value, 3);

    // Without this reset the wait below would end at once on the previous response.
    typed = nullptr;
    client->CreateRequest("badjson", Method::Get)->Send<Item>([&](std::shared_ptr<RestManager::IResponse<Item>> response) { typed = response; }, {});
    ASSERT_TRUE(WebTesting::StepUntil([&] { return typed != nullptr; }));
    EXPECT_EQ(typed->Status(), Status::Exception);
    // The answer did arrive, so its text can still be read although converting it failed. A
    // timed-out request, by contrast, throws here.
    EXPECT_EQ(typed->Content(), "not json");
}

TEST_F(RestManagerTest, CancelWhileInFlightReportsTheCancelOnlyAndCancelAfterTheReportIsFalse) {
    auto running = client->CreateRequest("late/1500", Method::Get);
    const std::shared_ptr<IHandle> handle = running->Send(Record(), RecordCancel());
    // Waits until the server has recorded the request, so the cancel hits a call in flight and not
    // one yet to be sent.
    ASSERT_TRUE(WebTesting::WaitUntil([&] { return server.Count("/late") == 1; }));
    EXPECT_TRUE(handle->Cancel());
    // The first cancel has already decided the outcome, so a second one has no effect and says so.
    EXPECT_FALSE(handle->Cancel());
    ASSERT_TRUE(StepUntilEvents(1));
    // Further frames give a stray second report the chance to show up in events.
    for (int frame = 0; frame < 5; ++frame) Engine::Application::Step(0.02);
    EXPECT_EQ(events, Strings{"cancel"});
    EXPECT_FALSE(handle->Cancel());

    // Both send forms: once the outcome has been delivered there is nothing left to cancel.
    auto untyped = client->CreateRequest("json", Method::Get);
    Fetch(untyped);
    // The request object is its own handle, which is why it can be cast to IHandle.
    EXPECT_FALSE(std::dynamic_pointer_cast<IHandle>(untyped)->Cancel());
    bool delivered = false;
    auto typedRequest = client->CreateRequest("json", Method::Get);
    const auto typedHandle = typedRequest->Send<std::string>([&](std::shared_ptr<RestManager::IResponse<std::string>>) { delivered = true; }, {});
    ASSERT_TRUE(WebTesting::StepUntil([&] { return delivered; }));
    EXPECT_FALSE(typedHandle->Cancel());
    EXPECT_EQ(Pending(), 0u);
}

TEST_F(RestManagerTest, QueueSendsStrictlyInTurn) {
    auto queue = initialiser->restManager->CreateQueue();
    for (const char* turn : {"1", "2", "3"}) queue->QueueRequest(client->CreateRequest(std::string("turn/") + turn, Method::Get), Record(), RecordCancel());
    // The first goes at once; the others wait for the response before them.
    ASSERT_TRUE(WebTesting::WaitUntil([&] { return server.Arrivals().size() == 1; }));
    // The running entry is counted until its outcome has been reported, so all three are still
    // there.
    EXPECT_EQ(queue->Count(), 3u);
    ASSERT_TRUE(StepUntilEvents(3));
    EXPECT_EQ(events, (Strings{"Completed:200:1", "Completed:200:2", "Completed:200:3"}));
    EXPECT_EQ(server.Arrivals(), (Strings{"1", "2", "3"}));
    // The route holds each request for about 30 ms, so sends that overlapped would have pushed
    // this above 1.
    EXPECT_EQ(server.MaxInFlight(), 1);
    EXPECT_EQ(queue->Count(), 0u);
}

TEST_F(RestManagerTest, QueueCancelsWaitingAndRunningEntriesAndMovesOn) {
    auto queue = initialiser->restManager->CreateQueue();
    // Occupies the queue for up to 1500 ms, which keeps the next two entries waiting while the
    // cancels are tried.
    const auto first = queue->QueueRequest(client->CreateRequest("late/1500", Method::Get), Record("first:"), RecordCancel("first:"));
    const auto second = queue->QueueRequest(client->CreateRequest("turn/2", Method::Get), Record("second:"), RecordCancel("second:"));
    queue->QueueRequest(client->CreateRequest("turn/3", Method::Get), Record("third:"), RecordCancel("third:"));

    EXPECT_TRUE(second->Cancel());
    // A waiting entry reports its cancel inside Cancel(), with no frame stepped in between.
    EXPECT_EQ(events, Strings{"second:cancel"});
    EXPECT_FALSE(second->Cancel());
    ASSERT_TRUE(WebTesting::WaitUntil([&] { return server.Count("/late") == 1; }));
    EXPECT_TRUE(first->Cancel());
    ASSERT_TRUE(StepUntilEvents(3));
    // The running entry reports its cancel through the stepped frames, and only then does the
    // third entry get its turn.
    EXPECT_EQ(events, (Strings{"second:cancel", "first:cancel", "third:Completed:200:3"}));
    // Just the /turn route records arrivals: the late request is absent for that reason, and "2"
    // because it was never sent.
    EXPECT_EQ(server.Arrivals(), Strings{"3"});
    EXPECT_FALSE(first->Cancel());
}

TEST_F(RestManagerTest, QueueMovesOnAfterAnActionThrowsAndAfterAClientShutdown) {
    auto queue = initialiser->restManager->CreateQueue();
    auto other = initialiser->restManager->CreateClient(server.Base(), RestManager::SubSystem::Default, false);
    queue->QueueRequest(client->CreateRequest("turn/1", Method::Get),
                        [this](ResponsePtr response) {
                            // Recorded before the throw, so the list proves that the action ran.
                            // The exception must not keep the queue from advancing.
                            events.push_back("throwing:" + Describe(*response));
                            throw Engine::InvalidOperationException("listener failed");
                        },
                        {});
    // Released before the queue reaches it: it reports the cancel when its turn comes.
    queue->QueueRequest(other->CreateRequest("turn/2", Method::Get), Record(), RecordCancel("released:"));
    other->Release();
    queue->QueueRequest(client->CreateRequest("turn/3", Method::Get), Record(), RecordCancel());
    ASSERT_TRUE(StepUntilEvents(3));
    EXPECT_EQ(events, (Strings{"throwing:Completed:200:1", "released:cancel", "Completed:200:3"}));
    // "2" is missing: an entry whose client is gone is reported as cancelled without reaching the
    // server.
    EXPECT_EQ(server.Arrivals(), (Strings{"1", "3"}));
}

TEST_F(RestManagerTest, ClientShutdownCancelsRunningCalls) {
    auto running = client->CreateRequest("late/1500", Method::Get);
    running->Send(Record(), RecordCancel());
    // Created before the release, so it belongs to a client that is shut down by the time it is
    // sent.
    auto unsent = client->CreateRequest("json", Method::Get);
    ASSERT_TRUE(WebTesting::WaitUntil([&] { return server.Count("/late") == 1; }));
    client->Release();
    // Release() aborts but does not report at once; the call stays pending until a stepped frame
    // delivers its cancel.
    EXPECT_EQ(Pending(), 1u);
    ASSERT_TRUE(StepUntilEvents(1));
    EXPECT_EQ(events, Strings{"cancel"});
    EXPECT_EQ(Pending(), 0u);
    // An aborted request reports its cancel as soon as it is sent.
    unsent->Send(Record(), RecordCancel("unsent:"));
    // No frame is stepped between the send and this check, so the report must come from within
    // Send().
    EXPECT_EQ(events, (Strings{"cancel", "unsent:cancel"}));
    // Keeps TearDown from releasing the client a second time.
    client = nullptr;
}

TEST_F(RestManagerTest, UnknownSubsystemIsNotImplemented) {
    TestSupport::ExpectThrows<Engine::NotImplementedException>(
        [&] { initialiser->restManager->CreateClient(server.Base(), static_cast<RestManager::SubSystem>(1), false); },
        "Rest SubSystem 1 is not implemented");
    TestSupport::ExpectThrows<Engine::ArgumentNullException>(
        [&] { initialiser->restManager->CreateQueue()->QueueRequest(client->CreateRequest(Method::Get), nullptr, {}); }, "Value cannot be null.",
        "responseAction");
    EXPECT_EQ(ItemJsonSerialiser().ReponseContentTypeList(), (Strings{"application/json", "text/json", "text/x-json", "text/javascript", "*+json"}));
    EXPECT_EQ(ItemJsonSerialiser().RequestContentType(), "application/json");
}

} // namespace
