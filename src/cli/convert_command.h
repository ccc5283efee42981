// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli_command.h"

// Converts every input as the window converts one, several side by side, with a live line on a
// terminal and a summary at the end. Ctrl-C, SIGTERM and a closed terminal stop the batch,
// cleaning up; Ctrl-Z holds every encoder before this program stops. All converted, some failed,
// or 128 and the signal that stopped it.
class ConvertCommand : public CliCommand {
 public:
  int execute(const CliChoices& choices) override;
};

// Converts what arrives in the watched folder, one file at a time as it is complete, as the
// convert command converts it, until Ctrl-C, SIGTERM or a closed terminal; the file under way is
// stopped and cleaned up then. Ends with 128 and the signal, or with "some failed" when the folder
// cannot be watched or goes away.
class WatchCommand : public CliCommand {
 public:
  int execute(const CliChoices& choices) override;
};
