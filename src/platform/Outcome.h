#pragma once
// What an operation that may be refused gives back: its result, or the
// refusal in the words the user is told. One shape for every such
// operation of the core: reading a picture, writing a file, pasting,
// converting a picture in a batch.
#include <string>
#include <utility>
#include <variant>

namespace dotora {

// Why something was not done, in Japanese, as the user is told it. A quiet
// refusal is passed over by the window without a message (a dropped file
// that is not there); the batch converter still names it.
struct Refusal {
  std::string message;
  bool quiet = false;
};

// The result of an operation that gives back nothing but its success.
struct Done {};

template <typename T = Done>
class [[nodiscard]] Outcome {
 public:
  Outcome(T value) : held_(std::move(value)) {}            // NOLINT: a result converts
  Outcome(Refusal refusal) : held_(std::move(refusal)) {}  // NOLINT: so does a refusal
  bool Ok() const { return held_.index() == 0; }
  const T& Value() const { return std::get<0>(held_); }
  T& Value() { return std::get<0>(held_); }
  const Refusal& Why() const { return std::get<1>(held_); }

 private:
  std::variant<T, Refusal> held_;
};

}  // namespace dotora
