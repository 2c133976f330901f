/*
 * Replays a byte script on a planner and the main window, and checks the planner's invariants as
 * it goes. Each round of runPlannerActions lets runOne decode and carry out one action, then runs
 * the checks unless the change counts in Watches show that nothing they read has moved. The copy
 * action judges its sheets inside runOne and hands a fault back through copyFault, which ends the
 * run like any other. The planner has to pass the checks as it stands before the first action, so
 * a later fault can be put down to the action just run.
 */
#include "PlannerScript.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string_view>

#include "ActionScript.h"
#include "ChangeWatch.h"
#include "PlannerPromises.h"
#include "TaskInvariants.h"
#include "main/ResultSheets.h"

namespace tarvisk {

namespace {

// Opcodes 0 to 14 have their own case in runOne and 15 falls to its default. Since 256 is a
// multiple of 16, every opcode is reached by equally many byte values; another count would give
// stored scripts a different meaning.
constexpr std::size_t OpcodeCount = 16;

// Hands out the script's bytes in order; every read after the end fails.
class Bytes {
 public:
  explicit Bytes(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}
  std::optional<std::uint8_t> next() {
    if (next_ >= bytes_.size()) return std::nullopt;
    return bytes_[next_++];
  }
  // Fails without moving on when fewer than n bytes are left; n = 0 succeeds even at the end and
  // gives an empty span. next_ never passes the size, so the subtraction cannot wrap, while next_
  // + n might overflow for a huge n.
  std::optional<std::span<const std::uint8_t>> take(std::size_t n) {
    if (bytes_.size() - next_ < n) return std::nullopt;
    const auto taken = bytes_.subspan(next_, n);
    next_ += n;
    return taken;
  }

