#pragma once
#include <QString>
#include <type_traits>
#include <utility>
#include <variant>

namespace gurnbox {

// Which failure it was, for the few callers that act differently on one.
// Everything else is Failed: the text says the rest.
enum class FailureKind {
    Failed,
    // The name a new file was to take is someone else's already.
    NameTaken,
    // A name (of an effect, a style …) that matches nothing known: the
    // asker's mistake rather than the system's.
    UnknownName,
};

// Why something could not be done: one line for a person, and its kind.
struct Failure {
    explicit Failure(QString message, FailureKind kind = FailureKind::Failed) : message(std::move(message)), kind(kind)
    {
    }
    QString message;
    FailureKind kind;
};

// The result of a step that can fail: its value, or the failure that
// prevented it. Returned at every boundary where something can go wrong, so a
// failure always carries its reason and a caller cannot take a value that is
// not there without asking first.
//
//     Outcome<EffectImage> picture = EffectImage::load(path);
//     if (!picture)
//         return Failure("cannot read " + path + ": " + picture.error());
//     use(*picture);
//
// A service whose callers match on more than a kind (the image-edit
// service's error domains and codes) names its own error type as E.
template <typename T, typename E = Failure>
class [[nodiscard]] Outcome {
public:
    // Anything T can be made from, as std::optional takes it.
    template <typename U = T, typename = std::enable_if_t<std::is_constructible_v<T, U&&> &&
                                                          !std::is_same_v<std::remove_cvref_t<U>, Outcome> &&
                                                          !std::is_same_v<std::remove_cvref_t<U>, E>>>
    Outcome(U&& value) : state_(std::in_place_index<0>, std::forward<U>(value))
    {
    }
    Outcome(E failure) : state_(std::in_place_index<1>, std::move(failure)) {}

    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }

    // The value; only after ok() said there is one.
    const T& value() const& { return std::get<0>(state_); }
    T& value() & { return std::get<0>(state_); }
    T&& value() && { return std::get<0>(std::move(state_)); }
    const T& operator*() const& { return value(); }
    T& operator*() & { return value(); }
    T&& operator*() && { return std::move(*this).value(); }
    const T* operator->() const { return &value(); }
    T* operator->() { return &value(); }

    // The failure as it is, to pass it on; only when !ok().
    const E& failure() const { return std::get<1>(state_); }
    // Its text and kind (for the usual failures); empty and Failed when there
    // was none.
    QString error() const
    {
        static_assert(std::is_same_v<E, Failure>, "a service error type says its own text");
        return ok() ? QString() : failure().message;
    }
    FailureKind kind() const
    {
        static_assert(std::is_same_v<E, Failure>, "a service error type says its own kind");
        return ok() ? FailureKind::Failed : failure().kind;
    }

private:
    std::variant<T, E> state_;
};

// A step that yields nothing but can fail.
template <>
class [[nodiscard]] Outcome<void> {
public:
    Outcome() = default;
    Outcome(Failure failure) : failed_(true), failure_(std::move(failure)) {}

    bool ok() const { return !failed_; }
    explicit operator bool() const { return ok(); }
    // Only when !ok().
    const Failure& failure() const { return failure_; }
    QString error() const { return failure_.message; }
    FailureKind kind() const { return failure_.kind; }

private:
    bool failed_ = false;
    Failure failure_{QString()};
};

} // namespace gurnbox
