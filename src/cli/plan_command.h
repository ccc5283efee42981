// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "cli_command.h"

// --plan: what each input would become and why, then the outputs' size in all against the output
// folder's free space; nothing is converted. Some failed when an input cannot be read.
class PlanCommand : public CliCommand {
 public:
  int execute(const CliChoices& choices) override;
};
