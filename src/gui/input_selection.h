// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// What Convert takes: the chosen files, or a web address typed or dropped over them. One source
// at a time, and nothing lost: while an address is given the files are set aside, and they come
// back when it is emptied.
class InputSelection {
 public:
  enum class Source { Nothing, Files, Address };

  // A new choice replaces the files before it and the address.
  void choose_files(const QStringList& files);
  // Files handed over by a later start join the ones chosen, each file once, and are the source.
  void add_files(const QStringList& files);
  void remove_files(const QStringList& files);
  // Empty: the files set aside are the source again.
  void set_address(const QString& address);

  Source source() const;
  const QStringList& files() const { return files_; }
  const QString& address() const { return address_; }

 private:
  QStringList files_;
  QString address_;
};
