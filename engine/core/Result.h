#pragma once
// What an operation that can fail gives back: its value, or an error saying why. The caller
// decides what to log or show; ENGINE_TRY and ENGINE_TRY_ASSIGN hand a failure on.
//
//   Result<Config> ReadConfig(path) {
//       ENGINE_TRY_ASSIGN(std::string text, ReadFile(path));
//       ENGINE_TRY(Check(text));
//       return Config{text};
//   }
#include <cassert>
#include <string>
#include <type_traits>
#include <utility>
#include <variant>

namespace engine {

// Why something failed, as a sentence for logs and messages.
struct Error {
    std::string message;
};

// The failure side of a Result, made by Fail.
template <typename E>
struct Failure {
    E error;
};

inline Failure<Error> Fail(std::string message) {
    return {Error{std::move(message)}};
}
template <typename E>
requires(!std::is_convertible_v<E, std::string>) Failure<E> Fail(E error) {
    return {std::move(error)};
}

template <typename T, typename E = Error>
class [[nodiscard]] Result {
public:
    Result(T value) : state_(std::in_place_index<0>, std::move(value)) {}
    template <typename F>
    Result(Failure<F> failure) : state_(std::in_place_index<1>, std::move(failure.error)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value; only when ok().
    T& value() & {
        assert(ok());
        return std::get<0>(state_);
    }
    const T& value() const& {
        assert(ok());
        return std::get<0>(state_);
    }
    T&& value() && {
        assert(ok());
        return std::get<0>(std::move(state_));
    }
    T& operator*() & { return value(); }
    const T& operator*() const& { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    T* operator->() { return &value(); }
    const T* operator->() const { return &value(); }

    // The error; only when not ok().
    const E& error() const& {
        assert(!ok());
        return std::get<1>(state_);
    }
    E&& error() && {
        assert(!ok());
        return std::get<1>(std::move(state_));
    }

private:
    std::variant<T, E> state_;
};

// Success carries nothing: a default-made Result<void> is a success.
template <typename E>
class [[nodiscard]] Result<void, E> {
public:
    Result() = default;
    template <typename F>
    Result(Failure<F> failure) : error_(std::move(failure.error)), failed_(true) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }

    const E& error() const& {
        assert(!ok());
        return error_;
    }
    E&& error() && {
        assert(!ok());
        return std::move(error_);
    }

private:
    E error_{};
    bool failed_ = false;
};

}  // namespace engine

#define ENGINE_RESULT_CONCAT_INNER(a, b) a##b
#define ENGINE_RESULT_CONCAT(a, b) ENGINE_RESULT_CONCAT_INNER(a, b)

// Returns the failure of `expr` (a Result) from the enclosing function, which returns a Result.
#define ENGINE_TRY(expr)                                                               \
    do {                                                                               \
        auto engine_result_ = (expr);                                                  \
        if (!engine_result_) return ::engine::Fail(std::move(engine_result_).error()); \
    } while (false)

// `lhs` (a declaration or an lvalue) takes the value of `expr`, or its failure is returned.
#define ENGINE_TRY_ASSIGN(lhs, expr) \
    ENGINE_TRY_ASSIGN_IMPL(ENGINE_RESULT_CONCAT(engine_result_, __LINE__), lhs, expr)
#define ENGINE_TRY_ASSIGN_IMPL(result, lhs, expr)                  \
    auto result = (expr);                                          \
    if (!result) return ::engine::Fail(std::move(result).error()); \
    lhs = std::move(result).value()
