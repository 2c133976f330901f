/*
 * Turns arbitrary bytes into a limited list of user actions, plays them on a form and stops at the
 * first broken invariant. decodeActions lets nextAction draw bytes from a ByteReader until the
 * script ends or the limit is reached. runActions checks the form once, then applies the decoded
 * actions in turn, checking again when a control has changed. Decoding depends on the bytes alone,
 * but a list pick becomes an index only when clicked, because that needs the list's current
 * length.
 */
#include "ActionScript.h"

#include <cstdio>
#include <type_traits>
#include <utility>

#include "ChangeWatch.h"
#include "WindowInvariants.h"

namespace tarvisk {

namespace {

// Must match the switch in nextAction: cases 0 to 11 and the default. A larger number without a
// new case would only send more opcodes to the default.
constexpr std::size_t OpcodeCount = 13;
using EntryFields = std::remove_cvref_t<decltype(std::declval<const FrmMain&>().entryFields())>;
// Taken from the type that entryFields returns, so the range of box numbers follows the form
// without a number to maintain here.
constexpr std::size_t BoxCount = std::tuple_size_v<EntryFields>;
constexpr std::size_t OptionCount = decltype(FrmMain::OptCameraType)::size();

enum class UnitWidth { OneByte, TwoBytes };

// Hands out the script's bytes in order; every read after the end fails.
class ByteReader {
 public:
  // Only a view is kept, so the bytes must outlive the reader.
  explicit ByteReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  bool atEnd() const { return next_ >= bytes_.size(); }

  std::optional<std::uint8_t> byte() {
    if (atEnd()) return std::nullopt;
    return bytes_[next_++];
  }

  // Low byte first: 0x34 then 0x12 gives 0x1234. If just one byte is left it is consumed and the
  // word still fails.
  std::optional<std::uint16_t> word() {
    const auto low = byte();
    const auto high = byte();
    if (!low || !high) return std::nullopt;
    return static_cast<std::uint16_t>(*low | (*high << 8));
  }

  // A count byte, then that many units of one or two bytes each.
  std::optional<std::u16string> text(UnitWidth width) {
    const auto n = byte();
    if (!n) return std::nullopt;
    std::u16string result;
    // The count is at most 255, so the eight-bit index reaches it without wrapping round.
    for (std::uint8_t i = 0; i < *n; ++i) {
      // Only the chosen reader runs, so a unit takes one byte or two, never both.
      const std::optional<std::uint16_t> unit =
          width == UnitWidth::OneByte ? std::optional<std::uint16_t>(byte()) : word();
      if (!unit) return std::nullopt;
      result.push_back(static_cast<char16_t>(*unit));
    }
    return result;
  }

