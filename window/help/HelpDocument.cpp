/*
 * Builds the text of the program's help as data: a title and a list of sections, each a heading
 * with blocks of paragraphs, bullets, explained terms and tables. One function makes each section,
 * and helpDocument() at the end calls them and so sets their order. The tables of density levels,
 * sensor formats and bitrate factors are filled from the program's own data and follow a change
 * there, while figures, captions and messages written into the prose have to be edited by hand.
 * The functions share no changing state, so each can be edited alone, apart from the section
 * titles that other sections quote.
 */
#include "help/HelpDocument.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include "calculators/NumberText.h"
#include "calculators/SensorFormats.h"
#include "help/ProgramInfo.h"
#include "planning/DensityEditions.h"
#include "planning/PixelDensity.h"
#include "storage/BitrateEstimate.h"

namespace tarvisk {

namespace {

// What an observer can do with the picture at each level, the same task in both editions where
// their densities meet.
constexpr std::array<std::pair<std::string_view, std::string_view>, 13> LevelTasks{{
    {"Overview",
     "see that something is going on in a wide area: how many people or vehicles "
     "there are and which way they move"},
    {"Outline", "tell that a person or a vehicle is there and follow it through the scene"},
    {"Discern",
     "see what a person is doing, and the colour and kind of their clothes or of a "
     "vehicle"},
    {"Perceive", "tell whether a person is someone seen before, and see what they carry"},
    {"Characterise",
     "see the features that tell one person from another, enough to say who it "
     "is beyond reasonable doubt; read a number plate"},
    {"Validate", "check small details: a badge, a tattoo, a face against a photograph"},
    {"Scrutinise", "examine fine detail at close range: a banknote, a card, a gaming chip"},
    {"Monitor", "watch a crowd: see how many people there are and where they move"},
    {"Detect", "tell reliably whether a person is there"},
    {"Observe", "see what a person is doing and some detail of their clothes"},
    {"Recognise", "tell whether a person is someone seen before"},
    {"Identify", "say who a person is beyond reasonable doubt"},
    {"Inspect", "examine fine detail at close range: a banknote, a card"},
}};

// Looks a level up by its name, which has to match the first half of a LevelTasks pair to the
// letter, capitals included. The view returned points into string literals and stays valid for as
// long as the program runs.
std::string_view levelTask(std::string_view level) {
  // A plain search from the front is enough for thirteen pairs. If a name stood there twice, the
  // first pair would win, so one name cannot have a different task in each edition.
  const auto* found = std::find_if(LevelTasks.begin(), LevelTasks.end(),
                                   [level](const auto& task) { return task.first == level; });
  // A level without an entry gives an empty view, so its table row appears with a blank last cell
  // and no error. A level renamed or added in an edition therefore needs its pair in LevelTasks
  // too.
  return found == LevelTasks.end() ? std::string_view() : found->second;
}

// One table for one edition, in the order the edition lists its levels. density() calls it once
// for each of the two editions, so both tables have the same columns and can be compared line by
// line.
HelpTable densityTable(const DensityEdition& edition) {
  // The rows start empty and are added below. The four headings fix the order of the cells in each
  // row: name, px/m, px/ft, task.
  HelpTable table{
      std::string(edition.name), {"Level", "px/m", "px/ft", "What an observer can do"}, {}};
  for (const DensityLevel& level : edition.levels) {
    // The px/m cell takes the level's own text while the px/ft cell is worked out from its number,
    // so the two fields of a level have to agree. With a foot of 0.3048 m, 250 px/m comes out as
    // 76.2 px/ft.
    table.rows.push_back({std::string(level.name), std::string(level.pixelsPerMetreText),
                          formatPattern(pixelsPerFoot(level.pixelsPerMetre), Pattern::OneDecimal),
                          std::string(levelTask(level.name))});
  }
  return table;
}

// The dimensions the calculators' formulas start from, read from SensorFormats so that the help
// follows a change of that list. calculators() places the table at the end of its section, after
// the formula that uses the widths.
HelpTable sensorTable() {
  HelpTable table{"The sensor formats the rows are worked out for",
                  {"Row", "Width (mm)", "Height (mm)", "Diagonal (mm)"},
                  {}};
  // The rows keep the order of SensorFormats, and a format added there gets its row here without
  // an edit. The prose of the sections still names four formats and would have to be changed by
  // hand.
  for (const SensorFormat& format : SensorFormats) {
    // The suffix is joined without a space or hyphen, to give the caption the calculators' rows
    // have: "1/3" becomes "1/3type". The prose elsewhere writes 1/3-type, which is the ordinary
    // spelling and not the caption.
    table.rows.push_back({std::string(format.Name) + "type", lengthText(format.Width),
                          lengthText(format.Height), lengthText(format.Diagonal)});
  }
  return table;
}

// The introduction, shown first. It settles the units and the decimal point that the later
// sections take for granted: lengths of the lens and sensor in mm, of the scene in m. A reader who
// mixes them is wrong by a factor of 1000, so a new calculator with other units has to be named
// here as well.
HelpSection overview() {
  // The last sentence sends the reader to "Files" by its title. Nothing links the two but the
  // words, so a renamed section needs its mentions changed: "Files" here and in environment(),
  // "Messages" in calculators(), "Environment" in siteReports() and starting(), and "Starting
  // Tarvisk" in siteReports().
  return {
      "What Tarvisk does",
      {
          HelpParagraph{
              "Tarvisk helps you plan a surveillance-camera installation before you climb the "
              "ladder. Its window holds four calculators and a panel with the specification of "
              "a camera and a lens that you choose from a built-in catalogue. The calculators "
              "answer for the four common sensor formats at once, 1/2-, 1/3-, 1/4- and 1/5-type; "
              "once you choose a camera they answer for its sensor format, and tooltips tell how "
              "much detail the camera gives."},
          HelpParagraph{
              "Units are fixed: focal lengths and sensor sizes in millimetres (mm), object sizes "
              "and distances in metres (m), angles of view in degrees, illumination in lux. The "
              "decimal separator is always a point, whatever the language of the desktop. "
              "The calculators keep nothing between runs: closing the window forgets what was "
              "typed. The files Tarvisk reads and writes, and what it keeps between runs, are "
              "listed under \"Files\"."},
      }};
}

// The formulas behind the four calculators, in words. For a sensor 4.8 mm wide, f 4 mm and L 10 m
// the scene is 4.8 ÷ 4 × 10 = 12 m wide; turned round, an object 6 m wide at 10 m needs 4.8 × 10 ÷
// 6 = 8 mm. The angles come from sensor and f alone, which is why they stay when L is empty. For
// the illumination, 0.1 lux at F1.2 becomes 0.1 × (2.4 ÷ 1.2)² = 0.4 lux at F2.4.
HelpSection calculators() {
  // The 4:3 link cuts and does not round, so it does not run back to where it began: W 5 gives
  // 3.75, cut to H 3.7, and typing H 3.7 gives 4.93, cut to W 4.9. That is why the text says which
  // box leads.
  return {
      "The calculators",
      {
          HelpParagraph{
              "Each calculator works out its results as you type. The first three have a table "
              "with one row for each sensor format, captioned \"1/2type\" to \"1/5type\", and "
              "show one decimal. An empty box counts as 0; a text that is not a number, such as "
              "a lone point, gives no result."},
          HelpTerms{{
              {"Calculate [Angle of view] from f and L",
               "Type the focal length f (mm) and the distance L (m) to the scene. Each row shows "
               "the width W, the height H and the diagonal of the scene covered at that "
               "distance, in metres, and the horizontal, vertical and diagonal angles of view, "
               "in degrees. The angles depend on f alone: with L empty or 0 only the angles are "
               "shown. With f empty or 0 every cell reads 0."},
              {"Calculate [f] from object size and L",
               "Type the width W and the height H (m) of the object or area that is to fill the "
               "picture, and its distance L (m). Each row shows the focal length (mm) at which "
               "the object's width fills the width of the picture. With L empty every row reads "
               "0.0."},
              {"Calculate [L] from f and object size",
               "Type the focal length f (mm) and the object's width W and height H (m). Each row "
               "shows the distance (m) at which the object's width fills the width of the "
               "picture taken with that focal length: mount the camera there. While a camera or "
               "lens is chosen, f here is held to the lens's focal range (see Messages)."},
              {"Minimum illumination",
               "Type a camera's minimum illumination M0 (lux), the F-number F0 it is rated at, "
               "and another F-number F1, such as that of the lens you mean to fit. The result "
               "M1, in lux with four decimals, is the minimum illumination at F1: the light "
               "needed grows with the square of the F-number, M1 = M0 \u00d7 (F1 \u00f7 "
               "F0)\u00b2."},
          }},
          HelpParagraph{
              "The two object-size calculators keep the object's width and height at 4:3, the "
              "shape of the picture. Typing W sets H to three quarters of it; typing H sets W "
              "to four thirds of it; both cut to one decimal (W 5 gives H 3.7). The box you "
              "typed into last leads."},
          HelpParagraph{
              "The scene width is the sensor width \u00f7 f \u00d7 L, and the object-size "
              "calculators turn the same formula round; the diagram above the angle calculator "
              "shows it for three formats."},
          sensorTable(),
      }};
}

// Explains how a choice of camera narrows the calculators. The order in the text is the order of
// work: type, model, and then a lens for a camera that has none built in. The two f boxes differ
// on purpose in the text: the distance calculator's is held to the focal range, the angle
// calculator's is free. messages() explains what the held box says when a focal length falls
// outside.
HelpSection catalogue() {
  // Names in escaped quotes are captions of the window and are repeated letter for letter, with
  // their missing spaces, as in "Fixed Camera(BOX)" and "LensType". Tidying them here would leave
  // the reader looking for a caption that is not there.
  return {
      "Choosing a camera and a lens",
      {
          HelpParagraph{
              "Under \"Camera Type\" choose \"Fixed Camera(BOX)\", \"Fixed Camera(Dome)\" or "
              "\"PTZ Camera\": the list beside it shows the models of that type. Choose a model "
              "and the panel shows its sensor format, minimum illumination and sens-up, and for "
              "a camera with a built-in lens its focal length, aperture ratio and minimum object "
              "distance."},
          HelpBullets{{
              "The results narrow to the camera's sensor format: the rows of the other formats "
              "are greyed out, and the angle and distance calculators' figures in them read 0.",
              "The camera's minimum illumination goes into the illumination calculator.",
              "A camera with a built-in lens puts the lens's focal range into force and its "
              "shortest focal length into the f boxes of the angle and distance calculators.",
              "For a camera without a built-in lens, the list under \"LensType\" offers the "
              "lenses of its sensor format. Choosing one adds its figures to the panel, puts its "
              "focal range into force and its shortest focal length into the f boxes.",
          }},
          HelpParagraph{
              "While a focal range is in force, the f box of \"Calculate [L] from f and object "
              "size\" takes only focal lengths inside it. The angle calculator's f box takes any "
              "focal length, so you can try out a lens you have not chosen."},
          HelpParagraph{
              "Unticking \"Lens Specification\" forgets the choice: the lists empty, the focal "
              "range is lifted and every calculator answers again for all four sensor formats. "
              "You can choose again at once."},
      }};
}

// The rules for a key typed into the main window's boxes. Length and value are two separate
// limits: 1500 fits the four characters and is allowed, but after 160 a further 0 would make 1600
// and is dropped with the message. M0 has six characters because 0.0001 needs all six. The
// planner's boxes follow other rules, with 7 characters and a comma taken as the decimal mark, and
// mountingPlanner() describes those.
HelpSection typing() {
  // Neighbouring string literals join into one text, here and in the other sections. A line that
  // ends without its space runs two words together, and a comma left out between two bullets makes
  // them one bullet, both without a complaint from the compiler.
  return {"Typing numbers",
          {
              HelpParagraph{"The boxes judge every key before it lands:"},
              HelpBullets{{
                  "Digits and one decimal point are taken; letters, a comma, a minus sign, a space "
                  "and Enter are dropped without a sound.",
                  "A point is dropped in an empty box and in a box that has one already: type 0.5, "
                  "not .5.",
                  "A box takes four characters; the illumination box M0 takes six, so 0.0001 fits.",
                  "A key that would make the number larger than 1500 is dropped with the message "
                  "\"MaxValue is 1500.\".",
                  "Backspace always works, also in a full box.",
                  "When you enter a box with Tab its whole text is selected: a digit replaces it, "
                  "any other key deletes it and leaves the box empty.",
                  "Pasted text is not judged key by key; it is only cut to the box's length.",
              }},
          }};
}

// The keyboard reference for all windows. Several shortcuts are told again where their window is
// described: Ctrl+Shift+M and Ctrl+Shift+C in mountingPlanner(), Ctrl+Shift+P in sitePlan(),
// Ctrl+Shift+R in screenReaders(). A shortcut that changes has to be changed in those places too.
// The Tab order is written out box by box, so a box added to or moved in the main window changes
// the first entry.
HelpSection keys() {
  // Some keys act by where the cursor is: Ctrl+Shift+C and Ctrl+Shift+R take one calculator when
  // the cursor is in it and everything otherwise. The entries say both cases, since a keyboard
  // user cannot see from the key alone which one applies.
  return {
      "Keys",
      {
          HelpTerms{{
              {"Tab, Shift+Tab",
               "Move through the boxes and lists in this order: the illumination calculator (M0, "
               "F0, F1), the focal-length calculator (W, H, L), the angle calculator (f, L), the "
               "distance calculator (f, W, H), then \"Lens Specification\", the camera types, "
               "the camera list and the lens list. The window opens with the cursor in M0."},
              {"Arrow keys",
               "Choose another camera type, or move through the camera or lens list: the choice "
               "takes effect at once."},
              {"F1",
               "Opens this help in a window of its own; the calculator stays in use. Pressing F1 "
               "again brings the help to the front. The arrow keys move a caret through the "
               "text; the list of sections beside it, one Tab away, puts the caret on the heading "
               "chosen, and Enter goes on into the text. Escape closes it."},
              {"Ctrl+Shift+C",
               "Copies the results of the calculator the cursor is in; anywhere else in the "
               "window, everything, as \"Copy all\" does."},
              {"Ctrl+Shift+M", "Opens the mounting planner, or brings it to the front."},
              {"Ctrl+Shift+P", "Opens the site plan, or brings it to the front."},
              {"Ctrl+Shift+L",
               "Opens the camera library (\"Cameras\u2026\"), or brings it to the front; in the "
               "planner and the site window too."},
              {"Ctrl+Shift+R",
               "Read results: shows the results of the calculator the cursor is in (anywhere else "
               "in the window, of all four) as text in a small window of its own, for the "
               "keyboard and screen readers. Each line is one result with its captions (\"1/3type, "
               "W[m]: 12.6\"), a greyed-out row says \"not for the chosen camera\", and a "
               "result's tip follows it, indented. The arrow keys read it line by line; Escape "
               "closes it and puts the cursor back in the box."},
              {"Escape, Ctrl+W", "Close the mounting planner or the help."},
              {"Ctrl+Q", "Quits Tarvisk from any of its windows."},
              {"Shift+F10", "Opens the menu of what has the focus, as the Menu key does."},
              {"Ctrl+Z, Ctrl+Shift+Z",
               "Undo and redo in a box; each box keeps its own steps, up to 100 in the planner."},
          }},
          HelpParagraph{
              "Right-click a calculator, or one of its boxes, for its menu: \"Copy results\", "
              "\"Copy all\", \"Copy all (decimal comma)\", the \"Density levels\" choice, \"Read "
              "results\", \"Plan mounting\u2026\" and \"About Tarvisk\", which shows the version "
              "and the licence."},
      }};
}

// Explains px/m and the tips that use it. Pixels across an object are density times its width: at
// 250 px/m a face of 0.16 m spans 40 pixels and an EU plate of 0.52 m spans 130. The example of an
// exact tenth works out as 752 × 3.9 ÷ (4.8 × 4.7) = 2932.8 ÷ 22.56 = 130.0. It is there because
// plain binary arithmetic can land just under such a value, and cutting down would then show
// 129.9.
HelpSection density() {
  // The prose names the edition chosen at the start and the older one, in the same order as the
  // two tables at the end. A change of the default edition or a third edition needs both the
  // sentence and the tables changed.
  return {
      "Planning by pixel density",
      {
          HelpParagraph{
              "Once a camera is chosen, Tarvisk tells how much detail it gives. The pixel "
              "density is the number of the camera's horizontal pixels that fall on one metre of "
              "the scene (px/m). The standard IEC 62676-4 names levels of it, each the least "
              "density at which someone watching the picture can do a given task. Tarvisk "
              "judges by either of two editions: IEC 62676-4:2025, chosen when Tarvisk "
              "starts, or the older EN 62676-4:2015 (IEC 62676-4:2014), which many plans and "
              "tenders still cite. Choose one under \"Density levels\" in a calculator's menu; "
              "the choice applies at once to every tip and to the mounting planner, until "
              "Tarvisk closes. The tips are the labels' tooltips, which screen readers read as "
              "their descriptions; the window shows nothing else differently."},
          HelpBullets{{
              "Rest the pointer on a scene width W[m] of the angle calculator: the tip gives the "
              "density over that width in px/m and px/ft, the highest level it reaches and what "
              "the next level needs, and how many pixels a face (16 cm) and a number plate "
              "(52 cm EU, 30.5 cm US) span there.",
              "In the focal-length and distance calculators, the result of the camera's row "
              "gives the density on the object, taken as filling the width of the picture. The "
              "focal length adds what the next level needs at that distance; the distance adds "
              "how far the next level holds with that focal length.",
              "Rest the pointer on the focal length in the specification panel: the tip names "
              "the edition and lists, level by level, the farthest distance at which each holds "
              "at the lens's shortest and longest focal length (one focal length for a lens "
              "of one). A camera without a built-in lens shows the list once a lens is chosen "
              "for it.",
              "Tips work from the exact figures, not the rounded ones shown. Densities and the "
              "distances at which a level holds are cut down, and a focal length needed is "
              "rounded up, so a tip never promises a level the camera misses. A figure that is "
              "an exact tenth stays on it: 752 px over (4.8 \u00f7 3.9) \u00d7 4.7 m reads "
              "130.0 px/m, not 129.9.",
          }},
          densityTable(Iec2025Edition),
          densityTable(En2015Edition),
      }};
}

HelpSection mountingPlanner() {
  // The projections differ most far from the axis. For f 2 mm and a ray 60° off it, the formulas
  // give an image radius of 3.46 mm rectilinear, 2.31 stereographic, 2.09 equidistant, 2.00
  // equisolid and 1.73 orthographic. The rectilinear radius grows without bound toward 90°, so a
  // view of 180° needs one of the others. The focal length's bounds, 0.5 to 1500 mm, stand here
  // twice, in the list of ranges and inside a quoted message, and have to be kept the same.
  return {
      "The mounting planner",
      {
          HelpParagraph{
              "The calculators answer for a camera that looks straight at the scene; the "
              "mounting planner answers for one mounted high and looking down. Open it with "
              "\"Plan mounting\u2026\" in a calculator's menu or the diagram's, or with "
              "Ctrl+Shift+M. It opens in a window of its own, which you can resize; the "
              "calculator stays in use, and closing the calculator closes the planner."},
          HelpBullets{{
              "The camera: the one chosen in the window, following every later choice there, or "
              "your own, typed as sensor width and height (mm) and horizontal pixel count.",
              "The focal length starts from the angle calculator's f when the planner first "
              "opens. After that a choice in the window changes the camera and the lens's "
              "range, never the focal length typed here; one outside the chosen lens's focal "
              "range is named in the status line (\"The focal length is outside the lens's 3.8 "
              "to 8.0 mm\"). \"Take f from the window\" in the Plan menu takes the angle "
              "calculator's f again.",
              "Closed and opened again while Tarvisk runs, the planner shows every input as it "
              "was left, and the camera chosen in the window meanwhile. A new start of Tarvisk "
              "begins from the starting values.",
              "The boxes take digits and one decimal mark, at most 7 characters. A comma, typed "
              "or from the keypad's decimal key on any layout, is the decimal mark and shows as "
              "a point. A paste loses the spaces around it and reads full-width digits as plain "
              "ones; one with both a comma and a point, or a comma followed by three digits "
              "(\"1,500\"), is refused with \"Use one decimal mark, no thousands separators\". "
              "A key or paste a box cannot take leaves it as it was, and a line above the "
              "status line says why for a few seconds (\"A number has one decimal mark\", "
              "\"At most 7 characters\"). Ctrl+Z undoes and Ctrl+Shift+Z redoes, up to 100 "
              "steps in each box, also from the box's right-click menu.",
              "Type the focal length f (mm), the camera's mounting height (m), the height of "
              "the target (m: 1.6 for a face, 0 for the ground, about 0.5 for a number plate) "
              "and the target's distance along the ground from the foot of the pole (m). Aim "
              "the lens axis at the target, or type the tilt in degrees below the horizontal.",
              "It shows the angles of view, exactly as the angle calculator shows them, the tilt "
              "and the angle down to the target; where the "
              "view begins (nearer lies the blind zone under the camera) and where it ends, at "
              "the target's height and on the ground, with no far edge while the top of the view "
              "is above the horizon; the slant distance, the depth along the "
              "lens axis and the width covered at the target; the density on the target, its "
              "level and the pixels across a face and a number plate; and for each level the "
              "stretch of ground over which it holds.",
              "What is promised to be seen (far edges, where a level ends, densities, pixel "
              "counts) is cut down; what is not seen (the near edges) is rounded up; the other "
              "figures go to the nearest tenth. A stretch too short to show in tenths is shown "
              "in hundredths, one shorter than 0.02 m is told as such, and an edge farther than "
              "10 km is shown as \"beyond 10 km\".",
              "The side view draws the same to scale and follows every key: the pole and "
              "camera, the edges of the view and the lens axis, the target, the blind zone, and "
              "one coloured band per level along the target's height, on a light ground of its "
              "own in any colour scheme. The near and far edges at the target's height and the "
              "target's distance are labelled on the ground, the heights at their marks, and the "
              "legend lists the levels drawn. Where the picture would be flat its heights are "
              "drawn a whole number of times taller, as it says (\"heights \u00d7 4: angles "
              "drawn steeper\"); the rays stay straight, so every point still falls where the "
              "figures say.",
              "Each input must lie in a range a real camera and mounting can have: sensor width "
              "and height 0.5 to 100 mm, 16 to 100 000 horizontal pixels, a focal length of 0.5 "
              "to 1500 mm, a camera height above 0 m and at most 100 m, a target height of 0 to "
              "100 m, a target distance of 0 to 10 000 m (0 is straight under the camera) and a "
              "tilt of 0 to 90\u00b0.",
              "An input that cannot be used shows \"\u2013\" in what depends on it. The status "
              "line lists every message that applies, the most severe first: \"The target is "
              "not below the camera\", \"The target is outside the view\" (no density or pixel "
              "count is then promised for it), an input that is missing or out of its range "
              "(\"Type the camera's mounting height\", \"The focal length must be 0.5 to "
              "1500 mm\"), a focal length outside the chosen lens's range, and for a view wider "
              "than 120\u00b0 through a rectilinear lens the note that the figures assume one. "
              "The planner never opens a message box.",
              "The Lens group, under an own camera's boxes, sets how the lens maps angles to "
              "the image: rectilinear (r = f\u00b7tan\u03b8, every catalogue lens), "
              "equidistant (r = f\u00b7\u03b8), equisolid (r = 2f\u00b7sin(\u03b8/2)), "
              "stereographic (r = 2f\u00b7tan(\u03b8/2)), orthographic (r = "
              "f\u00b7sin\u03b8), or fitted to the datasheet's angles across, down and over "
              "the diagonal with r = k\u2081\u03b8 + k\u2082\u03b8\u00b3, with the f the "
              "fit gives on the axis and how closely it meets the three angles. The angles, "
              "edges, footprint, density, level stretches and both views follow it: off the "
              "axis the density along the radius and across it differ, the density figure "
              "adds the lower of the two at the frame's edge, and a level holds where the lower "
              "still reaches it. A camera looking straight down through such a lens that sees "
              "180\u00b0 or more across is a ceiling fisheye: its levels read as rings "
              "(\"within 5.6 m of the point below\"), drawn as rings in the top view and on "
              "the site's drawing and marked on the side view's bands. The copies name the "
              "projection and, for a fitted lens, its angles and fit; a placement keeps its "
              "lens's projection in the site file.",
              "The Plan menu, also on a right click or Shift+F10, copies the inputs and figures "
              "for a spreadsheet (\"Copy results\", Ctrl+Shift+C anywhere in the planner): each "
              "number in a cell of its own with its unit in the caption (\"Slant distance to "
              "the target [m]\"), the level rows as a table of Level, Density [px/m], From [m] "
              "and To [m], and \"\u2013\" or words where there is no number; as tab-separated "
              "text and as an HTML table, which word processors and spreadsheets paste as "
              "cells. \"Copy results (decimal comma)\" writes the numbers with commas. \"Copy "
              "picture\" copies the side view at 1600 \u00d7 900, with a caption naming the "
              "camera, lens, focal length, heights, distance and edition.",
              "For screen readers the option pairs are radio buttons in named groups, each "
              "figure is named with its caption (\"Near edge at target height (blind zone): "
              "3.5 m\"), the side view is a graphic whose description says in words what it "
              "shows, the status line is a status bar, and a notice (a refused key, "
              "\"Copied\") is sent as an alert.",
          }},
      }};
}

// What a site gives in print and as a table. The two CSV forms differ in both marks at once, since
// either change alone would fail: with a decimal comma and commas between cells, 12,6 would fall
// into two cells. The semicolon form is for spreadsheets whose language writes decimals that way.
HelpSection siteReports() {
  // The command lines in the paragraph near the end are spelled out in full in starting(), and the
  // paper's rule is told here, in starting() and in environment(). The list of countries that use
  // Letter stands here and in environment(), so the two should be changed together.
  return {
      "Reports and tables of a site",
      {
          HelpParagraph{
              "The site window's menu hands a site over in print or to a spreadsheet. Every "
              "figure in them is the one the planner shows for the placement, with its "
              "rounding."},
          HelpTerms{{
              {"Export report (PDF)\u2026",
               "Writes the site's report as a PDF file on pages across: a title page with "
               "the site's details, the date issued and revision, the totals, the recorder and "
               "the equipment; the drawing of each floor; the table of placements with its "
               "totals; then one page a placement with its inputs, its figures, where each level "
               "holds, and its side and top views at one scale along the ground and sideways, "
               "with a scale bar and their legend beside them. A placement's status notes too "
               "many for its page end with \"and N more notes\", which stand on a notes page at "
               "the end. The text can be searched and copied as typed, the drawings stay sharp "
               "at any size, and the PDF's properties give the site's name, what it is of and "
               "who designed it."},
              {"Print\u2026",
               "The same pages on a printer chosen in the system's print dialog, pages across "
               "unless you choose otherwise there. With no printer, Tarvisk says so and offers "
               "the PDF export instead."},
              {"Paper of the report",
               "A4 or Letter, for the export and the print dialog: to start with, the paper of "
               "the locale (Letter in the United States, Canada, Mexico, the Philippines and "
               "others; see \"Environment\")."},
              {"Export table (CSV)\u2026",
               "The table of placements as a CSV file (RFC 4180, UTF-8): commas between cells, "
               "each number in a cell of its own with the decimal point and its unit in the "
               "column's heading (\"Storage [GB]\"), so that a spreadsheet can add them up."},
              {"Export table (CSV, semicolons and decimal comma)\u2026",
               "The same for spreadsheets set to a language that writes 12,6: semicolons "
               "between cells and the decimal comma."},
          }},
          HelpParagraph{"The report and the table can also be written without opening a window, "
                        "for batch jobs: tarvisk --export-report SITE REPORT and tarvisk "
                        "--export-table SITE TABLE (see \"Starting Tarvisk\")."},
          HelpParagraph{"A large site is read, and its report or table written, while the "
                        "windows stay in use: after a moment a window shows how far it has "
                        "come, with Cancel. A cancelled export leaves no file, and a cancelled "
                        "open leaves the site shown as it was."},
      }};
}

// The planner's questions asked backwards, with the formula beside each answer. For 250 px/m at a
// depth of 10 m, a sensor 4.8 mm wide and 1920 pixels, f is 250 × 10 × 4.8 ÷ 1920 = 6.25 mm, shown
// as 6.3 because 6.2 would miss the level. At 30° off the axis the gain for a target turned to the
// camera is 1 ÷ 0.866, the 1.15 in the text.
HelpSection plannerTask() {
  // Blur and shutter are one formula solved two ways. A walker at 1.5 m/s on 193.9 px/m smears
  // 290.85 pixels a second: at 1/30 s that is 9.695, shown as 9.7 px, and for 1 px accepted the
  // shutter is 1/291 s. Frames come from the time spent in a stretch: 5 m at 1.5 m/s and 10 frames
  // a second give 33.3, cut to 33. A change of the rounding in the figures has to be followed in
  // these explanations.
  return {
      "The planner's task, people, motion and the view from above",
      {
          HelpParagraph{
              "Below its plan the planner answers the installer's questions the other way round: "
              "what the mounting must give, and what it does give a whole person, a moving "
              "target and one off to the side. Each figure follows every key; what is needed is "
              "rounded up and what is promised is cut down, as everywhere in the planner."},
          HelpTerms{{
              {"Level to meet",
               "A level of the edition chosen under \"Density levels\", or none. \"Target "
               "against the level\" says whether the density on the target meets it (\"Not "
               "met: 193.9 of 250 px/m\"); a target outside the view meets nothing."},
              {"Focal length the level needs at the target",
               "The shortest f that gives the level at the target's depth along the lens axis, "
               "f = density \u00d7 depth \u00d7 sensor width \u00f7 pixels, rounded up to "
               "0.1 mm, and whether the chosen lens covers it (\"10.4 mm: beyond the lens's 3.8 "
               "to 8.0 mm\"). \"Use 10.4 mm\" puts it into the focal length."},
              {"Farthest the level holds, axis on the target",
               "How far along the ground a target at the same height may stand with the lens "
               "axis on it and today's f and still get the level, cut down to 0.1 m; "
               "\"nowhere\" when not even a target straight below gets it."},
              {"View to start at, and the tilt to start the view there",
               "Type where the view should start at target height (a doorway's distance): the "
               "tilt that puts the near edge there or nearer, to 0.1\u00b0 and rounded steeper, "
               "so the near edge shown is never beyond the distance asked. \"Take into Tilt\" "
               "types it into Tilt, and \"View at target height with that tilt\" says where the "
               "view "
               "then starts and ends."},
              {"Person height and Seen head to feet",
               "The stretch of ground where a standing person of that height (1.8 m to start) is "
               "in view from head to feet: from where both are inside the view (rounded up) to "
               "where either leaves it (cut down); \"nowhere\" when there is no such stretch, "
               "and no far end while the top of the view is above the horizon. A person taller "
               "than the camera's height is seen whole only while the view reaches above the "
               "horizon."},
              {"Target speed, shutter time, frame rate and blur accepted",
               "The target's speed in m/s or km/h, typed or chosen (walking 1.5 m/s, running "
               "4 m/s, a car at 30 or 50 km/h), the shutter time as the x of 1/x s, the frames "
               "a second and the blur you accept in pixels (1 to start). A shutter longer than "
               "one frame is named in the status line."},
              {"Blur at the target",
               "How many pixels a target crossing the view at the target's distance smears "
               "during one exposure: speed \u00d7 shutter time \u00d7 density, rounded up to "
               "0.1 px. Crossing is the worst case; walking straight at the camera smears less."},
              {"Longest shutter for the blur accepted",
               "The longest shutter time that keeps the blur within what you accept, as 1/x s "
               "with x rounded up; any shutter for a target that stands still."},
              {"Frames beside each level's stretch",
               "How many frames a target moving at that speed along the ground through the "
               "level's stretch, toward or away from the camera, gives, cut down to whole "
               "frames; fewer than two is too few to be sure of one good picture."},
              {"Sideways offset from the axis, and Target to the side",
               "How far the target stands to the side of the line the lens axis draws on the "
               "ground (either side gives the same figures). It is in view only while it lies "
               "within the view's width at its depth; the status line says when it does not. "
               "The density does not change with the offset for a target parallel to the "
               "picture; a target turned to face the camera gets more (1 \u00f7 cos of its "
               "angle off the axis, 1.15 times at 30\u00b0), so the planner's figure is on the "
               "safe side."},
              {"Top view",
               "Under the side view and to its scale along the ground: the pole, the view's "
               "footprint at target height from its near to its far edge (a trapezoid for a "
               "tilted camera), the level bands inside it, the target at its distance and "
               "offset and, in purple, where a person is seen head to feet. A footprint too wide "
               "for the picture is squeezed sideways and says by how much. \"Copy picture\" "
               "copies both views."},
          }},
      }};
}

// Introduces the site file and the work on its placements. A placement opened in the planner is
// edited in place: what changes there shows in the table at once, and the planner's own plan waits
// until the placement is closed. The reader has to know which of the two is open before typing,
// which is why the text points to the planner's title.
HelpSection sitePlan() {
  // The storage formula is given in short here and again with its units in siteStorage(), and how
  // a save replaces the old file is told here and in files(). The two tellings of each have to
  // agree after an edit.
  return {
      "The site plan",
      {
          HelpParagraph{
              "A site plan keeps every camera of one site in a file. Open it with \"Site "
              "plan\u2026\" beside \"Plan mounting\u2026\", in the planner's menu, or with "
              "Ctrl+Shift+P; \"tarvisk FILE\" or a file manager opens a saved site (*.tarvisk)."},
          HelpBullets{{
              "Add takes the planner's plan as a new placement; Duplicate, Rename, Remove, Up "
              "and Down work on the selected one, and Ctrl+Z and Ctrl+Shift+Z undo and redo them.",
              "Plan (or Enter, or a double click) opens the placement in the planner, whose title "
              "then names it; the planner plans the placement's own camera and leaves the "
              "window's selection alone, and every edit there shows in the table at once. "
              "\"Close placement\" in the planner's menu brings back its own plan.",
              "The table shows each placement's figures as the planner does, whether it meets "
              "its level to meet, and the storage its recording needs: bitrate \u00f7 8 \u00d7 "
              "3600 \u00d7 hours a day \u00d7 retention days, in GB and TiB, rounded up. The "
              "summary under it totals the cameras, the tasks met, the bitrate and the storage.",
              "The site keeps its density edition: opening a site chooses it under \"Density "
              "levels\", and choosing another changes the site.",
              "Save writes a new file and puts it in the old one's place, so a failed save "
              "loses nothing; the title starts with * while there are unsaved changes, and "
              "closing asks whether to save them. A file that cannot be read is named with "
              "what is wrong and changes nothing.",
          }},
      }};
}

// How areas are judged with walls in the way. The share of a zone is that of the area seen by at
// least one camera, not the sum over the cameras: in a zone of 100 square metres, cameras that see
// 40 and 30 with 10 in common give 60 %, not 70 %. "Or better" makes the shares cumulative, so the
// share at a higher level is contained in that of each lower one.
HelpSection siteCoverage() {
  // Single letters are the drawing's keys: W, O and Z draw, S and P choose, D puts a door and L
  // turns on the level map. They stand in brackets after the action they belong to, and keys()
  // does not list them, so this is the place to look after them.
  return {
      "Walls, zones and coverage",
      {
          HelpParagraph{
              "On the site's drawing, walls and obstacles (a pillar, a rack) stop a camera's "
              "view, and zones are the areas that must be seen at a level. A footprint is drawn "
              "only where a straight line from its camera reaches without crossing a wall or an "
              "obstacle; a door is a gap in a wall."},
          HelpBullets{{
              "Draw wall (W on the drawing), Draw obstacle (O) and Draw zone (Z): click the "
              "points, or move the cross with the arrow keys (with Shift by 1 m) and press "
              "Space; Enter or a double click ends the shape, Backspace takes back its last "
              "point, Esc cancels it. A zone whose edges cross is refused with why.",
              "Click a shape to choose it, or press S (Shift+S: back) to go through them; drag "
              "a point, or choose one with P and move it with the arrow keys. Delete removes the "
              "chosen shape. Each of these is one step of Ctrl+Z.",
              "Door (D): click on a wall to put a door of 0.9 m there; with a wall chosen, type "
              "its doors as where each begins along the wall and its width, in metres.",
              "The zone list under the drawing gives each zone's level needed, its own target "
              "height (empty: each camera's own), whether it is met, and the share of it seen at "
              "each level or better, walls considered; two cameras seeing the same square metre "
              "cover it once. Type a name or a height in its cell; choose the level in its list.",
              "Level map (L) colours the plan by the best level any camera gives there, walls "
              "considered, in the legend's colours; where nothing is coloured no camera sees.",
              "The summary ends with how many zones are met; the report lists the zones' "
              "coverage and outlines each zone on its floor's drawing with its share; \"Export "
              "zones (CSV)\u2026\" and tarvisk --export-zones write the zones' table.",
          }},
      }};
}

// Explains where a placement's bitrate comes from and what storage follows. The table of factors
// is filled first and then set between the paragraph on estimates and the one on storage. A
// measurement corrects its fellows by a ratio: where 6 Mbit/s is measured and the estimate says 4,
// the ratio is 1.5, and another placement of that camera estimated at 2 Mbit/s counts as 3.
HelpSection siteStorage() {
  // Two columns: the factor's name, and one cell that holds both its figure and the ground for it.
  // A row added below must have exactly these two cells.
  HelpTable sources{
      "What each factor of the estimate rests on", {"Factor", "Figure, and what it rests on"}, {}};
  // The rows come from the estimate's own list of factors, in its order, so the help names the
  // sources the program gives for its figures. A list returned by value stays alive until the loop
  // ends.
  for (const BitrateFactor& factor : bitrateFactors()) {
    // A copy of its own, since the note for an uncited factor may be added to it and the row in
    // the list is const.
    std::string basis(factor.basis);
    // A factor whose source is not fully cited is marked as an assumption in its own cell, so that
    // a reader does not take it for a published figure. Cited ones keep their text as it is.
    if (!factor.cited) {
      basis +=
          " (an assumption: the original's title, publisher, address and date are not at "
          "hand)";
    }
    // The figure and its ground become two sentences of one cell. The full stop is added here, so
    // a value in the list should not bring its own.
    sources.rows.push_back({std::string(factor.factor), std::string(factor.value) + ". " + basis});
  }
  return {
      "Storage worked out",
      {
          HelpParagraph{
              "Each placement records at a bitrate typed, measured or estimated. A typed bitrate "
              "is used as it stands. A measured one is too, and it also rescales the estimate of "
              "every placement with the same camera (the same catalogue model, or an own camera "
              "of the same sensor and pixels) by the ratio of the measured bitrate to the "
              "estimate at the measured camera's own settings."},
          HelpParagraph{
              "An estimate starts from what the planner knows: the camera's pixels across, the "
              "rows its sensor's shape gives, and the task's frame rate (the same figure the "
              "motion blur uses). The placement adds the codec (H.264, H.265 or MJPEG), the "
              "scene (simple, typical or complex) and whether a smart codec is on. It gives a "
              "low, a typical and a high figure; the storage uses the typical one, and the range "
              "stands beside it in the table and the report. Makers' tables give 1080p H.264 "
              "from 1.5 to 9 Mbit/s: the scene matters more than the codec, so choose it with "
              "care, and measure a camera where you can."},
          sources,
          HelpParagraph{
              "The storage is bitrate \u00f7 8 \u00d7 3600 \u00d7 hours a day \u00d7 retention "
              "days, in GB (10\u2079 bytes) and TiB (2\u2074\u2070 bytes), rounded up."},
      }};
}

// The site's title data and the check of its recorder. Usable capacity is worked from data disks,
// not from all disks: eight disks of 10 TB in RAID 6 leave six for data, and at 80 % fill that is
// 6 × 10 × 0.8 = 48 TB. At a total of 20 Mbit/s all day the site writes 216 GB a day, so such a
// recorder keeps about 222 days. Disks are in TB of 10¹² bytes, as sold, while the site's storage
// is also given in TiB.
HelpSection siteRecorder() {
  // Both tables are typed in by hand, unlike those of the densities and sensors, so a bound or a
  // RAID rule changed in the program has to be changed here as well. Each row needs as many cells
  // as its table has headings: three for the RAID levels, two for the bounds. The first RAID row
  // is for disks without redundancy, where all of them hold data.
  return {"The site's details and its recorder",
          {
              HelpParagraph{
                  "\"Site details\u2026\" in the site window's File menu sets the site's name, its "
                  "client and address, its designer and the designer's company, the revision, the "
                  "date issued (as 2027-01-04), notes, the retention in days and the recorder. The "
                  "report's title page gives them all. Each change is one step of Undo."},
              HelpParagraph{
                  "The recorder holds disks as they are sold (TB, 10\u00b9\u00b2 bytes) joined by "
                  "a RAID level, and may fill a share of them (the fill limit, 80 % unless you set "
                  "another). Its usable capacity is data disks \u00d7 size \u00d7 fill limit; the "
                  "site says how many days it keeps at the site's bitrate against the retention "
                  "asked (\"keeps 34 days of the 30 asked\"), and its channels and incoming "
                  "bandwidth against the site's cameras and total bitrate."},
              HelpTable{"RAID levels",
                        {"Level", "Disks", "Data disks"},
                        {{"none", "1 or more", "all"},
                         {"RAID 1", "exactly 2", "1"},
                         {"RAID 5", "at least 3", "n \u2212 1"},
                         {"RAID 6", "at least 4", "n \u2212 2"},
                         {"RAID 10", "at least 4, even", "n \u00f7 2"}}},
              HelpTable{"The bounds of the site's fields",
                        {"Field", "Bounds"},
                        {{"Retention", "1 to 3650 whole days"},
                         {"Bitrate", "above 0, up to 1000 Mbit/s"},
                         {"Recording", "above 0, up to 24 h a day"},
                         {"Disks", "1 to 64"},
                         {"Disk size", "above 0, up to 100 TB"},
                         {"Fill limit", "above 0, up to 100 %"},
                         {"Channels", "1 to 1024"},
                         {"Incoming bandwidth", "above 0, up to 100000 Mbit/s"}}},
              HelpParagraph{
                  "A value outside its bounds, or one that is no number, is refused with a message "
                  "and changes nothing; a comma or a point may stand before the decimals."},
          }};
}

// The user's own cameras and how their data are checked. Keeping the diagonal when the shape
// changes works like this: a 4:3 sensor of 4.8 × 3.6 mm has a diagonal of 6.0 mm, and a 16:9 area
// with that diagonal is about 5.23 × 2.94 mm. The area is wider and lower than the type's, so
// taking 4.8 mm for such a camera would give too narrow a view.
HelpSection cameraLibrary() {
  // The check of a single angle compares it with the rectilinear one of the same f. A sensor 4.8
  // mm wide behind 2.8 mm sees 2 × atan(2.4 ÷ 2.8), about 81° across, so a datasheet's 70° is at
  // odds with that f, while 90° can come from a lens that bends the edges inward. For a corridor
  // both pairs swap together: 1920 × 1080 pixels become 1080 × 1920, and the sensor's sides change
  // places with them.
  return {
      "The camera library",
      {
          HelpParagraph{
              "The cameras and lenses of your own, beside the catalogue: \"Cameras\u2026\" in "
              "the planner's menu and in the site window. Each camera kept there is written at "
              "once to cameras.json in your data folder (on Linux ~/.local/share/tarvisk)."},
          HelpBullets{{
              "A camera has a model, a maker, a form (box, bullet, dome, turret, fisheye, PTZ), "
              "a sensor by its type (1/4-inch to 1-inch) or by the width and height of its active "
              "area, its pixels across and down, a built-in lens of one f or a range, or a lens "
              "of the library, and, if you like, the datasheet's angles of view.",
              "A type's active area follows the pixels: a 16:9 camera of a 4:3 type keeps the "
              "type's diagonal in 16:9. A datasheet's own active area is better where it gives "
              "one.",
              "Import CSV reads a maker's table: choose once which column holds the model, the "
              "format, the pixels, the f range and the angles; the choice is remembered for the "
              "next table with the same headings. Every row that is refused is listed with its "
              "line and why. Export CSV writes the library as a table that imports back as it "
              "is.",
              "The datasheet's angles are held to the sensor and the f: all three at the "
              "shortest f are fitted as one lens, whose f on the axis must lie near the lens's "
              "own; one or two alone must not be narrower than a rectilinear lens of that f "
              "sees. A line under the angles says what they give or what to check. A lens that "
              "sees wider than a rectilinear one of its f, and every fisheye, is planned "
              "through that fit.",
              "A lens of the library and a camera's built-in lens have a projection, chosen "
              "beside the f as in the planner's Lens group. A rectilinear one, the default, is "
              "read from the angles as above; any other is planned as chosen, a fitted one "
              "fitted to the three angles at the shortest f, which it then needs.",
              "In the planner, \"From the library\u2026\" plans a library camera, kept as its "
              "values; \"Which camera\u2026\" lists the cameras of the catalogue (a box camera "
              "with each lens that goes with it) and the library for a task: the level at the "
              "target; the level from the view start out to the target, each camera tilted to "
              "start its own view there; or the level with a person at the target seen head to "
              "feet. Each row gives the f the camera needs, whether its lens reaches it, the f "
              "and tilt it is set to, the density, the margin and whether it meets the task; "
              "those that do come first, the largest margin first, narrowed to a form if you "
              "like. Chosen for a placement, from the site window or from the planner with the "
              "placement open, it is one step that Ctrl+Z in the site window takes back.",
              "\"Turned for a corridor\" plans the camera turned a quarter turn in its mount: "
              "its pixels across and down and its sensor's width and height swap. The planner, "
              "the site table and the report say so.",
              "A site keeps each placement's camera values, so it opens the same where the "
              "library is not.",
          }},
      }};
}

// What a person who does not see the windows gets from them. Result cells stay out of the Tab
// order, so the text has to give another way to read them, and "Read results" is that way in the
// main window as "Read figures" is in the planner. The same key opens both. The example name of a
// cell is also given in keys(), and the two should stay alike.
HelpSection screenReaders() {
  // The planner speaks after a short pause in typing and tells a new figure once, as the text
  // says; a figure spoken at every key would talk over the digits being typed. Which figure is
  // spoken depends on whether a level to meet is set.
  return {"Screen readers",
          {
              HelpParagraph{
                  "Every result cell gives assistive technology its value, in its name after the "
                  "captions around it (\"1/3type, W[m]: 12.6\") and as its text, and announces "
                  "each change. The window is named by its caption, and the diagram is a picture "
                  "with a description; the grid lines are left out."},
              HelpParagraph{
                  "The result cells take no focus, so that Tab stays among the boxes: press "
                  "Ctrl+Shift+R (\"Read results\" in a calculator's menu) to read the results "
                  "of the calculator the cursor is in, with their tips, as text with a caret; "
                  "Escape brings you back to the box. In the help, the arrow keys read the text "
                  "line by line, and the \"Sections\" list beside it moves to each heading."},
              HelpParagraph{
                  "In the planner, once you stop typing for a moment, the screen reader is told "
                  "the figure the task turns on: how the target stands against the level to "
                  "meet, or without one the density on the target, each new figure once. "
                  "Ctrl+Shift+R (\"Read figures\" in the Plan menu) tells every figure at once. "
                  "Tab stops at the selected option of each group; the arrow keys choose "
                  "another."},
          }};
}

// What each copy command puts on the clipboard and what a pasted sheet looks like. Greyed-out rows
// read 0 in the window but are copied as empty cells: in a spreadsheet a 0 would count in a sum or
// an average, and an empty cell does not. An unfinished number such as "2.8e" is left empty for
// the same reason. The planner's own copies have another layout and are described in
// mountingPlanner().
HelpSection copying() {
  // The comma form changes the copied text and not the window. It is offered beside the plain form
  // because a spreadsheet set to a decimal comma may take 12.6 for text or a date.
  return {
      "Copying results",
      {
          HelpTerms{{
              {"Copy results",
               "The calculator's inputs and table as tab-separated text with the window's "
               "captions, ready to paste into a spreadsheet."},
              {"Copy all",
               "The camera type, camera and lens chosen and the specification panel's figures, "
               "then the sheets of the four calculators, a blank line between them."},
              {"Copy all (decimal comma)",
               "The same with decimal commas, for spreadsheets that read 12,6 where the window "
               "shows 12.6; the window keeps the point."},
          }},
          HelpParagraph{
              "Every sheet starts with the camera and lens chosen, or \"none\" (\"built-in\" for "
              "a camera's own lens); the angle sheet adds a px/m column for the camera's row. "
              "Greyed-out rows are copied as empty "
              "cells, so that a spreadsheet does not take their 0 for a result, and so is a box "
              "that holds no number (empty, or \"2.8e\" on the way to one). A short "
              "\"Copied\" shows where you asked."},
      }};
}

// An index from what the window says to what it means. The terms are the messages themselves, word
// for word, down to "Please rewrite correct num.", because a reader looks them up by the text on
// the screen. A message reworded in the program has to be reworded here, and the one about 1500 in
// typing() too.
HelpSection messages() {
  // The case of the 2.8 to 10 mm lens follows from judging at every key: the 1 of 10 is by itself
  // a focal length of 1 mm, below 2.8, so the box goes back before the 0 can be typed. With the
  // old text selected the box is not empty, and the entry gives that as the way to do it.
  return {
      "Messages",
      {
          HelpTerms{{
              {"MaxValue is 1500.",
               "The key would have made the number larger than 1500, the most any box takes. "
               "The key is dropped; the box keeps what it held."},
              {"MAX of F value of the camera has been exceeded. Please rewrite correct num.",
               "The focal length typed into the f box of \"Calculate [L] from f and object "
               "size\" would be longer than the longest focal length of the chosen lens. The "
               "box goes back to the lens's shortest focal length."},
              {"MIN of F value of the camera has been exceeded. Please rewrite correct num.",
               "The same for a focal length shorter than the lens's shortest. The box is judged "
               "at every key, so a focal length cannot be typed digit by digit from an empty box "
               "when its first digit lies below the range: with a 2.8 to 10 mm lens, select the "
               "2.8 the box holds and type 10 over it. A lens of one focal length takes only "
               "that one."},
              {"NULL",
               "The illumination calculator cannot work out M1: a box is empty or not a number, "
               "or F0 is 0."},
              {"0 in a greyed-out row", "That sensor format is not the chosen camera's."},
          }},
      }};
}

// The command line, for people and for batch jobs. The three export commands take the site first
// and the file to write second, and end in the same way, so the second and third refer back to the
// first. The options for paper and decimal comma belong to one command each: --paper to the
// report, --decimal-comma to the table.
HelpSection starting() {
  // Errors go to standard error, so a script that reads standard output does not take them for a
  // result. The statuses named in these entries are gathered in exitStatus(); a new option or
  // another way to fail belongs in both sections.
  return {
      "Starting Tarvisk",
      {
          HelpParagraph{
              "Start Tarvisk from the desktop's menu (Utility, Calculator), from a file manager "
              "with a site plan, or with the command tarvisk:"},
          HelpTerms{{
              {"tarvisk", "Opens the main window."},
              {"tarvisk FILE",
               "Opens the main window and the site plan FILE (a .tarvisk file) "
               "above it."},
              {"tarvisk --export-report SITE REPORT [--paper a4|letter]",
               "Writes the report of the site plan SITE to the PDF file REPORT, without a "
               "display and without opening a window; ends with status 0 when the report is "
               "written, otherwise with one line on standard error. The pages are A4, or Letter "
               "where the locale's paper is Letter (see \"Environment\"); --paper chooses."},
              {"tarvisk --export-table SITE TABLE [--decimal-comma]",
               "Writes the table of the site plan SITE to the CSV file TABLE, as the site "
               "window's Export table (CSV) does: commas and decimal points, or with "
               "--decimal-comma semicolons and decimal commas. Ends as --export-report does."},
              {"tarvisk --export-zones SITE ZONES",
               "Writes the zones of the site plan SITE to the CSV file ZONES: for each zone its "
               "floor, the level it needs, its area, whether the level is met, and the area and "
               "share seen at each level, walls considered. Ends as --export-report does."},
              {"tarvisk --help", "Prints the usage and the options, and ends."},
              {"tarvisk --version",
               "Prints the name and version, as the About window shows "
               "them, and ends."},
          }},
          HelpParagraph{
              "An unknown option prints one line and the usage on standard error and ends with "
              "status 2. The options of the Qt toolkit, such as -platform and -display, work as "
              "in any Qt program. Tarvisk is a desktop program: started where no graphical "
              "display can be opened, it says so on standard error and ends with status 1; when "
              "Qt cannot open its platform for another reason (a -platform that is not "
              "installed), it passes on Qt's own message."},
      }};
}

// The three numbers a script can test. The split is by what the caller can do about it: 2 means
// that the command itself has to be corrected, while after 1 the same command may work once the
// display, the Qt platform or the place of the output is put right.
HelpSection exitStatus() {
  return {"Exit status",
          {HelpTerms{{
              {"0",
               "The window was closed, the usage or the version was printed, or the report "
               "was written."},
              {"1",
               "No graphical display could be opened, Qt could not start its platform, or "
               "the report could not be written."},
              {"2", "The command line held an unknown option or a missing argument."},
          }}}};
}

// The variables that change how the program starts, where it keeps its things and which paper it
// prints on. The two XDG entries give the folder used when the variable is not set, and files()
// names the files under those same default folders. With XDG_CONFIG_HOME set to another folder,
// the paths printed in files() no longer apply as they stand.
HelpSection environment() {
  // The locale has an effect on the paper alone. A German locale gives A4 and a United States one
  // Letter, but both read and write 12.6 with a point, and the entry says so because most programs
  // tie the two together. Decimal commas come from the separate copy and export commands.
  return {
      "Environment",
      {HelpTerms{{
          {"DISPLAY, WAYLAND_DISPLAY", "The graphical display the windows open on."},
          {"XDG_CONFIG_HOME",
           "Where the settings are kept, ~/.config when it is not set (see \"Files\")."},
          {"XDG_DATA_HOME", "Where the camera library is kept, ~/.local/share when it is not set."},
          {"QT_LINUX_ACCESSIBILITY_ALWAYS_ON",
           "Set to 1, Tarvisk gives assistive technology its windows even when no screen "
           "reader has asked for them yet."},
          {"QT_QPA_PLATFORM, QT_SCALE_FACTOR",
           "Qt's own: the platform the windows open on and how much they are scaled. The main "
           "window keeps its size and face whatever the desktop's scale and fonts."},
          {"LC_PAPER, LC_ALL, LANG",
           "The report's paper: Letter where the locale's territory uses it (the United "
           "States, Canada, Mexico, the Philippines and others), A4 elsewhere; read from the "
           "locale's name, so it need not be installed. Numbers are read and written with a "
           "decimal point in every language."},
      }}}};
}

// Lists the files by the pattern a user meets them under: site plans and exports by their ending,
// settings and library by their full path. Site plans and exports go where the user says; the
// other two have set places under the home folder. Deleting the settings file costs the windows'
// places and sizes and nothing else, which is why the text can advise it, while the library holds
// the user's own entries and gets no such advice.
HelpSection files() {
  return {
      "Files",
      {
          HelpParagraph{
              "Tarvisk writes a file only when you save or export, and keeps only the places of "
              "its windows and your camera library between runs."},
          HelpTerms{{
              {"*.tarvisk",
               "A site plan, saved and opened in the site window or given on the command line: "
               "JSON in UTF-8. Saving writes a new file beside the old one and puts it in its "
               "place only once it is whole, so a failed save leaves the old file as it was."},
              {"*.pdf, *.csv",
               "A site's report and its table, written where you say when you export; the dialog "
               "suggests the site's name beside the site file."},
              {"~/.config/tarvisk/tarvisk.conf",
               "The settings: the size and place of the planner, the site plan, the help and "
               "\"Read results\" windows, as they were last closed. Delete it to open them at "
               "their first size again."},
              {"~/.local/share/tarvisk/cameras.json",
               "The camera library: the cameras and lenses you add to the built-in catalogue, "
               "read again each time its window opens."},
          }},
      }};
}

}  // namespace

// The one function of this source that is seen from outside, and the place where a new section has
// to be added. A section function that is written but not called in the list does not appear in
// the help. The document is built afresh at each call and returned by value, so the caller owns
// it.
HelpDocument helpDocument() {
  // The order here is the reading order and differs from the order of the functions above: the
  // library comes before storage, and the reports follow the recorder though they are defined
  // earlier. It runs from the main window through the planner and the site to the reference
  // sections, with the files last. The title comes from program::nameAndVersion() and is not typed
  // here, so the help carries the version the program itself states.
  return {program::nameAndVersion(),
          {overview(),      calculators(),     catalogue(),    typing(),      keys(),
           density(),       mountingPlanner(), plannerTask(),  sitePlan(),    siteCoverage(),
           cameraLibrary(), siteStorage(),     siteRecorder(), siteReports(), copying(),
           screenReaders(), messages(),        starting(),     exitStatus(),  environment(),
           files()}};
}

}  // namespace tarvisk
