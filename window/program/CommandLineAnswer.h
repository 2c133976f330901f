#pragma once

#include <optional>

#include "program/CommandLine.h"

namespace tarvisk {

// Answers, on the terminal, what needs no display: prints the usage, the version or a refusal and
// gives the exit status. Gives none when the program goes on to a window or a report.
std::optional<int> answerInTerminal(const CommandLine& line);

}  // namespace tarvisk
