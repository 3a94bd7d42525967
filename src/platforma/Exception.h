#pragma once
// The error that the platform functions raise, as the toolkit's default error display shows it.

#include <stdexcept>
#include <string>

class Exception : public std::runtime_error {
public:
    // The message in UTF-8.
    explicit Exception(const std::string& zprava) : std::runtime_error(zprava) {}
    std::string Message() const { return what(); }
};
