#pragma once
// The exception kinds that the system throws with fixed messages. Every kind derives from
// Engine::Exception, whose what() is the message exactly as given; the argument kinds also
// carry the name of the offending parameter. Kinds that C# gives a default message take it
// when constructed without one.

#include <exception>
#include <string>
#include <utility>

namespace Engine {

/// Base of every exception the system throws on purpose.
class Exception : public std::exception {
public:
    explicit Exception(std::string message) : message_(std::move(message)) {}
    const char* what() const noexcept override { return message_.c_str(); }
    /// The message as given, without decoration.
    const std::string& Message() const noexcept { return message_; }
    /// The kind's name as C# would show it ("InvalidOperationException"), for logs.
    virtual const char* KindName() const noexcept { return "Exception"; }

private:
    std::string message_;
};

#define ENGINE_EXCEPTION_KIND(Name, Base)                                   \
    class Name : public Base {                                              \
    public:                                                                 \
        using Base::Base;                                                   \
        const char* KindName() const noexcept override { return #Name; }    \
    };

// A kind that, thrown without a message, carries the text C# gives it by default.
#define ENGINE_EXCEPTION_KIND_WITH_DEFAULT(Name, Base, DefaultMessage)      \
    class Name : public Base {                                              \
    public:                                                                 \
        using Base::Base;                                                   \
        Name() : Base(DefaultMessage) {}                                    \
        const char* KindName() const noexcept override { return #Name; }    \
    };

ENGINE_EXCEPTION_KIND_WITH_DEFAULT(InvalidOperationException, Exception,
                                   "Operation is not valid due to the current state of the object.")
ENGINE_EXCEPTION_KIND(KeyNotFoundException, Exception)
ENGINE_EXCEPTION_KIND_WITH_DEFAULT(NotImplementedException, Exception, "The method or operation is not implemented.")
ENGINE_EXCEPTION_KIND_WITH_DEFAULT(NotSupportedException, Exception, "Specified method is not supported.")
ENGINE_EXCEPTION_KIND_WITH_DEFAULT(InvalidCastException, Exception, "Specified cast is not valid.")
ENGINE_EXCEPTION_KIND(FormatException, Exception)
ENGINE_EXCEPTION_KIND_WITH_DEFAULT(NullReferenceException, Exception,
                                   "Object reference not set to an instance of an object.")
ENGINE_EXCEPTION_KIND_WITH_DEFAULT(IndexOutOfRangeException, Exception, "Index was outside the bounds of the array.")
ENGINE_EXCEPTION_KIND(MissingMemberException, Exception)
ENGINE_EXCEPTION_KIND(MissingComponentException, Exception)
ENGINE_EXCEPTION_KIND(OverflowException, Exception)
ENGINE_EXCEPTION_KIND(TimeoutException, Exception)
ENGINE_EXCEPTION_KIND(IOException, Exception)
ENGINE_EXCEPTION_KIND(FileNotFoundException, IOException)
ENGINE_EXCEPTION_KIND(DirectoryNotFoundException, IOException)
ENGINE_EXCEPTION_KIND(OperationCanceledException, Exception)
ENGINE_EXCEPTION_KIND_WITH_DEFAULT(TargetParameterCountException, Exception, "Parameter count mismatch.")

/// An exception thrown inside a constructor or method that was invoked through reflection.
class TargetInvocationException : public Exception {
public:
    explicit TargetInvocationException(std::exception_ptr inner)
        : TargetInvocationException("Exception has been thrown by the target of an invocation.", std::move(inner)) {}
    TargetInvocationException(std::string message, std::exception_ptr inner)
        : Exception(std::move(message)), inner_(std::move(inner)) {}
    const char* KindName() const noexcept override { return "TargetInvocationException"; }
    /// The exception the invoked code threw.
    const std::exception_ptr& InnerException() const noexcept { return inner_; }

private:
    std::exception_ptr inner_;
};

/// An argument was not acceptable; carries the parameter's name (may be empty).
class ArgumentException : public Exception {
public:
    explicit ArgumentException(std::string message, std::string paramName = {})
        : Exception(std::move(message)), paramName_(std::move(paramName)) {}
    const char* KindName() const noexcept override { return "ArgumentException"; }
    /// The name of the parameter that was wrong.
    const std::string& ParamName() const noexcept { return paramName_; }

private:
    std::string paramName_;
};

/// A null argument. Takes the parameter name first, as C# does.
class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(std::string paramName, std::string message = "Value cannot be null.")
        : ArgumentException(std::move(message), std::move(paramName)) {}
    const char* KindName() const noexcept override { return "ArgumentNullException"; }
};

/// An argument outside its range. Takes the parameter name first, as C# does.
class ArgumentOutOfRangeException : public ArgumentException {
public:
    explicit ArgumentOutOfRangeException(std::string paramName,
                                         std::string message = "Specified argument was out of the range of valid values.")
        : ArgumentException(std::move(message), std::move(paramName)) {}
    const char* KindName() const noexcept override { return "ArgumentOutOfRangeException"; }
};

#undef ENGINE_EXCEPTION_KIND
#undef ENGINE_EXCEPTION_KIND_WITH_DEFAULT

} // namespace Engine
