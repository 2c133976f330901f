/*
 * Sets each input box of four frames to all the texts its keystroke filter can leave there, and
 * checks what the window shows after each. A SweepCase picks a frame and one of its boxes,
 * frameSweep supplies the frame's boxes and the texts for the others, and forEachAdmittedText
 * feeds the picked box through a callback. After each text the number of change events, the
 * labels' patterns and the lengths of the boxes are checked, in that order. The first fault ends
 * the sweep, since the callback's false travels back through the recursion.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "ChangeCounter.h"
#include "LoadedWindow.h"

namespace tarvisk {
namespace {

// Every text the keystroke filter lets a person leave in a box: digits with at most one point.
// A point can stand first (typed in front of a digit), and a lone point is what deleting the
// digits in front of it leaves. `visit` returns false to stop.
using Visit = std::function<bool(const std::string&)>;

// Goes depth first and shares one string: a text is visited, then each longer text that starts
// with it. The empty text is only the root and is not visited. A return of false means that the
// visitor asked to stop.
bool extendAdmitted(std::string& text, bool hasPoint, std::size_t maxLength, const Visit& visit) {
  if (!text.empty() && !visit(text)) return false;
  if (text.size() == maxLength) return true;
  for (const char c : std::string_view("0123456789.")) {
    const bool point = c == '.';
    if (point && hasPoint) continue;
    text.push_back(c);
    const bool goOn = extendAdmitted(text, hasPoint || point, maxLength, visit);
    // The character goes before the result is looked at, so the string is restored on both ways
    // out.
    text.pop_back();
    if (!goOn) return false;
  }
  return true;
}

void forEachAdmittedText(std::size_t maxLength, const Visit& visit) {
  std::string text;
  extendAdmitted(text, false, maxLength, visit);
}

// Texts of n characters: 10^n of digits alone and n * 10^(n-1) with one point.
std::size_t admittedTextCount(std::size_t maxLength) {
  // For a length of 2 the sum is 10 + 1 for one character and 100 + 20 for two, 131 in all; a
  // length of 4 gives 15431 and one of 6 gives 1765431.
  std::size_t count = 0;
  std::size_t power = 1;  // 10^(n-1)
  for (std::size_t n = 1; n <= maxLength; ++n, power *= 10) count += 10 * power + n * power;
  return count;
}

// False for an empty text, which is what makes ".5" and "5." fail the patterns below.
bool allDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// "0" (not yet written) or the pattern "##0.0": digits only, so no sign, "nan", "inf" or "-0.0".
bool isShownOneDecimal(std::string_view s) {
  if (s == "0") return true;
  const std::size_t point = s.find('.');
  return point != std::string_view::npos && allDigits(s.substr(0, point)) &&
         s.size() == point + 2 && allDigits(s.substr(point + 1));
}

// "NULL" or the pattern "##0.0000".
bool isShownFourDecimals(std::string_view s) {
  if (s == "NULL") return true;
  const std::size_t point = s.find('.');
  return point != std::string_view::npos && allDigits(s.substr(0, point)) &&
         s.size() == point + 5 && allDigits(s.substr(point + 1));
}

enum class SweptFrame { Angle, FocalLength, Distance, Illumination };
enum class LastEdited { None, W, H };

// The box is a pointer to a member, so the table needs no window and is applied to the test's form
// with ".*".
struct FrameBox {
  TextBox FrmMain::*box;
  std::size_t kept;  // the most characters the box keeps
};

// Representative texts for the frame's boxes, in the order of its boxes; the swept box's own
// entry is ignored.
struct Context {
  LastEdited lastEdited;
  std::vector<std::string> texts;
};

struct FrameSweep {
  std::vector<FrameBox> boxes;  // a W/H frame lists W, then H, then its third box
  std::vector<Context> contexts;
};

// The contexts range from usual values to empty texts, lone points, zeros and the largest entries.
// Where W or H counts as last edited, the other of the two starts empty.
FrameSweep frameSweep(SweptFrame frame) {
  switch (frame) {
    case SweptFrame::Angle:
      return {{{&FrmMain::Txt_ang_f, 4}, {&FrmMain::Txt_ang_L, 4}},
              {{LastEdited::None, {"", ""}},
               {LastEdited::None, {".", "."}},
               {LastEdited::None, {"0", "0"}},
               {LastEdited::None, {"2.5", "2.5"}},
               {LastEdited::None, {"1500", "1500"}}}};
    case SweptFrame::FocalLength:
      return {{{&FrmMain::TxtWandL_W, 4}, {&FrmMain::TxtWandL_H, 4}, {&FrmMain::TxtWandL_L, 4}},
              {{LastEdited::None, {"4", "3", "10"}},
               {LastEdited::W, {"1500", "", "1500"}},
               {LastEdited::H, {"", "0.05", "0.01"}},
               {LastEdited::H, {"", "1500", "."}}}};
    case SweptFrame::Distance:
      return {{{&FrmMain::Txt_L_W, 4}, {&FrmMain::Txt_L_H, 5}, {&FrmMain::Txt_L_f, 4}},
              {{LastEdited::None, {"2", "1.5", "8"}},
               {LastEdited::W, {"1500", "", "1500"}},
               {LastEdited::H, {"", "0.05", "0.01"}},
               {LastEdited::H, {"", "1500", "."}}}};
    case SweptFrame::Illumination:
      return {{{&FrmMain::Txtillumination_M0, 6}, {&FrmMain::Txt_F0, 4}, {&FrmMain::Txt_F1, 4}},
              {{LastEdited::None, {"1", "1.4", "2"}},
               {LastEdited::None, {"999999", "0.01", "1500"}},
               {LastEdited::None, {"0", "0", "0"}},
               {LastEdited::None, {".", ".", "."}}}};
  }
  return {};
}

struct SweepCase {
  const char* name;
  SweptFrame frame;
  std::size_t sweptBox;  // index into the frame's boxes
};
// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// bytes.
void PrintTo(const SweepCase& c, std::ostream* os) {
  *os << c.name;
}

// LoadedWindow is already a fixture, so only the parameter interface is added; TestWithParam would
// bring in a second test base class.
class FilterSweep : public LoadedWindow, public ::testing::WithParamInterface<SweepCase> {
 protected:
  // The first label of the frame that shows a text outside its pattern, or an empty text.
  std::string misshownLabel(SweptFrame frame) {
    const auto check = [](const Label& label, bool shown) {
      return shown ? std::string() : label.name() + " shows \"" + label.caption() + "\"";
    };
    for (std::int16_t n = 2; n <= 5; ++n) {
      std::string fault;
      switch (frame) {
        case SweptFrame::Angle:
          // Cell 0 of the row is not checked, and the loop ends at the first cell with a fault.
          for (std::size_t i = 1; i < 7 && fault.empty(); ++i) {
            const Label& cell = (*form.angleRowOf(n))[i];
            fault = check(cell, isShownOneDecimal(cell.caption()));
          }
          break;
        case SweptFrame::FocalLength:
          fault = check((*form.focalRowOf(n))[1],
                        isShownOneDecimal((*form.focalRowOf(n))[1].caption()));
          break;
        case SweptFrame::Distance:
          fault = check((*form.distanceRowOf(n))[1],
                        isShownOneDecimal((*form.distanceRowOf(n))[1].caption()));
          break;
        // This frame has a single label and no rows, so it returns on the first pass of the loop
        // over n.
        case SweptFrame::Illumination:
          return check(form.lblillumination_M1,
                       isShownFourDecimals(form.lblillumination_M1.caption()));
      }
      if (!fault.empty()) return fault;
    }
    return {};
  }

  // Looks at all of the frame's boxes and not just the swept one, because setting one box can make
  // the window write into another.
  std::string overlongBox(const FrameSweep& sweep) {
    for (const FrameBox& b : sweep.boxes) {
      const TextBox& box = form.*b.box;
      if (box.text().size() > b.kept) return box.name() + " holds \"" + text(box) + "\"";
    }
    return {};
  }

  // The last edited name is set after the texts, so whatever the change handlers do to it while
  // the boxes are filled, the sweep starts with the context's choice. The swept box starts empty.
  void setContext(const FrameSweep& sweep, const Context& context, std::size_t swept) {
    form.strLastEdited.clear();
    for (std::size_t i = 0; i < sweep.boxes.size(); ++i) {
      (form.*sweep.boxes[i].box).setText(std::string_view(i == swept ? "" : context.texts[i]));
    }
    switch (context.lastEdited) {
      case LastEdited::None: break;
      case LastEdited::W: form.strLastEdited = (form.*sweep.boxes[0].box).name(); break;
      case LastEdited::H: form.strLastEdited = (form.*sweep.boxes[1].box).name(); break;
    }
  }
};

// The context is set once and the texts then follow one another without a reset, so the other
// boxes keep what earlier texts caused to be written there.
TEST_P(FilterSweep, EveryAdmittedTextShowsAPatternAndEndsTheExchange) {
  const SweepCase& c = GetParam();
  const FrameSweep sweep = frameSweep(c.frame);
  TextBox& swept = form.*sweep.boxes[c.sweptBox].box;
  ChangeCounter changes;
  for (const FrameBox& b : sweep.boxes) changes.watch(form.*b.box);

  for (std::size_t k = 0; k < sweep.contexts.size(); ++k) {
    setContext(sweep, sweep.contexts[k], c.sweptBox);
    std::size_t visited = 0;
    forEachAdmittedText(sweep.boxes[c.sweptBox].kept, [&](const std::string& t) {
      ++visited;
      // Drops the events of the context and of the text before, so the total belongs to this text
      // alone.
      changes.reset();
      swept.setText(std::string_view(t));
      // The change of the text set and at most one nested coupling write.
      std::string fault;
      if (changes.total() > 2) fault = std::to_string(changes.total()) + " change events";
      if (fault.empty()) fault = misshownLabel(c.frame);
      if (fault.empty()) fault = overlongBox(sweep);
      if (fault.empty()) return true;
      ADD_FAILURE() << "context " << k << ", " << swept.name() << " set to \"" << t
                    << "\": " << fault;
      return false;
    });
    // After a fault the sweep stopped early, and the count below would only add a second,
    // misleading failure.
    if (HasFailure()) return;
    // Shows that the recursion skipped and repeated nothing in number: a box that keeps 4
    // characters must have seen 15431 texts.
    EXPECT_EQ(visited, admittedTextCount(sweep.boxes[c.sweptBox].kept));
  }
}

// The number is the box's place in frameSweep's list for that frame, so reordering a list there
// must be followed here, or a case would sweep a box other than the one it is named after.
INSTANTIATE_TEST_SUITE_P(Boxes, FilterSweep,
                         ::testing::Values(SweepCase{"Txt_ang_f", SweptFrame::Angle, 0},
                                           SweepCase{"Txt_ang_L", SweptFrame::Angle, 1},
                                           SweepCase{"TxtWandL_W", SweptFrame::FocalLength, 0},
                                           SweepCase{"TxtWandL_H", SweptFrame::FocalLength, 1},
                                           SweepCase{"TxtWandL_L", SweptFrame::FocalLength, 2},
                                           SweepCase{"Txt_L_W", SweptFrame::Distance, 0},
                                           SweepCase{"Txt_L_H", SweptFrame::Distance, 1},
                                           SweepCase{"Txt_L_f", SweptFrame::Distance, 2},
                                           SweepCase{"Txtillumination_M0", SweptFrame::Illumination,
                                                     0},
                                           SweepCase{"Txt_F0", SweptFrame::Illumination, 1},
                                           SweepCase{"Txt_F1", SweptFrame::Illumination, 2}),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tarvisk