 private:
  std::span<const std::uint8_t> bytes_;
  std::size_t next_ = 0;
};

std::string asText(std::span<const std::uint8_t> bytes) {
  return std::string(bytes.begin(), bytes.end());
}

// The view borrows the script's bytes, so it is good only as long as the script is; asText makes a
// copy instead.
std::string_view asView(std::span<const std::uint8_t> bytes) {
  return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// What an action did, in pieces that outlive it (the script's bytes, the controls' names), put
// into words only when a fault is told: a number, when there is one, follows the first piece.
struct Described {
  std::array<std::string_view, 4> pieces{};
  std::optional<long long> number;

  // With the pieces "type code ", " into " and a box's name, and the number 65, this reads "type
  // code 65 into " and the name. Pieces not given stay empty and add nothing.
  std::string text() const {
    std::string words(pieces[0]);
    if (number) words += std::to_string(*number);
    for (std::size_t i = 1; i < pieces.size(); ++i) words += pieces[i];
    return words;
  }
};

Described said(std::array<std::string_view, 4> pieces,
               std::optional<long long> number = std::nullopt) {
  return {pieces, number};
}

// What the checks read of the planner and the window, watched for changes; with the planner's
// figures, which change only when it works them out anew.
struct Watches {
  // The planner is held by reference and must outlive this object, as must the followed controls,
  // whose observers the two ChangeWatch members take off at the end.
  explicit Watches(const MountingPlanner& followed) : figured(followed) {}
  const MountingPlanner& figured;
  ChangeWatch planner;
  ChangeWatch form;
  // The state at the last check of each kind that found nothing; none before the first.
  std::optional<std::array<std::uint64_t, 2>> plannerChecked;
  std::optional<std::array<std::uint64_t, 2>> plannerSheetChecked;
  std::optional<std::array<std::uint64_t, 2>> windowSheetChecked;  // with the decimal mark
  std::optional<std::uint64_t> keySheetChecked;

  bool watching() const { return planner.watching() && form.watching(); }

  // The figure count stands beside the change count because the checks also read the side-view
  // plan, which is not a control: a new plan may come with captions that stay the same.
  std::array<std::uint64_t, 2> plannerState() const {
    return {planner.changes(), figured.figuresMade()};
  }
};

// A control left out here could change without moving the count, and the check after that change
// would be skipped. When a check starts to read another control, that control has to be followed
// here too.
void watchPlanner(ChangeWatch& watch, MountingPlanner& planner) {
  for (PlannerEntry* entry : planner.entries()) watch.watch(entry->box());
  for (PlannerEntry* entry : planner.Task.Inputs.entries()) watch.watch(entry->box());
  for (const FigureLine& line : planner.figures()) watch.watch(*line.value);
  for (const PlannerTask::FigureLabel& figure : planner.Task.figures()) watch.watch(*figure.value);
  for (Label& label : planner.LblLevelName) watch.watch(label);
  for (Label& label : planner.LblLevelStretch) watch.watch(label);
  for (Label& label : planner.Task.LblLevelFrames) watch.watch(label);
  for (Label* label : {&planner.LblStatus, &planner.LblLevelsHeading, &planner.LblChosenCamera}) {
    watch.watch(*label);
  }
  for (std::size_t i = 0; i < planner.OptCameraSource.size(); ++i) {
    watch.watch(planner.OptCameraSource[i]);
  }
  for (std::size_t i = 0; i < planner.OptAim.size(); ++i) watch.watch(planner.OptAim[i]);
  for (PlannerChoice* choice : planner.Task.Inputs.choices()) watch.watch(*choice);
  for (PlannerEntry* entry : planner.Lens.entries()) watch.watch(entry->box());
  watch.watch(planner.ChkCorridor);
}

PlannerEntry& boxOf(MountingPlanner& planner, std::uint8_t pick) {
  // The pick wraps round the list, so with 5 entries byte 12 picks entry 2. The list must not be
  // empty.
  return *planner.entries()[pick % planner.entries().size()];
}

// Looks for the lower-case letters anywhere, even inside a word: "information" would count as
// well. The sheets' headings and texts therefore have to do without these letter runs.
bool showsNonNumber(std::string_view text) {
  return text.find("nan") != std::string_view::npos || text.find("inf") != std::string_view::npos ||
         showsExponent(text);
}

// The sheets "Copy results" and "Copy all" give: every line of the planner's a heading and a
// value, but for the heading over its level rows, and no sheet with a figure no number can be.
// Each sheet is judged again only once what it is made from changed since it was last judged.
std::optional<std::string> sheetsFault(const MountingPlanner& planner, const FrmMain& form,
                                       DecimalMark mark, Watches& watches) {
  // Both sets must be followed before any sheet may be skipped; otherwise the counts prove nothing
  // and all three sheets are judged on every copy.
  const bool watching = watches.watching();
  if (!watching || watches.plannerSheetChecked != watches.plannerState()) {
    const std::string plannerSheet = planner.resultsSheet();
    // line holds the newline before the row being judged, so the sheet's first line is never
    // judged. In "A\nB\t1\n" it starts at 1, the next newline is at 5, and the row is the 3
    // characters from 2. A last row without a newline works too: next is then npos, substr stops
    // at the end and the loop finishes. An empty row between others has no tab and is a fault.
    std::size_t line = plannerSheet.find('\n');
    while (line != std::string::npos && line + 1 < plannerSheet.size()) {
      const std::size_t next = plannerSheet.find('\n', line + 1);
      const std::string_view row = std::string_view(plannerSheet).substr(line + 1, next - line - 1);
      if (row.find('\t') == std::string_view::npos && row != planner.LblLevelsHeading.caption()) {
        return "the planner's sheet has the line \"" + std::string(row) + "\"";
      }
      line = next;
    }
    if (showsNonNumber(plannerSheet))
      return "the planner's sheet shows no number:\n" + plannerSheet;
    // Noted only after the sheet has passed, so a state that gave a fault is never taken for a
    // checked one.
    watches.plannerSheetChecked = watches.plannerState();
  }
  // The mark belongs to the state: a copy with a decimal comma after one with a point makes
  // another sheet from the same controls.
  const std::array<std::uint64_t, 2> windowState{watches.form.changes(),
                                                 static_cast<std::uint64_t>(mark)};
  if (!watching || watches.windowSheetChecked != windowState) {
    const std::string sheet = allResultsSheet(form, mark);
    if (showsNonNumber(sheet)) return "the window's sheet shows no number:\n" + sheet;
    watches.windowSheetChecked = windowState;
  }
  // This sheet is made without a decimal mark, so the window's change count alone tells whether it
  // is due again.
  if (!watching || watches.keySheetChecked != watches.form.changes()) {
    const std::string sheet = copyKeySheet(form, nullptr);
    if (showsNonNumber(sheet)) return "the window's sheet shows no number:\n" + sheet;
    watches.keySheetChecked = watches.form.changes();
  }
  return std::nullopt;
}

// Runs one action; false when the script ends inside it. A copy's sheets are judged at once,
// unless nothing they are made from changed since the last copy.
bool runOne(MountingPlanner& planner, FrmMain& form, DensityChoice& densityChoice, Bytes& in,
            Described& described, std::optional<std::string>& copyFault, Watches& watches) {
  // Each case reads all its operands before it touches a control, so an action cut short by the
  // end of the script leaves everything as it was. Where an operand depends on an earlier one, it
  // is read only if that one was there.
  const auto opcode = in.next();
  if (!opcode) return false;
  switch (*opcode % OpcodeCount) {
    case 0: {
      const auto box = in.next();
      const auto n = box ? in.next() : std::nullopt;
      const auto text = n ? in.take(*n) : std::nullopt;
      if (!text) return false;
      PlannerEntry& entry = boxOf(planner, *box);
      described = said({"put \"", asView(*text), "\" into ", entry.name()});
      entry.setText(asText(*text));
      return true;
    }
    case 1: {
      const auto box = in.next();
      const auto typed = box ? in.next() : std::nullopt;
      if (!typed) return false;
      PlannerEntry& entry = boxOf(planner, *box);
      described = said({"type code ", " into ", entry.name()}, *typed);
      // The empty selection at the end makes the key act after the last character, wherever the
      // caret or selection was left before.
      entry.box().setSelection(entry.box().text().size(), 0);
      entry.box().typeKey(static_cast<std::int16_t>(*typed));
      return true;
    }
    case 2: {
      const auto box = in.next();
      if (!box) return false;
      PlannerEntry& entry = boxOf(planner, *box);
      described = said({"backspace in ", entry.name()});
      // Goes through setText with the last unit cut off rather than through the key, and leaves an
      // empty box alone.
      if (!entry.text().empty()) entry.setText(entry.text().substr(0, entry.text().size() - 1));
      return true;
    }
    case 3:
    case 4: {
      const auto option = in.next();
      if (!option) return false;
      // The lambda is generic so that either option group can be passed; the byte is taken modulo
      // that group's own size.
      auto click = [&described, &option](auto& group) {
        const std::size_t index = *option % group.size();
        described = said({"click ", group[index].name()});
        group.click(index);
      };
      if (*opcode % OpcodeCount == 3) {
        click(planner.OptCameraSource);
      } else {
        click(planner.OptAim);
      }
      return true;
    }
    case 5: {
      const auto edition = in.next();
      if (!edition) return false;
      const DensityStandard standard = DensityStandards[*edition % DensityStandards.size()];
      described = said({"choose ", densityEdition(standard).name});
      densityChoice.choose(standard);
      return true;
    }
    case 6:
      described = said({"open the planner afresh"});
      planner.start();
      return true;
    case 7: {
      const auto n = in.next();
      const auto script = n ? in.take(*n) : std::nullopt;
      if (!script) return false;
      described = said({"act in the main window"});
      // The inner script of up to 255 bytes counts as one action of the outer one. The planner is
      // checked once after it, not between its steps, and the window's own invariants are not
      // checked here.
      for (const Action& action : decodeActions(*script)) applyAction(form, action);
      return true;
    }
    case 8:
      described = said({"close the planner"});
      // The script carries on after this, so later actions and checks meet a stopped planner until
      // opcode 6 starts it again.
      planner.stop();
      return true;
    case 9: {
      const auto box = in.next();
      const auto n = box ? in.next() : std::nullopt;
      const auto text = n ? in.take(*n) : std::nullopt;
      if (!text) return false;
      auto entries = planner.Task.Inputs.entries();
      PlannerEntry& entry = *entries[*box % entries.size()];
      described = said({"put \"", asView(*text), "\" into ", entry.name()});
      entry.setText(asText(*text));
      return true;
    }
    case 10: {
      const auto choice = in.next();
      const auto item = choice ? in.next() : std::nullopt;
      if (!item) return false;
      auto choices = planner.Task.Inputs.choices();
      PlannerChoice& list = *choices[*choice % choices.size()];
      // The item is reduced the same way as in the choose call below, so the fault text names the
      // item really chosen: 7 in a list of 3 is item 1.
      described = said({"choose item ", " of ", list.name()},
                       static_cast<long long>(*item % list.items().size()));
      list.choose(*item % list.items().size());
      return true;
    }
    case 11: {
      const auto button = in.next();
      if (!button) return false;
      PlannerButton& pressed =
          *button % 2 == 0 ? planner.Task.CmdUseFocalLength : planner.Task.CmdTakeTilt;
      described = said({"click ", pressed.name()});
      pressed.click();
      return true;
    }
    case 12:
    case 13: {
      const auto box = in.next();
      if (!box) return false;
      TextBox& edited = boxOf(planner, *box).box();
      const bool undo = *opcode % OpcodeCount == 12;
      described = said({undo ? "undo in " : "redo in ", edited.name()});
      undo ? edited.undo() : edited.redo();
      return true;
    }
    case 14: {
      const auto box = in.next();
      if (!box) return false;
      // One byte carries both choices: its lowest bit picks undo or redo, the rest the field. With
      // 11 fields, 7 is redo in field 3, and 24 is undo in field 1, as 12 wraps round.
      const EntryField& field = form.entryFields()[*box / 2 % form.entryFields().size()];
      described = said({*box % 2 == 0 ? "undo in " : "redo in ", field.box->name()});
      *box % 2 == 0 ? field.box->undo() : field.box->redo();
      return true;
    }
    default: {
      const auto what = in.next();
      if (!what) return false;
      described = said({"copy the sheets"});
      copyFault = sheetsFault(planner, form,
                              *what % 2 == 0 ? DecimalMark::Point : DecimalMark::Comma, watches);
      return true;
    }
  }
}  // namespace

bool isUnsignedNumber(std::string_view text) {
  // Digits are needed on both sides of a point: "12.5" and "7" pass, while "", ".5", "12.",
  // "1.2.3", "-1" and "1e5" do not.
  if (text.empty() || text.front() == '.' || text.back() == '.') return false;
  bool point = false;
  for (const char c : text) {
    if (c == '.' && !point) {
      point = true;
    } else if (c < '0' || c > '9') {
      return false;
    }
  }
  return true;
}

// "–", or numbers each followed by a unit: "3.5 m", "33.4° × 25.4°", "193.9 px/m, 59.1 px/ft".
bool isFigure(std::string_view text) {
  if (text == "–" || text == "none: the top of the view is above the horizon") return true;
  static constexpr std::array<std::string_view, 13> Words{
      "m", "m,", "px", "px/m,", "px/ft", "×", "to", "km", "beyond", "less", "than", "at", "about"};
  bool sawNumber = false;
  std::size_t start = 0;
  // The <= lets an empty text through for one round, where its empty word is no number and fails
  // it. A double or trailing space fails the same way. "33.4° × 25.4°" splits into 33.4, × and
  // 25.4 once the degree signs are off, and passes.
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    std::string_view word = text.substr(start, end - start);
    if (word.ends_with("°")) word.remove_suffix(std::string_view("°").size());
    const bool known = std::find(Words.begin(), Words.end(), word) != Words.end();
    if (!known && !isUnsignedNumber(word)) return false;
    // Unit words alone are no figure: "less than" has only known words and is refused at the end.
    sawNumber = sawNumber || !known;
    start = end + 1;
  }
  return sawNumber;
}

}  // namespace

std::optional<std::string> checkPlannerInvariants(const MountingPlanner& planner) {
  for (const PlannerEntry* entry : planner.entries()) {
    if (!entry->admits(entry->text())) return entry->name() + " holds \"" + entry->text() + "\"";
  }
  for (const FigureLine& line : planner.figures()) {
    std::string_view text = line.value->caption();
    // This label is exempt from the figure form, though checkPlannerPromises still looks at it for
    // exponents and for a target out of view.
    if (line.value == &planner.LblLevel) continue;
    if (!isFigure(text)) return line.value->name() + " shows \"" + std::string(text) + "\"";
  }
  // Hidden rows are judged here as well, unlike in checkPlannerPromises, so their captions must
  // keep to the same forms.
  for (std::size_t row = 0; row < MountingPlanner::LevelRows; ++row) {
    std::string_view text = planner.LblLevelStretch[row].caption();
    if (text.ends_with(", the far edge"))
      text.remove_suffix(std::string_view(", the far edge").size());
    if (text != "not reached in view" && !isFigure(text)) {
      return planner.LblLevelStretch[row].name() + " shows \"" + std::string(text) + "\"";
    }
  }
  for (const StatusMessage& message : planner.status().messages()) {
    if (message.text.empty() || message.text.find('\n') != std::string::npos)
      return "a status message is not one line: \"" + message.text + "\"";
  }
  if (planner.LblStatus.caption() != planner.status().text()) {
    return "the status line is not the status list";
  }
  if (auto fault = checkTaskInvariants(planner)) return fault;
  if (auto fault = checkPlannerPromises(planner)) return fault;
  if (const auto& plan = planner.sideView()) {
    // A NaN would slip past the comparison with 10, as it is not below it, so finiteness is tested
    // first.
    if (!std::isfinite(plan->extent) || plan->extent < 10) return "the side view's extent is wrong";
    const double nearEdge = plan->view.atTarget.nearEdge;
    const std::optional<double> farEdge = plan->view.atTarget.farEdge;
    for (const DensityBand& band : plan->bands) {
      // The first part is negated so that NaN edges fail. A view without a far edge sets no upper
      // limit for a band.
      if (!(band.from >= nearEdge && band.to > band.from) || (farEdge && band.to > *farEdge)) {
        return std::string("the band of ") + std::string(band.level->name) + " leaves the view";
      }
    }
  } else if (planner.LblDensity.caption() != "–") {
    return "a density is shown without a side view";
  }
  return std::nullopt;
}

PlannerScriptOutcome runPlannerActions(MountingPlanner& planner, FrmMain& form,
                                       DensityChoice& densityChoice,
                                       std::span<const std::uint8_t> script) {
  PlannerScriptOutcome outcome;
  if (auto fault = checkPlannerInvariants(planner)) {
    outcome.fault = "after opening: " + *fault;
    return outcome;
  }
  // Made after the opening check and local to the run: on every way out its end leaves the
  // controls unobserved again, so the planner and the form can be used for another run.
  Watches watches{planner};
  watchPlanner(watches.planner, planner);
  for (Control* control : form.controls()) watches.form.watch(*control);
  // The opening check passed on this very state, so a first action that changes nothing needs no
  // check.
  watches.plannerChecked = watches.plannerState();

  Bytes in(script);
  Described described;
  std::optional<std::string> copyFault;
  // The limit is tested before runOne, since runOne would already have carried out an action too
  // many.
  while (outcome.actionsRun < MaxActions &&
         runOne(planner, form, densityChoice, in, described, copyFault, watches)) {
    ++outcome.actionsRun;
    // Only the planner's watch counts here, because the invariants are asked of the planner alone;
    // changes in the window matter to the sheets. A copy fault must get past this skip even when
    // no control changed.
    if (!copyFault && watches.planner.watching() &&
        watches.plannerChecked == watches.plannerState()) {
      continue;
    }
    // A copy fault is told before the invariants are tried. As it ends the run in the same round,
    // it never lingers into a later action.
    if (auto fault = copyFault ? copyFault : checkPlannerInvariants(planner)) {
      // The count was raised before the check, so actions are numbered from 1. The description
      // still views the script's bytes and is turned into a string here.
      outcome.fault = "after action " + std::to_string(outcome.actionsRun) + " (" +
                      described.text() + "): " + *fault;
      return outcome;
    }
    watches.plannerChecked = watches.plannerState();
  }
  return outcome;
}

}  // namespace tarvisk
