// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include "encoder_command.h"
#include "plan.h"

constexpr int EXIT_ALL_CONVERTED = 0;
constexpr int EXIT_SOME_FAILED = 1;
constexpr int EXIT_USAGE = 2;

// What the command line asked for, read and checked.
struct CliChoices {
  QStringList inputs;  // files and web addresses, each once, folders opened
  QString output_dir;
  QString quality;
  QString cookies;
  Target target;
  int jobs;
  bool again;  // convert even what an earlier run converted
  QString watched_folder{};  // converts what arrives in it, until stopped
  ProxySize proxy = ProxySize::None;
};

// One thing the command line does over the engine: it writes its results and says how it ended,
// as the exit status.
class CliCommand {
 public:
  virtual ~CliCommand() = default;
  virtual int execute(const CliChoices& choices) = 0;
};

// The text on standard error, its names as the bytes they are.
void write_stderr(const QString& text);
