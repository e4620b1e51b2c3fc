// What a loader gives: its result, or the one reason it has none, said as
// the player reads it ("missing", "a folder, not a file", ...).
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace platform {

struct LoadFailure {
  std::string why;
};

// Used like std::optional; failure() says why it is empty.
template <class T>
class Loaded {
 public:
  Loaded(T value) : value_(std::move(value)) {}
  Loaded(LoadFailure failure) : failure_(std::move(failure.why)) {}

  bool has_value() const { return value_.has_value(); }
  explicit operator bool() const { return has_value(); }
  T& operator*() { return *value_; }
  const T& operator*() const { return *value_; }
  T* operator->() { return &*value_; }
  const T* operator->() const { return &*value_; }
  const std::string& failure() const { return failure_; }

 private:
  std::optional<T> value_;
  std::string failure_;
};

}  // namespace platform
