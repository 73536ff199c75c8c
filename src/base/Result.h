#pragma once
// The outcome of an operation that can fail for a reason the user should be told: a value, or
// the reason in words ("cannot write /x/y.mtp: Permission denied"). Status is the outcome of an
// operation that has no value.

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace tidepane {

// Why an operation failed, in words for a message or a command's error output.
struct Failure {
    std::string reason;
};

template <typename T>
class [[nodiscard]] Result {
public:
    Result(T value) : outcome_(std::move(value)) {}  // NOLINT: a value is a success
    Result(Failure failure) : outcome_(std::move(failure)) {}  // NOLINT: so is a failure

    bool ok() const { return std::holds_alternative<T>(outcome_); }
    explicit operator bool() const { return ok(); }
    const T& value() const { return std::get<T>(outcome_); }
    // The reason of a failure; empty for a success.
    const std::string& reason() const {
        static const std::string none;
        return ok() ? none : std::get<Failure>(outcome_).reason;
    }

private:
    std::variant<T, Failure> outcome_;
};

class [[nodiscard]] Status {
public:
    Status() = default;  // success
    Status(Failure failure) : reason_(std::move(failure.reason)), failed_(true) {}  // NOLINT

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    const std::string& reason() const { return reason_; }

private:
    std::string reason_;
    bool failed_ = false;
};

}  // namespace tidepane
