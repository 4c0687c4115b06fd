#pragma once
// Checking what a call throws: the exception's kind, its exact message and, for the argument kinds,
// the parameter's name. A failure is reported at the caller's line, says what was thrown instead
// (kind and message) or that nothing was, and does not end the test, so the check suits loops over
// tables of cases (give each row a SCOPED_TRACE).
//
//     TestSupport::ExpectThrows<Engine::InvalidOperationException>([&] { pool.Enqueue(work); },
//                                                                  "The thread pool has been shut down.");
//     TestSupport::ExpectThrows<Engine::ArgumentException>([&] { VersionNumber("x"); },
//                                                          "Value: x: is not a valid version number", "stringValue");

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <optional>
#include <source_location>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>

#include <gtest/gtest.h>

#include "engine/lang/Exception.h"

namespace TestSupport {

namespace ExpectThrowDetail {

/// The C++ name of a type as written in source ("Engine::ArgumentException").
inline std::string TypeName(const std::type_info& type) {
    int status = 0;
    const std::unique_ptr<char, void (*)(void*)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

/// "<kind>: <message>" of the exception being handled, for a failure that names what was thrown.
inline std::string DescribeCurrent() {
    try {
        throw;
    } catch (const Engine::Exception& error) {
        return std::string(error.KindName()) + ": " + error.Message();
    } catch (const std::exception& error) {
        return TypeName(typeid(error)) + ": " + error.what();
    } catch (...) {
        return "an object that is not a std::exception";
    }
}

inline std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

template <typename TException, typename TCall>
void Check(TCall&& call, std::string_view message, std::optional<std::string_view> paramName, const std::source_location& where) {
    const std::string expected = TypeName(typeid(TException));
    try {
        call();
    } catch (const TException& error) {
        if (std::string_view(error.what()) != message) {
            ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                << "The " << expected << " thrown has the wrong message.\n  Actual: " << Quoted(error.what())
                << "\nExpected: " << Quoted(message);
        }
        if constexpr (std::is_base_of_v<Engine::ArgumentException, TException>) {
            if (paramName && error.ParamName() != *paramName) {
                ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
                    << "The " << expected << " thrown names the wrong parameter.\n  Actual: " << Quoted(error.ParamName())
                    << "\nExpected: " << Quoted(*paramName);
            }
        }
        return;
    } catch (...) {
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
            << "Expected " << expected << " " << Quoted(message) << ", but the call threw " << DescribeCurrent();
        return;
    }
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line()))
        << "Expected " << expected << " " << Quoted(message) << ", but the call threw nothing.";
}

} // namespace ExpectThrowDetail

/// Expects `call` to throw TException (or a kind derived from it) whose message is exactly `message`.
template <typename TException, typename TCall>
void ExpectThrows(TCall&& call, std::string_view message, std::source_location where = std::source_location::current()) {
    ExpectThrowDetail::Check<TException>(std::forward<TCall>(call), message, std::nullopt, where);
}

/// As above, for an argument kind that must also name the parameter `paramName`.
template <typename TException, typename TCall>
    requires std::is_base_of_v<Engine::ArgumentException, TException>
void ExpectThrows(TCall&& call, std::string_view message, std::string_view paramName,
                  std::source_location where = std::source_location::current()) {
    ExpectThrowDetail::Check<TException>(std::forward<TCall>(call), message, paramName, where);
}

} // namespace TestSupport
