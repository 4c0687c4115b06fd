#pragma once
// Reading the message of an exception in a test, whether it was caught by the code under test
// (an exception_ptr) or is thrown by a call the test makes.

#include <exception>
#include <functional>
#include <string>

namespace TestSupport {

/// The message of an exception; "?" for one that is not a std::exception.
inline std::string What(const std::exception_ptr& exception) {
    try {
        std::rethrow_exception(exception);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "?";
    }
}

/// The message of the TException `call` throws; "<no exception>" when it returns normally.
template <typename TException>
std::string MessageOf(const std::function<void()>& call) {
    try {
        call();
    } catch (const TException& error) {
        return error.what();
    }
    return "<no exception>";
}

} // namespace TestSupport
