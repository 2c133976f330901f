#pragma once

// A compact byte script of what a person can do to the window, for the fuzz target and for replays
// in the test suites. Every byte string is a valid script: each action starts with an opcode byte,
// taken modulo the number of opcodes, followed by its operands; an action cut short by the end of
// the script is dropped, and a script runs at most MaxActions actions.
//
// Operands: a box byte picks an input box, modulo 11, in the order of FrmMain::entryFields(); a
// 16-bit value is two bytes, low byte first.
//
//   op  action                      operands
//    0  type a character            box, code (one byte, 0 to 255)
//    1  type a 16-bit key code      box, code (16 bits, as a signed code)
//    2  backspace                   box
//    3  Delete                      box
//    4  paste a text of bytes       box, n, n bytes (each one unit)
//    5  paste a text of units       box, n, n 16-bit units
//    6  paste a long run            box, count (16 bits, modulo 4097), the repeated byte
//    7  toolkit edit (cut, undo)    box, caret, n, n bytes: the box's whole new text
//    8  select                      box, start, length
//    9  focus                       box
//   10  click a camera-type option   option (modulo 3)
//   11  click a list item           list (even: LstCamera, odd: LstLens), pick (see listIndexFor)
//   12  toggle "Lens Specification"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "main/FrmMain.h"

namespace tarvisk {

enum class ActionKind : std::uint8_t {
  TypeKey,
  Backspace,
  Delete,
  Paste,
  ToolkitEdit,
  Select,
  Focus,
  ClickOption,
  ClickCamera,
  ClickLens,
  ToggleCheckBox,
};

struct Action {
  ActionKind kind = ActionKind::TypeKey;
  std::size_t box = 0;     // index into FrmMain::entryFields()
  std::int16_t code = 0;   // TypeKey
  std::u16string text;     // Paste, ToolkitEdit
  std::size_t start = 0;   // Select; the caret of ToolkitEdit
  std::size_t length = 0;  // Select
  std::size_t option = 0;  // ClickOption
  std::uint8_t pick = 0;   // ClickCamera, ClickLens
};

inline constexpr std::size_t MaxActions = 512;
inline constexpr std::size_t MaxRunLength = 4096;

std::vector<Action> decodeActions(std::span<const std::uint8_t> script);

// The list index a pick byte clicks in a list of `count` items: below 0xF0 an item, the pick modulo
// the count; 0xFF no item (-1); the others an index past the end.
int listIndexFor(std::uint8_t pick, std::size_t count);

void applyAction(FrmMain& form, const Action& action);

// One line for a fault report: what the action did and to which control.
std::string describeAction(const FrmMain& form, const Action& action);

struct ScriptOutcome {
  std::size_t actionsRun = 0;
  std::optional<std::string> fault;  // the first broken invariant and the action after which
};

// Decodes and runs the script on the form, checking the window's invariants after every action;
// stops at the first fault.
ScriptOutcome runActions(FrmMain& form, std::span<const std::uint8_t> script);

}  // namespace tarvisk
