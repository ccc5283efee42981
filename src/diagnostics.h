#pragma once

#include <QString>

// One line per message: progress notes on standard output, warnings and errors on standard error.
void print_note(const QString& line);
void print_error(const QString& line);
