/*
 * Keeps the window's geometry in constant tables and hands it out by name, as spans or converted
 * to pixels. Placements, captions and rule lines give twips relative to their container, so a
 * nested control's place in the window is the sum along its containers. placementOf() searches the
 * controls and then the frames, while static captions and rule lines are reached only through
 * their spans. The tables last as long as the program, so the pointers and spans given out stay
 * valid.
 */
#include "main/WindowLayout.h"

#include <algorithm>
#include <array>

#include "main/CalculatorCaptions.h"

namespace tarvisk {

namespace {

using enum Container;
using enum Look;
namespace caption = calculator_caption;

// FraCameraSlect stands before the two frames inside it, so a pass in table order meets a parent
// before its children. FraLens, for example, starts at 360 + 5040 = 5400 and 6960 + 360 = 7320
// twips in the window, which is pixel (360, 488). The size is spelled out: an eighth row needs a
// larger number, and a missing row would leave an empty placement at the end.
constexpr std::array<WidgetPlacement, 7> Frames{{
    {"Fraillumination", Window, {8400, 480, 3615, 2055}, Plain},
    {"Frame2", Window, {8400, 2640, 3615, 2055}, Plain},
    {"FraAngle", Window, {360, 4800, 7815, 2055}, Plain},
    {"Frame1", Window, {8400, 4800, 3615, 2055}, Plain},
    {"FraCameraSlect", Window, {360, 6960, 11655, 2655}, Plain},
    {"FraCameraType", FraCameraSlect, {240, 360, 4575, 2055}, Plain},
    {"FraLens", FraCameraSlect, {5040, 360, 2295, 2055}, Plain},
}};

// The name is the lookup key and is matched exactly, with its index and its capitals: "Lbl_L3(0)"
// is spelled unlike its neighbour "lbl_L_4(0)". In Frame1 and Frame2 the result rows fit between
// the rule lines of the same frame: a label at 550 with height 255 ends at 805, above the line at
// 840. Moving a row there means moving its line in Lines too.
constexpr auto Controls = std::to_array<WidgetPlacement>({
    {"Image1", Window, {360, 480, 7800, 4005}, Plain},
    // The check box belongs to the window and lies over the specification frame's top right.
    {"ChkCameraSelect", Window, {9960, 7080, 2055, 255}, Plain},

    {"Txtillumination_M0", Fraillumination, {480, 555, 855, 270}, Entry},
    {"Txt_F0", Fraillumination, {2280, 555, 615, 270}, Entry},
    {"lblillumination_M1", Fraillumination, {480, 1440, 855, 255}, Result},
    {"Txt_F1", Fraillumination, {2280, 1440, 615, 270}, Entry},

    {"TxtWandL_W", Frame2, {960, 315, 615, 270}, Entry},
    {"TxtWandL_H", Frame2, {960, 675, 615, 270}, Entry},
    {"TxtWandL_L", Frame2, {960, 1035, 615, 270}, Entry},
    {"lbl_f_5(0)", Frame2, {1800, 550, 735, 255}, Caption},
    {"lbl_f_5(1)", Frame2, {2760, 550, 735, 255}, Value},
    {"lbl_f_4(0)", Frame2, {1800, 915, 735, 255}, Caption},
    {"lbl_f_4(1)", Frame2, {2760, 915, 735, 255}, Value},
    {"lbl_f_3(0)", Frame2, {1800, 1275, 735, 255}, Caption},
    {"lbl_f_3(1)", Frame2, {2760, 1275, 735, 255}, Value},
    {"lbl_f_2(0)", Frame2, {1800, 1635, 735, 255}, Caption},
    {"lbl_f_2(1)", Frame2, {2760, 1635, 735, 255}, Value},

    {"Txt_ang_f", FraAngle, {840, 320, 615, 270}, Entry},
    {"Txt_ang_L", FraAngle, {840, 680, 615, 270}, Entry},
    {"Lbl_angle_5(0)", FraAngle, {1800, 580, 680, 255}, Caption},
    {"Lbl_angle_5(1)", FraAngle, {2650, 580, 495, 255}, Value},
    {"Lbl_angle_5(2)", FraAngle, {3360, 585, 495, 255}, Value},
    {"Lbl_angle_5(3)", FraAngle, {4200, 580, 735, 255}, Value},
    {"Lbl_angle_5(4)", FraAngle, {5160, 580, 495, 255}, Value},
    {"Lbl_angle_5(5)", FraAngle, {5880, 580, 495, 255}, Value},
    {"Lbl_angle_5(6)", FraAngle, {6960, 580, 495, 255}, Value},
    {"Lbl_angle_4(0)", FraAngle, {1800, 960, 735, 255}, Caption},
    {"Lbl_angle_4(1)", FraAngle, {2550, 960, 615, 255}, Value},
    {"Lbl_angle_4(2)", FraAngle, {3240, 960, 615, 255}, Value},
    {"Lbl_angle_4(3)", FraAngle, {4200, 960, 735, 255}, Value},
    {"Lbl_angle_4(4)", FraAngle, {5160, 960, 495, 255}, Value},
    {"Lbl_angle_4(5)", FraAngle, {5880, 960, 495, 255}, Value},
    {"Lbl_angle_4(6)", FraAngle, {6960, 960, 495, 255}, Value},
    {"Lbl_angle_3(0)", FraAngle, {1800, 1320, 855, 255}, Caption},
    {"Lbl_angle_3(1)", FraAngle, {2550, 1320, 615, 255}, Value},
    {"Lbl_angle_3(2)", FraAngle, {3240, 1320, 615, 255}, Value},
    {"Lbl_angle_3(3)", FraAngle, {4320, 1320, 615, 255}, Value},
    {"Lbl_angle_3(4)", FraAngle, {5160, 1320, 495, 255}, Value},
    {"Lbl_angle_3(5)", FraAngle, {5880, 1320, 495, 255}, Value},
    {"Lbl_angle_3(6)", FraAngle, {6960, 1320, 495, 255}, Value},
    {"Lbl_angle_2(0)", FraAngle, {1800, 1680, 735, 255}, Caption},
    {"Lbl_angle_2(1)", FraAngle, {2550, 1680, 615, 255}, Value},
    {"Lbl_angle_2(2)", FraAngle, {3240, 1680, 615, 255}, Value},
    {"Lbl_angle_2(3)", FraAngle, {4320, 1680, 615, 255}, Value},
    {"Lbl_angle_2(4)", FraAngle, {5160, 1680, 495, 255}, Value},
    {"Lbl_angle_2(5)", FraAngle, {5880, 1680, 495, 255}, Value},
    {"Lbl_angle_2(6)", FraAngle, {6960, 1680, 495, 255}, Value},

    {"Txt_L_f", Frame1, {960, 310, 615, 270}, Entry},
    {"Txt_L_W", Frame1, {960, 670, 615, 270}, Entry},
    {"Txt_L_H", Frame1, {960, 1030, 615, 270}, Entry},
    {"lbl_L_5(0)", Frame1, {1800, 550, 735, 255}, Caption},
    {"lbl_L_5(1)", Frame1, {2760, 550, 735, 255}, Value},
    {"lbl_L_4(0)", Frame1, {1800, 915, 735, 255}, Caption},
    {"lbl_L_4(1)", Frame1, {2760, 915, 735, 255}, Value},
    {"Lbl_L3(0)", Frame1, {1800, 1275, 735, 255}, Caption},
    {"Lbl_L3(1)", Frame1, {2760, 1275, 735, 255}, Value},
    {"lbl_L_2(0)", Frame1, {1800, 1635, 735, 255}, Caption},
    {"lbl_L_2(1)", Frame1, {2760, 1635, 735, 255}, Value},

    {"OptCameraType(0)", FraCameraType, {360, 360, 1935, 375}, Plain},
    {"OptCameraType(1)", FraCameraType, {360, 840, 2055, 375}, Plain},
    {"OptCameraType(2)", FraCameraType, {360, 1320, 1935, 375}, Plain},
    {"LstCamera", FraCameraType, {2520, 240, 1935, 1680}, Plain},
    {"LstLens", FraLens, {120, 240, 1935, 1680}, Plain},
    {"Lblccd", FraCameraSlect, {7560, 240, 3855, 255}, Caption},
    {"LBLMinillumination", FraCameraSlect, {7560, 600, 3975, 495}, Caption},
    {"LBLSensUp", FraCameraSlect, {7560, 1200, 3975, 255}, Caption},
    {"LBL_Focallength", FraCameraSlect, {7560, 1560, 3975, 255}, Caption},
    {"LBL_ApertureRatio", FraCameraSlect, {7560, 1920, 3855, 255}, Caption},
    {"LBL_minobj", FraCameraSlect, {7560, 2280, 3855, 255}, Caption},
    // Written by the selection handlers but never shown: they have no place of their own.
    {"Lblfmax", FraCameraSlect, {0, 0, 0, 0}, Caption},
    {"Lblfmin", FraCameraSlect, {0, 0, 0, 0}, Caption},
    {"LblPic_a", FraCameraSlect, {0, 0, 0, 0}, Caption},
    {"LblPic_b", FraCameraSlect, {0, 0, 0, 0}, Caption},
    {"LblPic_ab", FraCameraSlect, {0, 0, 0, 0}, Caption},
});

// EqualsSign occurs twice in one row: alone it is the Look, after caption:: it is the text. The
// two widened captions must stay clear of the rule lines to their right: Label4(6) ends at 5100 +
// 540 = 5640, before the line at 5700, and Label4(5) ends at 5800 + 540 = 6340, before the line at
// 6435.
constexpr auto Captions = std::to_array<StaticCaption>({
    {{"Label3", Window, {9120, 120, 3015, 255}, Maker}, "Morvane"},

    {{"Label1(2)", Fraillumination, {1440, 600, 975, 255}, Caption}, caption::LuxAtF},
    {{"Label2(2)", Fraillumination, {240, 1395, 255, 255}, EqualsSign}, caption::EqualsSign},
    {{"Label1(3)", Fraillumination, {1440, 1440, 855, 255}, Caption}, caption::LuxAtF},

    {{"Label4(16)", Frame2, {240, 360, 615, 375}, Caption}, caption::WidthBox},
    {{"Label4(17)", Frame2, {240, 720, 615, 375}, Caption}, caption::HeightBox},
    {{"Label4(15)", Frame2, {240, 1080, 615, 375}, Caption}, caption::DistanceBox},
    {{"Label4(13)", Frame2, {1680, 240, 1095, 225}, Caption}, caption::SensorType},
    {{"Label4(14)", Frame2, {2880, 240, 615, 225}, Caption}, caption::FocalLength},

    {{"Label4(0)", FraAngle, {240, 360, 615, 375}, Caption}, caption::FocalLengthBox},
    {{"Label4(1)", FraAngle, {240, 720, 615, 375}, Caption}, caption::DistanceBox},
    {{"Label4(2)", FraAngle, {1560, 240, 975, 255}, Caption}, caption::SensorType},
    {{"Label4(9)", FraAngle, {2600, 240, 375, 255}, Caption}, caption::SceneWidth},
    {{"Label4(8)", FraAngle, {3300, 240, 375, 255}, Caption}, caption::SceneHeight},
    {{"Label4(7)", FraAngle, {3960, 240, 1035, 255}, Caption}, caption::SceneDiagonal},
    // Both run wider than the designed 495 twips in the substitute gothic: widened to the right,
    // into the free space before the next column, so that neither is cut.
    {{"Label4(6)", FraAngle, {5100, 240, 540, 255}, Caption}, caption::AngleWidth},
    {{"Label4(5)", FraAngle, {5800, 240, 540, 255}, Caption}, caption::AngleHeight},
    {{"Label4(4)", FraAngle, {6480, 240, 1215, 255}, Caption}, caption::AngleDiagonal},

    {{"Label4(10)", Frame1, {240, 360, 615, 375}, Caption}, caption::FocalLengthBox},
    {{"Label4(3)", Frame1, {240, 720, 615, 375}, Caption}, caption::WidthBox},
    {{"Label4(18)", Frame1, {240, 1080, 615, 375}, Caption}, caption::HeightBox},
    {{"Label4(12)", Frame1, {1680, 240, 1095, 255}, Caption}, caption::SensorType},
    {{"Label4(11)", Frame1, {2880, 240, 375, 255}, Caption}, caption::Distance},
});

// The four coordinates are twips but the last number is pixels. Each line is exactly horizontal or
// vertical and runs rightwards or downwards; toPixels() relies on this, as a line written
// backwards would get a negative length. Frame1 and Frame2 have the same grid, so a change to one
// normally belongs in the other.
constexpr auto Lines = std::to_array<RuleLine>({
    {"Line12", Frame2, 1800, 480, 3480, 480, 2},
    {"Line10", Frame2, 1800, 840, 3480, 840, 1},
    {"Line9", Frame2, 1800, 1200, 3480, 1200, 1},
    {"Line14", Frame2, 1800, 1560, 3480, 1560, 1},
    {"Line11", Frame2, 2640, 240, 2640, 1920, 2},

    {"Line5", Frame1, 1800, 480, 3480, 480, 2},
    {"Line7", Frame1, 1800, 840, 3480, 840, 1},
    {"Line8", Frame1, 1800, 1200, 3480, 1200, 1},
    {"Line15", Frame1, 1800, 1560, 3480, 1560, 1},
    {"Line6", Frame1, 2640, 240, 2640, 1920, 2},

    {"Line1(0)", FraAngle, 1560, 480, 7680, 480, 2},
    {"Line13", FraAngle, 1560, 840, 7680, 840, 1},
    {"Line2", FraAngle, 1560, 1200, 7680, 1200, 1},
    {"Line3", FraAngle, 1560, 1560, 7680, 1560, 1},
    {"Line4(0)", FraAngle, 2500, 240, 2500, 1920, 2},
    {"Line4(1)", FraAngle, 3180, 240, 3180, 1920, 1},
    {"Line4(3)", FraAngle, 3930, 240, 3930, 1920, 1},
    {"Line4(4)", FraAngle, 5040, 240, 5040, 1920, 1},
    {"Line4(5)", FraAngle, 5700, 240, 5700, 1920, 1},
    {"Line4(6)", FraAngle, 6435, 240, 6435, 1920, 1},
});

// The input boxes come first, frame by frame, then the check box, the options and the lists. Each
// name must match a row in Controls, or placementOf() gives null for it.
constexpr auto FocusOrder = std::to_array<std::string_view>({
    "Txtillumination_M0",
    "Txt_F0",
    "Txt_F1",
    "TxtWandL_W",
    "TxtWandL_H",
    "TxtWandL_L",
    "Txt_ang_f",
    "Txt_ang_L",
    "Txt_L_f",
    "Txt_L_W",
    "Txt_L_H",
    "ChkCameraSelect",
    "OptCameraType(0)",
    "OptCameraType(1)",
    "OptCameraType(2)",
    "LstCamera",
    "LstLens",
});

// A linear search where the first match wins, so a second row with the same name would never be
// found. It is a template because the two tables differ in length.
template <std::size_t N>
const WidgetPlacement* find(const std::array<WidgetPlacement, N>& table, std::string_view name) {
  const auto found = std::find_if(table.begin(), table.end(),
                                  [&](const WidgetPlacement& p) { return p.name == name; });
  return found == table.end() ? nullptr : &*found;
}

}  // namespace

// Each field is rounded on its own, so controls of equal twip size keep equal pixel size wherever
// they stand. {2650, 580, 495, 255} becomes {177, 39, 33, 17}. The rounding in pixels() is to the
// nearest only for values from zero up, as the tables have them.
QRect toPixels(TwipRect rect) {
  return {pixels(rect.x), pixels(rect.y), pixels(rect.width), pixels(rect.height)};
}

// 12150 by 9780 twips give 810 by 652 pixels.
QSize clientSize() {
  return {pixels(ClientWidth), pixels(ClientHeight)};
}

// For a frame the result is also its name in Frames, so placementOf() accepts it. The window's
// name is in neither table and gives null there.
std::string_view containerName(Container container) {
  switch (container) {
    case Window: return "FrmMain";
    case Fraillumination: return "Fraillumination";
    case Frame2: return "Frame2";
    case FraAngle: return "FraAngle";
    case Frame1: return "Frame1";
    case FraCameraSlect: return "FraCameraSlect";
    case FraCameraType: return "FraCameraType";
    case FraLens: return "FraLens";
  }
  // Reached only by a value outside the enumeration. Without a default case, compilers can warn
  // when a new container has no name here.
  return {};
}

// A control without a place of its own, such as "Lblfmax", is still found: it comes back with an
// all-zero rectangle, not as null. Names from Captions, such as "Label4(5)", are not searched and
// give null.
const WidgetPlacement* placementOf(std::string_view name) {
  if (const WidgetPlacement* control = find(Controls, name)) return control;
  return find(Frames, name);
}

std::span<const StaticCaption> staticCaptions() {
  return Captions;
}

std::span<const RuleLine> ruleLines() {
  return Lines;
}

QRect toPixels(const RuleLine& line) {
  // Zero for a 1-pixel line, which lies on its coordinate, and one for a 2-pixel line, which
  // starts one pixel before it.
  const int across = line.width / 2;
  if (line.y1 == line.y2) {
    // The length is the difference of the rounded ends, so the strip ends where other items at the
    // same coordinate begin. Line12 becomes x 120, y 31, 112 wide and 2 high, covering pixel rows
    // 31 and 32.
    return {pixels(line.x1), pixels(line.y1) - across, pixels(line.x2) - pixels(line.x1),
            line.width};
  }
  // Whatever is not horizontal is taken as vertical, and x2 is ignored. Line11 becomes x 175, y
  // 16, 2 wide and 112 high.
  return {pixels(line.x1) - across, pixels(line.y1), line.width, pixels(line.y2) - pixels(line.y1)};
}

std::span<const std::string_view> focusOrder() {
  return FocusOrder;
}

}  // namespace tarvisk
