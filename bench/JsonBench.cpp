// The save game's JSON: a dictionary of mixed values (doubles, integers, strings, flags and a few
// lists of strings) written and read through JsonLibraryHelper with automatic type names, beside
// nlohmann-json dumping and parsing the same data as a plain document.

#include <benchmark/benchmark.h>

#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/lang/Registry.h"
#include "framework/core/CoreTestRegistry.h"
#include "engine/lang/Text.h"
#include "framework/core/json/JsonLibraryHelper.h"

namespace {

using Engine::Value;
using Save = std::map<std::string, Value>;

Engine::Registry& BenchRegistry() {
    static Engine::Registry registry;
    // The static initialiser runs the sealing once, on the first call, and the comma operator
    // turns that call into a `true` to store. The lambda adds the string list type because
    // MakeSave puts such lists into its values.
    static const bool ready = (TestSupport::SealCoreTestRegistry(registry, [](Engine::Registry& r) { r.Ensure<std::vector<std::string>>(); }), true);
    static_cast<void>(ready);
    return registry;
}

// Keys like the idle game's ("IdleGameManager_SoftCurrency_0"), values cycling through the kinds.
Save MakeSave(std::size_t count) {
    // Indexed by `kind`, so the order must match the switch below and the number of entries must
    // match the modulus 5.
    const char* prefixes[] = {"IdleGameManager_SoftCurrency_", "IdleGameManager_Level_", "Upgrade_Name_", "InputUnlocked_",
                              "TemplateSaveGameManager_Keys_"};
    Save save;
    for (std::size_t i = 0; i < count; ++i) {
        const std::string index = Engine::Text::ToString(i);
        const std::size_t kind = i % 5;
        Value value;
        switch (kind) {
        case 0: value = Value(static_cast<double>(i) * 1.37 + 0.1); break;
        case 1: value = Value(static_cast<int>(i)); break;
        case 2: value = Value("Gate " + index); break;
        // Kind 3 falls on i = 3, 8, 13, 18, which are odd and even in turn, so the flags alternate
        // between false and true.
        case 3: value = Value(i % 2 == 0); break;
        default:
            // This branch sees i = 4, 9, 14 and so on; the test picks 4, 29, 54, one in five of
            // them. A save of 1000 entries thus holds 40 lists, such as {"a29", "b29", "c"}, and
            // the other 160 entries here are doubles.
            value = i % 25 == 4 ? Value::From(std::vector<std::string>{"a" + index, "b" + index, "c"}) : Value(static_cast<double>(i) / 3.0);
            break;
        }
        // The index in the key keeps keys unique, so emplace drops nothing and the save ends with
        // exactly `count` entries. The map orders them by key text, not by i.
        save.emplace(prefixes[kind] + index, value);
    }
    return save;
}

// Copies each value into the JSON type that matches its kind. The default branch takes whatever is
// left to be a list of strings, so a new kind in MakeSave needs its own case here.
nlohmann::ordered_json ToDocument(const Save& save) {
    // Has to start as an object: a default-constructed document is null, and get_ref below would
    // throw a type error on it.
    nlohmann::ordered_json document = nlohmann::ordered_json::object();
    // A reference to the document's own storage, so what the loop appends lands in the document
    // directly.
    auto& members = document.get_ref<nlohmann::ordered_json::object_t&>();
    for (const auto& [key, value] : save) {
        nlohmann::ordered_json item;
        switch (value.GetKind()) {
        case Value::Kind::Double: item = value.As<double>(); break;
        case Value::Kind::Int32: item = value.As<int>(); break;
        case Value::Kind::String: item = value.AsString(); break;
        case Value::Kind::Boolean: item = value.AsBoolean(); break;
        default: item = value.As<std::vector<std::string>>(); break;
        }
        // Keys are unique: append without the ordered map's linear look-up.
        members.nlohmann::ordered_json::object_t::Container::emplace_back(key, std::move(item));
    }
    return document;
}

void SerialiseOurs(benchmark::State& state) {
    // Declared first and so destroyed last: the scope covers building the save as well as every
    // timed call.
    const Engine::Registry::Scope scope(BenchRegistry());
    const Save save = MakeSave(static_cast<std::size_t>(state.range(0)));
    // Boxed once outside the loop, which keeps this step out of the measured time.
    const Value boxed = Value::From(save);
    for (auto _ : state) {
        std::string text = Kestrune::JsonLibraryHelper::SerialiseObject(boxed);
        benchmark::DoNotOptimize(text);
    }
}

void SerialiseBaseline(benchmark::State& state) {
    state.SetLabel("nlohmann dump");
    const Engine::Registry::Scope scope(BenchRegistry());
    const nlohmann::ordered_json document = ToDocument(MakeSave(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        std::string text = document.dump();
        benchmark::DoNotOptimize(text);
    }
}

void ParseOurs(benchmark::State& state) {
    const Engine::Registry::Scope scope(BenchRegistry());
    const std::string text = Kestrune::JsonLibraryHelper::SerialiseObject(MakeSave(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        // The map is built and destroyed within the iteration, so the time includes freeing it;
        // the baseline's document is treated the same way.
        Save save = Kestrune::JsonLibraryHelper::DeserialiseObject<Save>(text);
        benchmark::DoNotOptimize(save);
    }
}

// nlohmann::json, not ordered_json: the ordered map looks every key up while parsing, which makes
// a 10,000-member object quadratic and would flatter the comparison.
void ParseBaseline(benchmark::State& state) {
    state.SetLabel("nlohmann parse");
    const Engine::Registry::Scope scope(BenchRegistry());
    // Made by the same call as in ParseOurs rather than by nlohmann's dump, so both parsers read
    // text from the same writer.
    const std::string text = Kestrune::JsonLibraryHelper::SerialiseObject(MakeSave(static_cast<std::size_t>(state.range(0))));
    for (auto _ : state) {
        nlohmann::json document = nlohmann::json::parse(text);
        benchmark::DoNotOptimize(document);
    }
}

BENCHMARK(SerialiseOurs)->Name("JsonSerialise/Ours")->Arg(1000)->Arg(10000);
BENCHMARK(SerialiseBaseline)->Name("JsonSerialise/Baseline")->Arg(1000)->Arg(10000);
BENCHMARK(ParseOurs)->Name("JsonParse/Ours")->Arg(1000)->Arg(10000);
BENCHMARK(ParseBaseline)->Name("JsonParse/Baseline")->Arg(1000)->Arg(10000);

} // namespace
