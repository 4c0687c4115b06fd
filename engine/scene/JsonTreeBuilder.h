#pragma once
// Builds an ordered JSON tree from nlohmann's SAX events as its own DOM parser does, under a
// nesting limit, appending object members without a look-up. The reader deriving from it decides
// what a repeated member name means and how each failure is reported.

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace Engine {

/// SAX handler that builds a tree (CRTP). `Derived` provides `[[noreturn]] void TooDeep(int maxDepth)`
/// and `[[noreturn]] void Invalid(const std::string& message)` (the parser's message without its tag), and may
/// hide `CheckKey` (before each member), `Opened` and `Closed` (after an object or array starts or ends).
template <typename Derived>
class JsonTreeBuilder {
public:
    using Json = nlohmann::ordered_json;
    using number_integer_t = Json::number_integer_t;
    using number_unsigned_t = Json::number_unsigned_t;
    using number_float_t = Json::number_float_t;
    using string_t = Json::string_t;
    using binary_t = Json::binary_t;

    /// Builds into `root`; a container opened at `maxDepth` levels already is refused.
    JsonTreeBuilder(Json& root, int maxDepth) : root_(root), maxDepth_(maxDepth) {}

    /// The SAX events.
    bool null() { return Add(nullptr); }
    bool boolean(bool value) { return Add(value); }
    bool number_integer(number_integer_t value) { return Add(value); }
    bool number_unsigned(number_unsigned_t value) { return Add(value); }
    bool number_float(number_float_t value, const string_t&) { return Add(value); }
    bool string(string_t& value) { return Add(std::move(value)); }
    bool binary(binary_t& value) { return Add(Json::binary(std::move(value))); }
    bool start_object(std::size_t) { return Open(Json::value_t::object); }
    bool key(string_t& value) {
        Self().CheckKey(value);
        key_ = std::move(value);
        return true;
    }
    bool end_object() { return Close(); }
    bool start_array(std::size_t) { return Open(Json::value_t::array); }
    bool end_array() { return Close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
        std::string message = error.what();
        // Drop nlohmann's "[json.exception.parse_error.101] " tag.
        if (auto tag = message.find("] "); message.starts_with("[json.exception") && tag != std::string::npos)
            message.erase(0, tag + 2);
        Self().Invalid(message);
        return false;
    }

protected:
    /// By default a repeated member is appended again (the later one wins when read).
    void CheckKey(const string_t&) {}
    /// By default nothing is tracked per container.
    void Opened() {}
    void Closed() {}

private:
    Derived& Self() { return static_cast<Derived&>(*this); }

    template <typename V>
    bool Add(V&& value) {
        Place(Json(std::forward<V>(value)));
        return true;
    }
    Json* Place(Json&& value) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return &root_;
        }
        Json& top = *stack_.back();
        if (top.is_array()) {
            auto& array = top.template get_ref<typename Json::array_t&>();
            array.push_back(std::move(value));
            return &array.back();
        }
        auto& object = top.template get_ref<typename Json::object_t&>();
        object.Json::object_t::Container::emplace_back(std::move(key_), std::move(value));
        return &object.back().second;
    }
    bool Open(typename Json::value_t kind) {
        if (static_cast<int>(stack_.size()) >= maxDepth_) Self().TooDeep(maxDepth_);
        stack_.push_back(Place(Json(kind)));
        Self().Opened();
        return true;
    }
    bool Close() {
        stack_.pop_back();
        Self().Closed();
        return true;
    }

    Json& root_;
    int maxDepth_;
    std::vector<Json*> stack_;
    std::string key_;
};

} // namespace Engine
