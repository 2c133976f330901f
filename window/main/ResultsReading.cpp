/*
 * Turns a calculator frame into plain text, one line a figure. Each calculator starts with
 * readingStart, which writes the selection, the frame's caption and the boxes, and then adds its
 * result cells with their tips to the same Reading. The frame is recognised by its address among
 * the form's members, so a copy of a frame would not be known. The captions and values are taken
 * from the form as it stands at the call; nothing is worked out here.
 */
#include "main/ResultsReading.h"

#include <array>
#include <initializer_list>
#include <span>

#include "main/CalculatorCaptions.h"
#include "main/ResultSheets.h"

namespace tarvisk {

namespace {

namespace caption = calculator_caption;

constexpr std::string_view Empty = "empty";

struct Reading {
  std::string text;

  void line(std::string_view caption, std::string_view value) {
    // An empty value is spoken as a word, so that a line never ends at its colon and leaves the
    // listener guessing.
    text += std::string(caption) + ": " + std::string(value.empty() ? Empty : value) + "\n";
  }
  void line(std::string_view whole) { text += std::string(whole) + "\n"; }
  // A tip reads under its cell, indented so that it is not taken for a result.
  void tip(std::string_view tip) {
    // Takes one line off the front each round: "a\nb" gives "  a" and "  b". Without a further
    // line break, substr takes the rest and the prefix removed is the whole tip, which ends the
    // loop. An empty tip adds nothing.
    while (!tip.empty()) {
      const std::size_t end = tip.find('\n');
      text += "  " + std::string(tip.substr(0, end)) + "\n";
      tip.remove_prefix(end == std::string_view::npos ? tip.size() : end + 1);
    }
  }
  void result(std::string_view captions, const Label& cell) {
    line(captions, cell.caption());
    tip(cell.toolTip());
  }
};

struct Box {
  std::string_view caption;
  // Only refers to the form's box, so a Box must not outlive the form.
  const TextBox& box;
};

Reading readingStart(const FrmMain& form, const Frame& frame, std::initializer_list<Box> boxes) {
  Reading reading;
  reading.line(CameraCaption, chosenCameraText(form));
  reading.line(LensCaption, chosenLensText(form));
  reading.line(frame.caption());
  // A pasted text may hold line breaks; oneLineText keeps each box to a single line of the
  // reading.
  for (const Box& box : boxes) reading.line(box.caption, oneLineText(box.box.text()));
  return reading;
}

// Rows from the top of the window down: the model keeps them 1/2 type first.
template <std::size_t N>
void readRows(Reading& reading, std::span<const LabelArray<N>* const> rows,
              const std::array<std::string_view, N - 1>& headings) {
  // The index is unsigned, so it is tested before it is lowered: with 3 rows r runs 2, 1, 0, and
  // with none the body is not entered.
  for (std::size_t r = rows.size(); r-- > 0;) {
    const LabelArray<N>& row = *rows[r];
    // The first value cell speaks for the whole row: if it is disabled, the row's other cells are
    // not looked at.
    if (!row[1].enabled()) {
      reading.line(row[0].caption(), NotForTheCamera);
      continue;
    }
    for (std::size_t i = 1; i < N; ++i) {
      // Cell 0 is the row's caption, so the heading of cell i stands at i - 1; with N = 7 there
      // are six headings.
      reading.result(row[0].caption() + ", " + std::string(headings[i - 1]), row[i]);
    }
  }
}

std::string angleReading(const FrmMain& form) {
  Reading reading = readingStart(
      form, form.FraAngle,
      {{caption::FocalLengthBox, form.Txt_ang_f}, {caption::DistanceBox, form.Txt_ang_L}});
  readRows<7>(reading, form.angleRows(),
              {caption::SceneWidth, caption::SceneHeight, caption::SceneDiagonal,
               caption::AngleWidth, caption::AngleHeight, caption::AngleDiagonal});
  return reading.text;
}

// A calculator with one result a sensor type: three boxes, then the rows.
std::string oneResultReading(const FrmMain& form, const Frame& frame,
                             std::initializer_list<Box> boxes, std::string_view result,
                             std::span<const LabelArray<2>* const> rows) {
  Reading reading = readingStart(form, frame, boxes);
  readRows<2>(reading, rows, {result});
  return reading.text;
}

std::string focalLengthReading(const FrmMain& form) {
  return oneResultReading(form, form.Frame2,
                          {{caption::WidthBox, form.TxtWandL_W},
                           {caption::HeightBox, form.TxtWandL_H},
                           {caption::DistanceBox, form.TxtWandL_L}},
                          caption::FocalLength, form.focalRows());
}

std::string distanceReading(const FrmMain& form) {
  return oneResultReading(form, form.Frame1,
                          {{caption::FocalLengthBox, form.Txt_L_f},
                           {caption::WidthBox, form.Txt_L_W},
                           {caption::HeightBox, form.Txt_L_H}},
                          caption::Distance, form.distanceRows());
}

std::string illuminationReading(const FrmMain& form) {
  Reading reading = readingStart(form, form.Fraillumination,
                                 {{caption::GivenIllumination, form.Txtillumination_M0},
                                  {caption::GivenFNumber, form.Txt_F0},
                                  {caption::WantedFNumber, form.Txt_F1}});
  reading.result(caption::ConvertedIllumination, form.lblillumination_M1);
  return reading.text;
}

}  // namespace

std::optional<std::string> resultsReading(const FrmMain& form, const Frame& frame) {
  if (&frame == &form.FraAngle) return angleReading(form);
  if (&frame == &form.Frame2) return focalLengthReading(form);
  if (&frame == &form.Frame1) return distanceReading(form);
  if (&frame == &form.Fraillumination) return illuminationReading(form);
  return std::nullopt;
}

std::string focusedReading(const FrmMain& form, const Frame* focused) {
  if (focused) {
    if (std::optional<std::string> reading = resultsReading(form, *focused)) return *reading;
  }
  std::string all;
  // This order is the order of the reading, with a blank line between calculators.
  for (const Frame* frame : {&form.FraAngle, &form.Frame2, &form.Frame1, &form.Fraillumination}) {
    if (!all.empty()) all += "\n";
    // The value is there without a test because the list holds just the four frames that
    // resultsReading knows; a frame added here needs a branch there too.
    all += *resultsReading(form, *frame);
  }
  return all;
}

}  // namespace tarvisk
