// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

#include "run_failure.h"

// A value, or the failure that kept it from being made. The engine hands every failure upwards
// this way, so that nothing a caller needs (the program's exit status, its standard error, a name
// that is not UTF-8) is lost on the way, and no failure can pass a caller unseen.
template <class T>
class [[nodiscard]] Expected {
 public:
  Expected(Failure failure) : state_(std::in_place_index<1>, std::move(failure)) {}
  template <class U = T>
  requires(std::is_constructible_v<T, U&&> && !std::is_same_v<std::remove_cvref_t<U>, Failure> &&
           !std::is_same_v<std::remove_cvref_t<U>, Expected>) Expected(U&& value)
      : state_(std::in_place_index<0>, std::forward<U>(value)) {}

  bool has_value() const { return state_.index() == 0; }
  explicit operator bool() const { return has_value(); }
  T& operator*() { return std::get<0>(state_); }
  const T& operator*() const { return std::get<0>(state_); }
  T* operator->() { return &std::get<0>(state_); }
  const T* operator->() const { return &std::get<0>(state_); }
  const Failure& error() const { return std::get<1>(state_); }
  Failure& error() { return std::get<1>(state_); }

 private:
  std::variant<T, Failure> state_;
};

template <>
class [[nodiscard]] Expected<void> {
 public:
  Expected() = default;
  Expected(Failure failure) : failure_(std::move(failure)) {}

  bool has_value() const { return !failure_; }
  explicit operator bool() const { return has_value(); }
  const Failure& error() const { return *failure_; }
  Failure& error() { return *failure_; }

 private:
  std::optional<Failure> failure_;
};
