#pragma once
// The exception kinds the game raises. Each derives from the matching standard exception so that
// callers can catch either; messages are the game's fixed English texts.
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class ArgumentException : public std::invalid_argument {
public:
    explicit ArgumentException(const std::string& message, std::string paramName = {})
        : std::invalid_argument(message), paramName_(std::move(paramName)) {}
    const std::string& ParamName() const { return paramName_; }

private:
    std::string paramName_;
};

class ArgumentNullException : public ArgumentException {
public:
    explicit ArgumentNullException(const std::string& paramName)
        : ArgumentException("Value cannot be null. (Parameter '" + paramName + "')", paramName) {}
    ArgumentNullException(const std::string& paramName, const std::string& message)
        : ArgumentException(message, paramName) {}
};

class ArgumentOutOfRangeException : public std::out_of_range {
public:
    explicit ArgumentOutOfRangeException(
        const std::string& paramName,
        const std::string& message = "Specified argument was out of the range of valid values.")
        : std::out_of_range(paramName.empty() ? message : message + " (Parameter '" + paramName + "')"),
          paramName_(paramName) {}
    // With the offending value, which the message ends with: "... (Parameter 'index')\nActual value was -1."
    template <typename V>
    requires std::is_integral_v<V> ArgumentOutOfRangeException(const std::string& paramName, V actualValue,
                                                               const std::string& message)
        : ArgumentOutOfRangeException(paramName, message, std::to_string(actualValue)) {}
    ArgumentOutOfRangeException(const std::string& paramName, const std::string& message,
                                const std::string& actualValue)
        : std::out_of_range(ArgumentOutOfRangeException(paramName, message).what() +
                            std::string("\nActual value was ") + actualValue + "."),
          paramName_(paramName),
          actualValue_(actualValue) {}
    const std::string& ParamName() const { return paramName_; }
    // The value's text; empty when none was given.
    const std::string& ActualValue() const { return actualValue_; }

private:
    std::string paramName_;
    std::string actualValue_;
};

class InvalidOperationException : public std::logic_error {
public:
    explicit InvalidOperationException(const std::string& message) : std::logic_error(message) {}
};

class IndexOutOfRangeException : public std::out_of_range {
public:
    IndexOutOfRangeException() : std::out_of_range("Index was outside the bounds of the array.") {}
    explicit IndexOutOfRangeException(const std::string& message) : std::out_of_range(message) {}
};

class NotSupportedException : public std::logic_error {
public:
    explicit NotSupportedException(const std::string& message = "Specified method is not supported.")
        : std::logic_error(message) {}
};

class FormatException : public std::invalid_argument {
public:
    explicit FormatException(const std::string& message) : std::invalid_argument(message) {}
};

// Content that cannot be read: names the file and, where there is one, the parser's position.
class ContentException : public std::runtime_error {
public:
    explicit ContentException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