  // Makes a long text from three script bytes: a two-byte count and the one unit to repeat. The
  // remainder by MaxRunLength + 1 lets the length be anything from 0 to MaxRunLength itself.
  std::optional<std::u16string> run() {
    const auto count = word();
    const auto unit = byte();
    if (!count || !unit) return std::nullopt;
    return std::u16string(*count % (MaxRunLength + 1), static_cast<char16_t>(*unit));
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t next_ = 0;
};

std::optional<std::size_t> readBox(ByteReader& in) {
  const auto b = in.byte();
  if (!b) return std::nullopt;
  // The remainder makes any byte name an existing box, so no script is rejected for its box
  // number.
  return *b % BoxCount;
}

std::optional<Action> boxAction(ActionKind kind, ByteReader& in) {
  const auto box = readBox(in);
  if (!box) return std::nullopt;
  Action action;
  action.kind = kind;
  action.box = *box;
  return action;
}

// Takes both parts as optionals so that the callers need not test either: a missing action or a
// missing text gives no action.
std::optional<Action> withText(std::optional<Action> action, std::optional<std::u16string> text) {
  if (!action || !text) return std::nullopt;
  action->text = std::move(*text);
  return action;
}

// Reads one opcode and the operands it calls for. When the bytes run out midway the result is
// empty, so an incomplete action is dropped and not run with made-up values.
std::optional<Action> nextAction(ByteReader& in) {
  const auto opcode = in.byte();
  if (!opcode) return std::nullopt;
  // Opcodes repeat every 13 values: 0, 13 and 26 all type a one-byte code.
  switch (*opcode % OpcodeCount) {
    case 0: {
      auto action = boxAction(ActionKind::TypeKey, in);
      const auto code = in.byte();
      if (!action || !code) return std::nullopt;
      action->code = static_cast<std::int16_t>(*code);
      return action;
    }
    case 1: {
      auto action = boxAction(ActionKind::TypeKey, in);
      const auto code = in.word();
      if (!action || !code) return std::nullopt;
      // Codes from 0x8000 up become negative, 0xFFFF giving −1, so this case reaches values that
      // the one-byte case cannot.
      action->code = static_cast<std::int16_t>(*code);
      return action;
    }
    case 2: return boxAction(ActionKind::Backspace, in);
    case 3: return boxAction(ActionKind::Delete, in);
    case 4: {
      // The box is read in a statement of its own because the order in which a call's arguments
      // are evaluated is not fixed. Its byte has to be taken before those of the text.
      auto action = boxAction(ActionKind::Paste, in);
      return withText(std::move(action), in.text(UnitWidth::OneByte));
    }
    case 5: {
      auto action = boxAction(ActionKind::Paste, in);
      return withText(std::move(action), in.text(UnitWidth::TwoBytes));
    }
    case 6: {
      auto action = boxAction(ActionKind::Paste, in);
      return withText(std::move(action), in.run());
    }
    case 7: {
      auto action = boxAction(ActionKind::ToolkitEdit, in);
      const auto caret = in.byte();
      if (!action || !caret) return std::nullopt;
      // The caret is kept as read, 0 to 255, and may lie beyond the end of the text that follows.
      action->start = *caret;
      return withText(std::move(action), in.text(UnitWidth::OneByte));
    }
    case 8: {
      auto action = boxAction(ActionKind::Select, in);
      const auto start = in.byte();
      const auto length = in.byte();
      if (!action || !start || !length) return std::nullopt;
      action->start = *start;
      action->length = *length;
      return action;
    }
    case 9: return boxAction(ActionKind::Focus, in);
    case 10: {
      const auto option = in.byte();
      if (!option) return std::nullopt;
      Action action;
      action.kind = ActionKind::ClickOption;
      action.option = *option % OptionCount;
      return action;
    }
    case 11: {
      const auto list = in.byte();
      const auto pick = in.byte();
      if (!list || !pick) return std::nullopt;
      Action action;
      action.kind = *list % 2 == 0 ? ActionKind::ClickCamera : ActionKind::ClickLens;
      // The raw byte is kept, since the list may have another length by the time the click runs.
      action.pick = *pick;
      return action;
    }
    default: {
      Action action;
      action.kind = ActionKind::ToggleCheckBox;
      return action;
    }
  }
}

// Up to 16 units of a text, with every unit outside printable ASCII as \uXXXX.
std::string shownText(const std::u16string& text) {
  constexpr std::size_t Shown = 16;
  std::string result = "\"";
  for (std::size_t i = 0; i < text.size() && i < Shown; ++i) {
    const char16_t unit = text[i];
    if (unit >= 0x20 && unit < 0x7F) {
      result.push_back(static_cast<char>(unit));
    } else {
      // Room for the backslash, the u, four hexadecimal digits and the terminator: 7 characters.
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\u%04X", static_cast<unsigned>(unit));
      result += escaped;
    }
  }
  result += "\"";
  if (text.size() > Shown) result += "... (" + std::to_string(text.size()) + " units)";
  return result;
}

std::string listClick(const ListBox& list, std::uint8_t pick) {
  // Uses the same conversion as applyAction, so the text names the index that will be selected,
  // provided the list has not changed in between.
  const int index = listIndexFor(pick, list.items().size());
  return "click " + list.name() + " item " + std::to_string(index) + " of " +
         std::to_string(list.items().size());
}

}  // namespace

std::vector<Action> decodeActions(std::span<const std::uint8_t> script) {
  std::vector<Action> actions;
  ByteReader in(script);
  while (actions.size() < MaxActions) {
    std::optional<Action> action = nextAction(in);
    // The first action that cannot be read completely ends the script; those decoded before it are
    // kept.
    if (!action) break;
    actions.push_back(std::move(*action));
  }
  return actions;
}

// Maps a byte to a list index, mostly valid but sometimes deliberately not. With 10 items, 23
// gives item 3, 0xF0 gives 10, the first index past the end, and 0xF2 gives 12.
int listIndexFor(std::uint8_t pick, std::size_t count) {
  constexpr std::uint8_t FirstOutOfRange = 0xF0;
  constexpr std::uint8_t NoItem = 0xFF;
  // Must be tested before the range below, which would otherwise turn 0xFF into count + 15.
  if (pick == NoItem) return ListBox::NoItem;
  if (pick >= FirstOutOfRange) return static_cast<int>(count) + (pick - FirstOutOfRange);
  // Avoids a remainder by zero. In an empty list, index 0 is itself out of range.
  if (count == 0) return 0;
  return static_cast<int>(pick % count);
}

void applyAction(FrmMain& form, const Action& action) {
  // The box is looked up for each kind of action, even those that do not use one. Their box index
  // is the default of Action, which must therefore stay a valid position.
  TextBox& box = *form.entryFields()[action.box].box;
  switch (action.kind) {
    case ActionKind::TypeKey: box.typeKey(action.code); break;
    case ActionKind::Backspace: box.pressBackspace(); break;
    case ActionKind::Delete: box.pressDelete(); break;
    case ActionKind::Paste: box.paste(action.text); break;
    case ActionKind::ToolkitEdit: box.receiveEdit(action.text, action.start); break;
    case ActionKind::Select: box.setSelection(action.start, action.length); break;
    case ActionKind::Focus: box.receiveFocus(); break;
    case ActionKind::ClickOption: form.OptCameraType.click(action.option); break;
    case ActionKind::ClickCamera:
      form.LstCamera.selectItem(listIndexFor(action.pick, form.LstCamera.items().size()));
      break;
    case ActionKind::ClickLens:
      form.LstLens.selectItem(listIndexFor(action.pick, form.LstLens.items().size()));
      break;
    case ActionKind::ToggleCheckBox: form.ChkCameraSelect.click(); break;
  }
}

std::string describeAction(const FrmMain& form, const Action& action) {
  const std::string& box = form.entryFields()[action.box].box->name();
  switch (action.kind) {
    case ActionKind::TypeKey: return "type code " + std::to_string(action.code) + " into " + box;
    case ActionKind::Backspace: return "backspace in " + box;
    case ActionKind::Delete: return "Delete in " + box;
    case ActionKind::Paste: return "paste " + shownText(action.text) + " into " + box;
    case ActionKind::ToolkitEdit:
      return "toolkit edit of " + box + " to " + shownText(action.text) + ", caret " +
             std::to_string(action.start);
    case ActionKind::Select:
      return "select " + std::to_string(action.length) + " from " + std::to_string(action.start) +
             " in " + box;
    case ActionKind::Focus: return "focus " + box;
    case ActionKind::ClickOption: return "click " + form.OptCameraType[action.option].name();
    case ActionKind::ClickCamera: return listClick(form.LstCamera, action.pick);
    case ActionKind::ClickLens: return listClick(form.LstLens, action.pick);
    case ActionKind::ToggleCheckBox: return "click " + form.ChkCameraSelect.name();
  }
  return {};
}

ScriptOutcome runActions(FrmMain& form, std::span<const std::uint8_t> script) {
  ScriptOutcome outcome;
  // A form that is already at fault is reported before any action runs, so the fault is not blamed
  // on the script.
  if (auto fault = checkInvariants(form)) {
    outcome.fault = "after loading: " + *fault;
    return outcome;
  }
  // The invariants are a pure function of what the controls show: checked again only after one
  // of them changed.
  ChangeWatch watch;
  for (Control* control : form.controls()) watch.watch(*control);
  // The baseline is taken after the first check has passed: a later count equal to it means that
  // the checked state still stands.
  std::uint64_t checked = watch.changes();
  for (const Action& action : decodeActions(script)) {
    // A list click is described before it runs, so that it names the list as it was clicked;
    // any other action only when a fault is told.
    const bool listClick =
        action.kind == ActionKind::ClickCamera || action.kind == ActionKind::ClickLens;
    const std::string clicked = listClick ? describeAction(form, action) : std::string();
    applyAction(form, action);
    ++outcome.actionsRun;
    // The check is skipped only if the watch is active and has counted nothing new. When
    // watching() is false, each action is followed by a check.
    if (watch.watching() && watch.changes() == checked) continue;
    if (auto fault = checkInvariants(form)) {
      outcome.fault = "after action " + std::to_string(outcome.actionsRun) + " (" +
                      (listClick ? clicked : describeAction(form, action)) + "): " + *fault;
      return outcome;
    }
    // Moved forward only after a passed check, so the next comparison is with the last state known
    // to hold.
    checked = watch.changes();
  }
  return outcome;
}

}  // namespace tarvisk
