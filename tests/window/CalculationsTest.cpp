/*
 * Checks the calculators for angle of view, focal length, distance and minimum illumination on the
 * form alone, by filling boxes and reading the captions of the result labels. Writing a text runs
 * the calculation at once, so results can be read as soon as the write returns. Input comes in two
 * ways: setText leaves strLastEdited as it is, while enter types keys and makes the box the last
 * edited one, which lets the other of W and H follow at 4:3. Expected grids and rows list the
 * sensor types 2 to 5 in that order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "ChangeCounter.h"
#include "LoadedWindow.h"
#include "Typing.h"

namespace tarvisk {
namespace {

using Row = std::vector<std::string>;
using Grid = std::vector<Row>;  // the rows of sensor types 2 to 5

// In the angle grid a cell without a value shows "0", while a calculated one has a decimal even
// when it is tiny, as in "0.0". The expected texts keep the two apart.
Row noValues() {
  return Row(6, "0");
}
// The first three cells are the sizes W, H and diagonal in metres, the last three the angles in
// degrees. Without a distance there are no sizes, but the angles can still be given.
Row anglesOnly(const char* w, const char* h, const char* d) {
  return {"0", "0", "0", w, h, d};
}

struct Calculations : LoadedWindow {
  Grid angleGrid() {
    Grid grid;
    // values gives the six cells behind the row's caption, so the caption at index 0 needs a check
    // of its own. The row pointer is used unchecked, which holds for types 2 to 5.
    for (std::int16_t n = 2; n <= 5; ++n) grid.push_back(values(*form.angleRowOf(n)));
    return grid;
  }
};

// ---------------------------------------------------------------------------------------------
// Angle of view

struct AngleCase {
  const char* name;
  // Empty when no sensor type is chosen, and then all four rows are worked out; a digit limits the
  // calculation to the row of that type.
  const char* sensorType;
  const char* f;
  const char* L;
  Grid expected;
};
void PrintTo(const AngleCase& c, std::ostream* os) {
  *os << c.name;
}

// The fixture already derives from testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring a second Test base.
class AngleOfView : public Calculations, public ::testing::WithParamInterface<AngleCase> {};

// Each case starts from a filled grid (f = 6, L = 10), so a cell left from that run shows.
TEST_P(AngleOfView, GridShowsEveryCellToTheShownDigit) {
  const AngleCase& c = GetParam();
  // Set before the texts, since each setText calculates at once with the sensor type it finds.
  form.strSensorType = c.sensorType;
  form.Txt_ang_f.setText(std::string_view("6"));
  form.Txt_ang_L.setText(std::string_view("10"));
  // Between these two writes the grid stands for the new f with the old L. Nothing of that may
  // remain: when L becomes empty, the three sizes have to go back to "0".
  form.Txt_ang_f.setText(std::string_view(c.f));
  form.Txt_ang_L.setText(std::string_view(c.L));
  EXPECT_EQ(angleGrid(), c.expected);
  for (std::int16_t n = 2; n <= 5; ++n) {
    EXPECT_EQ((*form.angleRowOf(n))[0].caption(), "1/" + std::to_string(n) + "type");
  }
}

const Grid F6L10 = {
    {"10.7", "8.0", "13.3", "56.1", "43.6", "67.4"},
    {"8.0", "6.0", "10.0", "43.6", "33.4", "53.1"},
    {"6.0", "4.5", "7.5", "33.4", "25.4", "41.1"},
    {"4.5", "3.3", "5.6", "25.4", "18.9", "31.4"},
};
// The same angles as in F6L10, because an angle depends on the focal length and not on the
// distance.
const Grid F6AnglesOnly = {
    anglesOnly("56.1", "43.6", "67.4"),
    anglesOnly("43.6", "33.4", "53.1"),
    anglesOnly("33.4", "25.4", "41.1"),
    anglesOnly("25.4", "18.9", "31.4"),
};
const Grid AllZero = {noValues(), noValues(), noValues(), noValues()};

// An empty or zero L counts as a distance not given and leaves the angles, whereas an L that
// cannot be read, such as a lone point, clears the whole grid. For f there is no such difference:
// empty, zero and unreadable all give "0" everywhere, since the formulas divide by f.
INSTANTIATE_TEST_SUITE_P(
    Cells, AngleOfView,
    ::testing::Values(
        AngleCase{"F6L10AllRows", "", "6", "10", F6L10},
        AngleCase{"LEmptyShowsAnglesOnly", "", "6", "", F6AnglesOnly},
        AngleCase{"LZeroShowsAnglesOnly", "", "6", "0", F6AnglesOnly},
        AngleCase{"LZeroPointShowsAnglesOnly", "", "6", "0.", F6AnglesOnly},
        AngleCase{"FEmptyAllZero", "", "", "10", AllZero},
        AngleCase{"FZeroAllZero", "", "0", "10", AllZero},
        AngleCase{"FZeroPointZeroAllZero", "", "0.0", "", AllZero},
        AngleCase{"BothEmptyAllZero", "", "", "", AllZero},
        AngleCase{"SensorType3FillsOneRow",
                  "3",
                  "6",
                  "10",
                  {noValues(), F6L10[1], noValues(), noValues()}},
        AngleCase{"SensorType5WithoutL",
                  "5",
                  "6",
                  "",
                  {noValues(), noValues(), noValues(), F6AnglesOnly[3]}},
        // Sizes below 0.05 m show as 0.0; the angles are still worked out from them.
        AngleCase{"F100L1",
                  "",
                  "100",
                  "1",
                  {{"0.1", "0.0", "0.1", "3.7", "2.8", "4.6"},
                   {"0.0", "0.0", "0.1", "2.8", "2.1", "3.4"},
                   {"0.0", "0.0", "0.0", "2.1", "1.5", "2.6"},
                   {"0.0", "0.0", "0.0", "1.5", "1.1", "1.9"}}},
        // 1/3-type diagonal: atan(6 / 2.8 / 2) * 180 / 3.14159 * 2 = 93.94995, RoundTo 2
        // gives 93.95, shown away from zero as 94.0. 1/5-type diagonal: 62.15299 gives 62.15, shown
        // as 62.2 although the double nearest 62.15 lies just below it.
        AngleCase{"F2point8HalfWayGoesAwayFromZero",
                  "",
                  "2.8",
                  "10",
                  {{"22.9", "17.1", "28.6", "97.6", "81.2", "110.0"},
                   {"17.1", "12.9", "21.4", "81.2", "65.5", "94.0"},
                   {"12.9", "9.6", "16.1", "65.5", "51.5", "77.6"},
                   {"9.6", "7.1", "12.1", "51.5", "39.3", "62.2"}}},
        // Texts the strict conversion refuses: the grid stays at 0, in either box.
        AngleCase{"FLonePoint", "", ".", "10", AllZero},
        AngleCase{"LLonePoint", "", "6", ".", AllZero},
        AngleCase{"FPastedLetters", "", "6a", "10", AllZero},
        AngleCase{"FWithBlank", "", " 6", "10", AllZero},
        AngleCase{"FWithSign", "", "+6", "10", AllZero},
        AngleCase{"LNegative", "", "6", "-10", AllZero},
        AngleCase{"LExponent", "", "6", "1e1", AllZero},
        AngleCase{"LCommaSeparator", "", "6", "1,5", AllZero}),
    [](const auto& row) { return std::string(row.param.name); });

// ---------------------------------------------------------------------------------------------
// Focal length (Frame2) and distance (Frame1)

enum class ObjectFrame { FocalLength, Distance };

// Holds references to the form's own boxes, so a write through it reaches the window, even through
// a const copy of the struct. It must not outlive the form.
struct ObjectSizeBoxes {
  TextBox& w;
  TextBox& h;
  TextBox& third;  // L of the focal-length frame, f of the distance frame
};

// Lets one test body serve both frames. The focal length is sensor width / W x L, as in 6.4 / 4 x
// 10 = 16.0, and the distance is f / sensor width x W, as in 8 / 6.4 x 2 = 2.5; the third box
// holds the L or the f that goes in.
struct ObjectSize : Calculations {
  // The boxes of both frames are watched, so that an exchange of coupled writes without end fails
  // the test instead of ending the test program.
  void SetUp() override {
    // The base sets the window up first, so that the counts cover what the test itself writes.
    Calculations::SetUp();
    for (TextBox* box : {&form.TxtWandL_W, &form.TxtWandL_H, &form.TxtWandL_L, &form.Txt_L_W,
                         &form.Txt_L_H, &form.Txt_L_f}) {
      changes.watch(*box);
    }
  }
  void TearDown() override {
    // Stands in TearDown, so each test on this fixture makes the check without asking for it.
    EXPECT_FALSE(changes.cutOff()) << "an exchange of writes did not end";
  }

  ObjectSizeBoxes boxes(ObjectFrame frame) {
    if (frame == ObjectFrame::FocalLength)
      return {form.TxtWandL_W, form.TxtWandL_H, form.TxtWandL_L};
    return {form.Txt_L_W, form.Txt_L_H, form.Txt_L_f};
  }
  // Index 1 of a row is the label with the calculated value, as in lbl_f_2(1). The row is looked
  // up without a check, so n has to be from 2 to 5.
  Label& result(ObjectFrame frame, std::int16_t n) {
    return (*(frame == ObjectFrame::FocalLength ? form.focalRowOf(n) : form.distanceRowOf(n)))[1];
  }
  Row results(ObjectFrame frame) {
    Row row;
    for (std::int16_t n = 2; n <= 5; ++n) row.push_back(result(frame, n).caption());
    return row;
  }
  // 7.7 is none of the values the marked rows could get from the inputs used with it, so a label
  // that still shows it was not written.
  void markResults(ObjectFrame frame) {
    for (std::int16_t n = 2; n <= 5; ++n) result(frame, n).setCaption("7.7");
  }

  ChangeCounter changes;
};

// The frame's name serves as the suffix of the test name, so a failure tells which frame it
// belongs to.
std::string frameName(ObjectFrame frame) {
  return frame == ObjectFrame::FocalLength ? "Frame2" : "Frame1";
}

enum class Typed { W, H };

struct TypedCase {
  const char* name;
  ObjectFrame frame;
  const char* third;
  Typed typed;
  // May contain \b, typed as Backspace: "4\b" fills the box and empties it again, so the coupled
  // box has to go back to "0" as well.
  const char* keys;
  const char* coupled;  // what the other of W and H then holds
  Row results;          // sensor types 2 to 5
};
void PrintTo(const TypedCase& c, std::ostream* os) {
  *os << c.name;
}

class TypedObjectSize : public ObjectSize, public ::testing::WithParamInterface<TypedCase> {};

TEST_P(TypedObjectSize, CouplesAtFourToThreeAndShowsEachRow) {
  const TypedCase& c = GetParam();
  const ObjectSizeBoxes b = boxes(c.frame);
  // The third value goes in first, so that the typed key is the last change and the results belong
  // to the complete input.
  b.third.setText(std::string_view(c.third));
  TextBox& typedBox = c.typed == Typed::W ? b.w : b.h;
  TextBox& coupledBox = c.typed == Typed::W ? b.h : b.w;
  enter(typedBox, c.keys);
  // The coupled write comes from the program and must not count as an edit. If it did, the coupled
  // box would become the leading one and write back to the box being typed in.
  EXPECT_EQ(form.strLastEdited, typedBox.name());
  EXPECT_EQ(text(coupledBox), c.coupled);
  EXPECT_EQ(results(c.frame), c.results);
}

// One decimal even for zero, unlike the bare "0" of an angle cell without a value.
const Row AllZeroResults{"0.0", "0.0", "0.0", "0.0"};

// Typing W gives H = W x 3 / 4, typing H gives W = H x 4 / 3, and the rows are worked out from W
// with the sensor widths 6.4, 4.8, 3.6 and 2.7 mm. So in Frame1 typing H 1.5 gives W 2 and ends in
// the same rows as typing W 2. A missing or zero third value leaves the coupling at work and only
// the rows at zero.
INSTANTIATE_TEST_SUITE_P(
    Rows, TypedObjectSize,
    ::testing::Values(
        // 2.7 / 4 * 10 = 6.75, which RoundTo cuts to 6.7.
        TypedCase{"Frame2W4L10",
                  ObjectFrame::FocalLength,
                  "10",
                  Typed::W,
                  "4",
                  "3",
                  {"16.0", "12.0", "9.0", "6.7"}},
        // H = RoundTo(3.75, 1) = 3.7.
        TypedCase{"Frame2W5GivesH3point7",
                  ObjectFrame::FocalLength,
                  "10",
                  Typed::W,
                  "5",
                  "3.7",
                  {"12.8", "9.6", "7.2", "5.4"}},
        // W = RoundTo(8 / 3, 1) = 2.6; the rows come from 2.6: 6.4 / 2.6 * 10 = 24.6.
        TypedCase{"Frame2H2GivesW2point6",
                  ObjectFrame::FocalLength,
                  "10",
                  Typed::H,
                  "2",
                  "2.6",
                  {"24.6", "18.4", "13.8", "10.3"}},
        TypedCase{"Frame2WEmptiedWithBackspace", ObjectFrame::FocalLength, "10", Typed::W, "4\b",
                  "0", AllZeroResults},
        TypedCase{"Frame2LEmpty", ObjectFrame::FocalLength, "", Typed::W, "4", "3", AllZeroResults},
        TypedCase{"Frame2LZero", ObjectFrame::FocalLength, "0", Typed::W, "4", "3", AllZeroResults},
        // W = RoundTo(0.0667, 1) = 0 while H is above 0: no division, every row 0.0.
        TypedCase{"Frame2SmallHGivesW0", ObjectFrame::FocalLength, "10", Typed::H, "0.05", "0",
                  AllZeroResults},
        // 8 / 2.7 * 2 = 5.93.
        TypedCase{"Frame1F8W2",
                  ObjectFrame::Distance,
                  "8",
                  Typed::W,
                  "2",
                  "1.5",
                  {"2.5", "3.3", "4.4", "5.9"}},
        TypedCase{"Frame1F8H1point5GivesW2",
                  ObjectFrame::Distance,
                  "8",
                  Typed::H,
                  "1.5",
                  "2",
                  {"2.5", "3.3", "4.4", "5.9"}},
        TypedCase{"Frame1FEmpty", ObjectFrame::Distance, "", Typed::W, "2", "1.5", AllZeroResults},
        TypedCase{"Frame1WEmptiedWithBackspace", ObjectFrame::Distance, "8", Typed::W, "2\b", "0",
                  AllZeroResults},
        TypedCase{"Frame1SmallHGivesW0", ObjectFrame::Distance, "8", Typed::H, "0.05", "0",
                  AllZeroResults}),
    [](const auto& row) { return std::string(row.param.name); });

// Texts set without a key, so that no coupling runs (strLastEdited stays empty).
struct SetCase {
  const char* name;
  ObjectFrame frame;
  const char* w;
  const char* h;
  const char* third;
  // For sensor types 2 to 5, as in TypedCase.
  Row results;
};
void PrintTo(const SetCase& c, std::ostream* os) {
  *os << c.name;
}

class SetObjectSize : public ObjectSize, public ::testing::WithParamInterface<SetCase> {};

TEST_P(SetObjectSize, UnreadableOrZeroWidthGivesZeroRows) {
  const SetCase& c = GetParam();
  const ObjectSizeBoxes b = boxes(c.frame);
  // The last of these writes finds the other two texts in place, so the rows checked belong to the
  // whole set.
  b.third.setText(std::string_view(c.third));
  b.w.setText(std::string_view(c.w));
  b.h.setText(std::string_view(c.h));
  EXPECT_EQ(results(c.frame), c.results);
  // Neither box was typed into, so both must still hold exactly what was put in, also where that
  // text cannot be read.
  EXPECT_EQ(text(b.w), c.w);
  EXPECT_EQ(text(b.h), c.h);
}

// The rows go by W alone. W 2 and H 3 are not 4:3, yet the first row is 6.4 / 2 x 10 = 32.0, and
// an empty H does no harm. A W of 0 gives zero rows even with H above 0: no width is worked out
// from H, and nothing is divided by 0.
INSTANTIATE_TEST_SUITE_P(
    Rows, SetObjectSize,
    ::testing::Values(
        SetCase{"Frame2WAndHWithoutCoupling",
                ObjectFrame::FocalLength,
                "2",
                "3",
                "10",
                {"32.0", "24.0", "18.0", "13.5"}},
        SetCase{"Frame2WZeroHAboveZero", ObjectFrame::FocalLength, "0", "3", "10", AllZeroResults},
        SetCase{"Frame2WEmptyHAboveZero", ObjectFrame::FocalLength, "", "3", "10", AllZeroResults},
        SetCase{"Frame2WLonePointCountsAsEmpty", ObjectFrame::FocalLength, ".", "3", "10",
                AllZeroResults},
        SetCase{"Frame2LLonePoint", ObjectFrame::FocalLength, "4", "3", ".", AllZeroResults},
        SetCase{"Frame2LPastedLetters", ObjectFrame::FocalLength, "4", "3", "ten", AllZeroResults},
        SetCase{"Frame2LWithBlank", ObjectFrame::FocalLength, "4", "3", "10 ", AllZeroResults},
        SetCase{"Frame2WNegative", ObjectFrame::FocalLength, "-4", "", "10", AllZeroResults},
        SetCase{"Frame1WAndHWithoutCoupling",
                ObjectFrame::Distance,
                "2",
                "",
                "8",
                {"2.5", "3.3", "4.4", "5.9"}},
        SetCase{"Frame1WZeroHAboveZero", ObjectFrame::Distance, "0", "3", "8", AllZeroResults},
        SetCase{"Frame1FLonePoint", ObjectFrame::Distance, "2", "1.5", ".", AllZeroResults},
        SetCase{"Frame1FWithSign", ObjectFrame::Distance, "2", "1.5", "+8", AllZeroResults},
        SetCase{"Frame1WExponent", ObjectFrame::Distance, "2e0", "", "8", AllZeroResults}),
    [](const auto& row) { return std::string(row.param.name); });

class EachObjectFrame : public ObjectSize, public ::testing::WithParamInterface<ObjectFrame> {};

TEST_P(EachObjectFrame, UnreadableTypedWidthCouplesAsZero) {
  const ObjectSizeBoxes b = boxes(GetParam());
  b.third.setText(std::string_view("10"));
  // Typing makes W the last edited box, and the setText after it leaves that unchanged. The
  // coupling therefore still runs on the lone point: H becomes "0", while W keeps its point and is
  // not rewritten from H.
  enter(b.w, "4");
  b.w.setText(std::string_view("."));
  EXPECT_EQ(text(b.w), ".");
  EXPECT_EQ(text(b.h), "0");
  EXPECT_EQ(results(GetParam()), AllZeroResults);
}

TEST_P(EachObjectFrame, SelectedSensorTypeWritesItsRowOnly) {
  const ObjectFrame frame = GetParam();
  const ObjectSizeBoxes b = boxes(frame);
  // Marked before any input, so that a row the calculation passes over keeps its 7.7 to the end.
  markResults(frame);
  form.strSensorType = "4";
  b.third.setText(std::string_view(frame == ObjectFrame::FocalLength ? "10" : "8"));
  enter(b.w, frame == ObjectFrame::FocalLength ? "4" : "2");
  // 3.6 / 4 * 10 = 9.0 and 8 / 3.6 * 2 = 4.44.
  const char* own = frame == ObjectFrame::FocalLength ? "9.0" : "4.4";
  EXPECT_EQ(results(frame), (Row{"7.7", "7.7", own, "7.7"}));
}

// The coupled write raises the other box's change nested; that inner run's results are already
// on the window when the write returns, and the outer run leaves them as they are.
TEST_P(EachObjectFrame, InnerRunShowsItsResultsBeforeTheOuterRunGoesOn) {
  const ObjectFrame frame = GetParam();
  const ObjectSizeBoxes b = boxes(frame);
  b.third.setText(std::string_view(frame == ObjectFrame::FocalLength ? "10" : "8"));
  std::vector<Row> seenAfterNestedRun;
  // Wraps the window's handler instead of replacing it: the capture copies the old handler before
  // the assignment overwrites it. It is called first, so the rows recorded are those the nested
  // run has finished.
  b.h.Change = [this, frame, &seenAfterNestedRun, handler = b.h.Change] {
    handler();
    seenAfterNestedRun.push_back(results(frame));
  };
  enter(b.w, frame == ObjectFrame::FocalLength ? "4" : "2");
  const Row expected = frame == ObjectFrame::FocalLength ? Row{"16.0", "12.0", "9.0", "6.7"}
                                                         : Row{"2.5", "3.3", "4.4", "5.9"};
  // Exactly one entry, so the coupled box changed once. That entry already equals the final rows,
  // which shows that the results did not have to wait for the outer run.
  EXPECT_EQ(seenAfterNestedRun, std::vector<Row>{expected});
  EXPECT_EQ(results(frame), expected);
}

// Runs each EachObjectFrame test once for Frame2 and once for Frame1.
INSTANTIATE_TEST_SUITE_P(Frames, EachObjectFrame,
                         ::testing::Values(ObjectFrame::FocalLength, ObjectFrame::Distance),
                         [](const auto& row) { return frameName(row.param); });

TEST_F(ObjectSize, TypingInFrame1AfterFrame2CouplesOnlyInFrame1) {
  form.TxtWandL_L.setText(std::string_view("10"));
  enter(form.TxtWandL_W, "4");
  // Unless Frame2 has been coupled before, the checks below could not show that Frame1 leaves a
  // coupled pair alone, so the test ends here if it was not.
  ASSERT_EQ(text(form.TxtWandL_H), "3");
  const Row focalLengths = results(ObjectFrame::FocalLength);

  // Cleared once Frame2 is filled, so that the zeros at the end speak only of what the input in
  // Frame1 caused.
  changes.reset();
  form.Txt_L_f.setText(std::string_view("8"));
  enter(form.Txt_L_W, "2");

  EXPECT_EQ(text(form.Txt_L_H), "1.5");
  EXPECT_EQ(results(ObjectFrame::Distance), (Row{"2.5", "3.3", "4.4", "5.9"}));
  EXPECT_EQ(text(form.TxtWandL_W), "4");
  EXPECT_EQ(text(form.TxtWandL_H), "3");
  EXPECT_EQ(results(ObjectFrame::FocalLength), focalLengths);
  for (TextBox* box : {&form.TxtWandL_W, &form.TxtWandL_H, &form.TxtWandL_L}) {
    // A value written away and back would leave equal texts behind; only the counters would show
    // it.
    EXPECT_EQ(changes.of(*box), 0) << box->name();
  }
}

TEST_F(ObjectSize, LastTypedBoxOfTheOtherFrameCouplesNothingHere) {
  form.TxtWandL_L.setText(std::string_view("10"));
  enter(form.TxtWandL_W, "4");
  form.Txt_L_f.setText(std::string_view("8"));
  // strLastEdited still names TxtWandL_W at this point. Frame1 therefore works out its distances
  // from the new W but leaves H empty, and Frame2's own pair is not touched either.
  form.Txt_L_W.setText(std::string_view("2"));
  EXPECT_EQ(text(form.Txt_L_H), "");
  EXPECT_EQ(results(ObjectFrame::Distance), (Row{"2.5", "3.3", "4.4", "5.9"}));
  EXPECT_EQ(text(form.TxtWandL_H), "3");
}

// A coupled value whose number text is longer than the target box keeps is cut as the box's
// length limit would cut it, so the exchange ends after one nested write.
struct FittedCase {
  const char* name;
  ObjectFrame frame;
  Typed typed;
  const char* keys;  // the last one is the key counted
  const char* coupled;
};
void PrintTo(const FittedCase& c, std::ostream* os) {
  *os << c.name;
}

class FittedCoupling : public ObjectSize, public ::testing::WithParamInterface<FittedCase> {};

TEST_P(FittedCoupling, LongCoupledTextIsCutAndTheExchangeEndsAfterOneNestedWrite) {
  const FittedCase& c = GetParam();
  const ObjectSizeBoxes b = boxes(c.frame);
  b.third.setText(std::string_view("10"));
  TextBox& typedBox = c.typed == Typed::W ? b.w : b.h;
  TextBox& coupledBox = c.typed == Typed::W ? b.h : b.w;
  const std::string_view keys(c.keys);
  // All keys but the last are typed before the counting starts. For "137" the box holds 13 when
  // the counters are reset, and the 7 alone is then followed.
  enter(typedBox, keys.substr(0, keys.size() - 1));

  changes.reset();
  // type goes on from the text already in the box, so 13 becomes 137.
  type(typedBox, keys.substr(keys.size() - 1));

  // An answer from the coupled box would show here: worked back from the cut "102." the width
  // would be 136, not the 137 that was typed.
  EXPECT_EQ(text(typedBox), keys);
  EXPECT_EQ(text(coupledBox), c.coupled);
  // One change from the key and one from the coupled write. A second change in either box would
  // mean that the exchange went on.
  EXPECT_EQ(changes.of(typedBox), 1);
  EXPECT_EQ(changes.of(coupledBox), 1);
}

// 137 x 3 / 4 = 102.75 and 100 x 4 / 3 = 133.33 give texts of five characters, which a box of four
// cuts right behind the point. 1500 x 3 / 4 = 1125 and 1500 x 4 / 3 = 2000 just fit. The "102."
// left by a cut still has to be read as a number, or the exchange would go on with a zero.
INSTANTIATE_TEST_SUITE_P(
    Limits, FittedCoupling,
    ::testing::Values(
        // H = RoundTo(102.75, 1) = 102.7: five characters, TxtWandL_H keeps four.
        FittedCase{"Frame2W137", ObjectFrame::FocalLength, Typed::W, "137", "102."},
        // Txt_L_H keeps five characters, so 102.7 stands whole.
        FittedCase{"Frame1W137", ObjectFrame::Distance, Typed::W, "137", "102.7"},
        FittedCase{"Frame2W1500", ObjectFrame::FocalLength, Typed::W, "1500", "1125"},
        FittedCase{"Frame1W1500", ObjectFrame::Distance, Typed::W, "1500", "1125"},
        FittedCase{"Frame2H1500", ObjectFrame::FocalLength, Typed::H, "1500", "2000"},
        FittedCase{"Frame1H1500", ObjectFrame::Distance, Typed::H, "1500", "2000"},
        // W = RoundTo(133.33, 1) = 133.3: both W boxes keep four characters.
        FittedCase{"Frame2H100", ObjectFrame::FocalLength, Typed::H, "100", "133."},
        FittedCase{"Frame1H100", ObjectFrame::Distance, Typed::H, "100", "133."}),
    [](const auto& row) { return std::string(row.param.name); });

// The rows follow the cut text the box shows, not the longer coupled value behind it.
TEST_F(ObjectSize, RowsOfACutCoupledWidthFollowTheBox) {
  // The large focal length makes the lost 0.3 of the width visible: it moves the first row by
  // about 70.
  form.Txt_L_f.setText(std::string_view("1500"));
  enter(form.Txt_L_H, "100");
  ASSERT_EQ(text(form.Txt_L_W), "133.");
  // 1500 / 6.4 * 133 = 31171.875, cut to 31171.8; from 133.3 it would be 31242.1.
  EXPECT_EQ(results(ObjectFrame::Distance), (Row{"31171.8", "41562.5", "55416.6", "73888.8"}));
}

// ---------------------------------------------------------------------------------------------
// Minimum illumination

struct IlluminationCase {
  // Serves as the test name too, so a decimal point is written out as the word point.
  const char* name;
  // The illumination m0 holds at F-number f0, and the converter gives the one for f1 as (f1 /
  // f0)^2 x m0, or NULL when it cannot be worked out.
  const char* m0;
  const char* f0;
  const char* f1;
  const char* shown;
};
void PrintTo(const IlluminationCase& c, std::ostream* os) {
  *os << c.name;
}

class Illumination : public Calculations, public ::testing::WithParamInterface<IlluminationCase> {};

// Each case starts from a shown result, so a run that writes nothing shows.
TEST_P(Illumination, ConvertsToTheWantedFNumber) {
  const IlluminationCase& c = GetParam();
  form.Txtillumination_M0.setText(std::string_view("1"));
  form.Txt_F0.setText(std::string_view("1.4"));
  form.Txt_F1.setText(std::string_view("2"));
  // Makes sure that the start really is a shown result. Were the label empty or NULL already, the
  // rows that expect NULL could pass without a new run.
  ASSERT_EQ(form.lblillumination_M1.caption(), "2.0408");
  // Each write calculates with a mix of old and new texts on the way; only the result after the
  // third one is compared.
  form.Txtillumination_M0.setText(std::string_view(c.m0));
  form.Txt_F0.setText(std::string_view(c.f0));
  form.Txt_F1.setText(std::string_view(c.f1));
  EXPECT_EQ(form.lblillumination_M1.caption(), c.shown);
}

INSTANTIATE_TEST_SUITE_P(
    M1, Illumination,
    ::testing::Values(
        // (2 / 1.4)^2 * 1 = 2.04082.
        IlluminationCase{"M0_1_F0_1point4_F1_2", "1", "1.4", "2", "2.0408"},
        // (1.6 / 1.2)^2 * 0.5 = 0.88889, cut by RoundTo rather than brought to 0.8889.
        IlluminationCase{"M0_0point5_F0_1point2_F1_1point6", "0.5", "1.2", "1.6", "0.8888"},
        IlluminationCase{"F1EqualsF0ShowsM0", "0.5", "1.4", "1.4", "0.5000"},
        IlluminationCase{"F1EqualsF0CutsM0ToFourDecimals", ".12345", "2", "2", "0.1234"},
        IlluminationCase{"M0_2_F0_2_F1_1", "2", "2", "1", "0.5000"},
        IlluminationCase{"F1ZeroUnsigned", "1", "1.4", "0", "0.0000"},
        IlluminationCase{"M0ZeroUnsigned", "0", "1.4", "2", "0.0000"},
        IlluminationCase{"F0Zero", "1", "0", "2", "NULL"},
        IlluminationCase{"AllZero", "0", "0", "0", "NULL"},
        IlluminationCase{"M0Empty", "", "1.4", "2", "NULL"},
        IlluminationCase{"F0Empty", "1", "", "2", "NULL"},
        IlluminationCase{"F1Empty", "1", "1.4", "", "NULL"},
        IlluminationCase{"M0LonePoint", ".", "1.4", "2", "NULL"},
        IlluminationCase{"F0LonePoint", "1", ".", "2", "NULL"},
        IlluminationCase{"F1LonePoint", "1", "1.4", ".", "NULL"},
        IlluminationCase{"M0PastedLetters", "lux", "1.4", "2", "NULL"},
        IlluminationCase{"F0WithBlank", "1", "1 .4", "2", "NULL"},
        IlluminationCase{"F1WithSign", "1", "1.4", "-2", "NULL"},
        IlluminationCase{"F0CommaSeparator", "1", "1,4", "2", "NULL"}),
    [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace tarvisk
