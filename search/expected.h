#pragma once

#include "text/translatable.h"

#include <string>
#include <utility>
#include <variant>

// How the program's readers return what they read: a value, or else the message that tells the
// user why there is none. Shaped like C++23's std::expected with a message as its error, which
// the compilers we build with do not all have yet.
namespace velmora {

// The message of a failed reading, complete and ready to show (made visible by whoever shows it):
// a phrase that a window or the command line says in its language, or a text that stays as it is.
struct Failure {
    Failure(Phrase phrase) : message(std::move(phrase)) {}               // NOLINT: implicit
    Failure(std::string text) : message(formulaLine(std::move(text))) {} // NOLINT: implicit
    Failure(const char* text) : Failure(std::string(text)) {}            // NOLINT: implicit
    Phrase message;
};

template <typename Value> class Expected {
public:
    // Implicit, so that a reader can `return value;` or `return Failure{...};`.
    Expected(Value value) : state_(std::in_place_index<0>, std::move(value)) {}
    Expected(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    [[nodiscard]] bool has_value() const noexcept { return state_.index() == 0; }
    explicit operator bool() const noexcept { return has_value(); }

    // Only when has_value().
    [[nodiscard]] const Value& value() const { return std::get<0>(state_); }
    [[nodiscard]] const Value& operator*() const { return value(); }
    [[nodiscard]] const Value* operator->() const { return &value(); }

    // Only when !has_value(): the message, and the message in English.
    [[nodiscard]] const Phrase& failure() const { return std::get<1>(state_).message; }
    [[nodiscard]] std::string error() const { return englishText(failure()); }

private:
    std::variant<Value, Failure> state_;
};

} // namespace velmora
