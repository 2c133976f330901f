#pragma once

// A byte script of what a person can do to the mounting planner, for the fuzz target and its
// replays. Every byte string is a valid script: each action starts with an opcode byte, taken
// modulo the number of opcodes, followed by its operands; an action cut short by the end of the
// script is dropped, and a script runs at most MaxActions actions. A box byte picks one of the
// planner's line edits, modulo 8, in the order of MountingPlanner::entries().
//
//   op  action                               operands
//    0  put a text into a box                box, n, n bytes (refused unless the box admits it)
//    1  type a key at the end of a box       box, the character code (8 is backspace)
//    2  backspace at the end of a box        box
//    3  click a camera source                option (modulo 2)
//    4  click an aim                         option (modulo 2)
//    5  choose the density edition           edition (modulo 2)
//    6  open the planner afresh
//    7  act in the main window               n, n bytes of the window's action script
//    8  close the planner
//    9  put a text into a task box           box (modulo 7, in the order of TaskInputs::entries()),
//                                            n, n bytes
//   10  choose in a task list                list (modulo 3, as TaskInputs::choices()), item
//   11  click a task button                  Use the focal length (even) or Take into Tilt (odd)
//   12  undo in a box                        box
//   13  redo in a box                        box
//   14  undo or redo in a main window box    b: box b / 2 (modulo 11), undo for even b, else redo
//   15  copy the sheets                      mark: the planner's sheet, the main window's copy key
//                                            sheet and "Copy all" with a point (even) or comma

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "main/FrmMain.h"
#include "planner/MountingPlanner.h"
#include "tips/DensityChoice.h"

namespace tarvisk {

struct PlannerScriptOutcome {
  std::size_t actionsRun = 0;
  std::optional<std::string> fault;  // the first broken invariant and the action after which
};

// Runs the script, checking the planner's invariants after every action; stops at the first fault.
PlannerScriptOutcome runPlannerActions(MountingPlanner& planner, FrmMain& form,
                                       DensityChoice& densityChoice,
                                       std::span<const std::uint8_t> script);

// What must hold whatever was typed: every box holds what it admits; every figure is the dash or
// a finite, unsigned number with its unit; each status message is one line and the status line
// lists them; a side view exists only with no fault in the inputs, with a finite extent of at
// least 10 m and its bands nested inside the view; and no figure promises more than the truth
// (PlannerPromises.h). A copy's sheets hold no figure that is no number. Gives the first thing
// that does not hold.
std::optional<std::string> checkPlannerInvariants(const MountingPlanner& planner);

}  // namespace tarvisk
