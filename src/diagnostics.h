#pragma once

#include <QString>
#include <functional>
#include <mutex>
#include <vector>

// One line per message: progress notes on standard output, warnings and errors on standard error.
void print_note(const QString& line);
void print_error(const QString& line);

struct DiagnosticLine {
  bool is_error;
  QString text;
};

void print_line(bool is_error, const QString& line);

// While alive, collects what the current thread prints instead of writing it, so that work run
// beside other work can still report in the order a reader expects.
class DeferredDiagnostics {
 public:
  DeferredDiagnostics();
  ~DeferredDiagnostics();
  DeferredDiagnostics(const DeferredDiagnostics&) = delete;
  DeferredDiagnostics& operator=(const DeferredDiagnostics&) = delete;

  std::vector<DiagnosticLine> take();

 private:
  friend void print_line(bool is_error, const QString& line);
  std::vector<DiagnosticLine> lines_;
  DeferredDiagnostics* outer_;
};

void print_lines(const std::vector<DiagnosticLine>& lines);

// For a front-end that keeps a line of its own on the terminal: `before_each_line` runs, under
// the output lock, right before any diagnostic line is written. Draw that line under the lock too.
void set_before_each_line(std::function<void()> before_each_line);
std::mutex& output_lock();
