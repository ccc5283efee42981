// SPDX-License-Identifier: GPL-3.0-or-later
#include "input_selection.h"

#include "input_files.h"

// Holds files and address side by side, and the source is worked out from them at each call: a
// non-empty address wins, then any files.
void InputSelection::choose_files(const QStringList& files) {
  files_ = distinct_files(files);
  address_.clear();
}

void InputSelection::add_files(const QStringList& files) {
  // With nothing handed over, a typed address must stay the source.
  if (files.isEmpty()) return;
  files_ = distinct_files(files_ + files);
  address_.clear();
}

void InputSelection::remove_files(const QStringList& files) {
  for (const QString& file : files) files_.removeAll(file);
}

void InputSelection::set_address(const QString& address) { address_ = address; }

InputSelection::Source InputSelection::source() const {
  if (!address_.isEmpty()) return Source::Address;
  return files_.isEmpty() ? Source::Nothing : Source::Files;
}
