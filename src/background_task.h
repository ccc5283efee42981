#pragma once

#include <exception>
#include <optional>
#include <thread>
#include <utility>

// Runs a piece of work on a thread of its own, beside the caller. get() waits for it and gives
// its result or rethrows its failure; going out of scope waits too. The thread is joined rather
// than waited for through a future, so that ThreadSanitizer sees the hand-over of the result.
template <typename Result>
class BackgroundTask {
 public:
  template <typename Work>
  explicit BackgroundTask(Work work)
      : thread_([this, work = std::move(work)]() mutable {
          try {
            result_.emplace(work());
          } catch (...) {
            failure_ = std::current_exception();
          }
        }) {}
  ~BackgroundTask() {
    if (thread_.joinable()) thread_.join();
  }
  BackgroundTask(const BackgroundTask&) = delete;
  BackgroundTask& operator=(const BackgroundTask&) = delete;

  Result get() {
    if (thread_.joinable()) thread_.join();
    if (failure_) std::rethrow_exception(failure_);
    return std::move(*result_);
  }

 private:
  std::optional<Result> result_;
  std::exception_ptr failure_;
  std::thread thread_;  // declared last: it starts once the members it fills exist
};
