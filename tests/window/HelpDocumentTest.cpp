/*
 * Builds the help document and holds it against what it describes: the density editions, the
 * planner's task, the sensor sizes, and the captions and messages of a loaded window. Small
 * helpers find a section by its title and flatten its blocks into tables, terms or plain text,
 * which the tests then compare or search. The expected words come from the program's own data
 * wherever it has them, so a change there that the help does not follow fails here.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "LoadedWindow.h"
#include "help/HelpDocument.h"
#include "help/ProgramInfo.h"
#include "main/ResultSheets.h"
#include "planner/PlannerTask.h"
#include "planner/TaskInputs.h"
#include "planning/DensityEditions.h"

namespace tarvisk {

namespace {

// Matches the title exactly and returns null when no section has it, so a renamed section stops a
// test at its ASSERT. The pointer leads into the document passed in, which must be a named object
// that outlives it, not the temporary returned by helpDocument().
const HelpSection* sectionTitled(const HelpDocument& help, std::string_view title) {
  const auto found = std::find_if(help.sections.begin(), help.sections.end(),
                                  [title](const HelpSection& s) { return s.title == title; });
  return found == help.sections.end() ? nullptr : &*found;
}

// Keeps the tables in reading order, which lets a caller pair them with other data by index. The
// pointers lead into the section's blocks and last no longer than those do.
std::vector<const HelpTable*> tablesOf(const HelpSection& section) {
  std::vector<const HelpTable*> tables;
  for (const HelpBlock& block : section.blocks) {
    // get_if gives null for a block of another kind, so paragraphs and lists are passed over.
    if (const auto* table = std::get_if<HelpTable>(&block)) tables.push_back(table);
  }
  return tables;
}

// Joins the terms of all the section's term lists into one list of copies, in reading order, so
// the result may outlive the document.
std::vector<std::string> termsOf(const HelpSection& section) {
  std::vector<std::string> terms;
  for (const HelpBlock& block : section.blocks) {
    if (const auto* list = std::get_if<HelpTerms>(&block)) {
      for (const HelpTerm& term : list->terms) terms.push_back(term.term);
    }
  }
  return terms;
}

// All the help's words, each block's texts one after another.
std::string wholeText(const HelpDocument& help) {
  std::string text;
  // The line break keeps neighbouring texts apart, so a searched phrase cannot be found half in
  // one and half in the next.
  const auto add = [&text](const std::string& part) { text += part + "\n"; };
  for (const HelpSection& section : help.sections) {
    add(section.title);
    for (const HelpBlock& block : section.blocks) {
      // Tables add nothing to the text: a word that stands just in a table is not found by the
      // tests that search it.
      if (const auto* paragraph = std::get_if<HelpParagraph>(&block)) add(paragraph->text);
      if (const auto* bullets = std::get_if<HelpBullets>(&block)) {
        for (const std::string& item : bullets->items) add(item);
      }
      if (const auto* terms = std::get_if<HelpTerms>(&block)) {
        for (const HelpTerm& term : terms->terms) add(term.term + "\n" + term.text);
      }
    }
  }
  return text;
}

}  // namespace

// The density tables follow the editions' data: every level in order, with its density and a
// task, so that a level added or renamed there cannot leave the help behind.
TEST(HelpDocumentTest, DensityTablesListEveryLevelOfBothEditions) {
  const HelpDocument help = helpDocument();
  const HelpSection* density = sectionTitled(help, "Planning by pixel density");
  ASSERT_NE(density, nullptr);
  const std::vector<const HelpTable*> tables = tablesOf(*density);
  // Must stop the test on a mismatch, since the loop below indexes tables by the position of the
  // standard.
  ASSERT_EQ(tables.size(), DensityStandards.size());

  for (std::size_t i = 0; i < DensityStandards.size(); ++i) {
    const DensityEdition& edition = densityEdition(DensityStandards[i]);
    SCOPED_TRACE(std::string(edition.name));
    const HelpTable& table = *tables[i];
    EXPECT_EQ(table.caption, edition.name);
    EXPECT_EQ(table.header,
              (std::vector<std::string>{"Level", "px/m", "px/ft", "What an observer can do"}));
    // The rows are paired with the levels by index, so the counts must agree before a level is
    // read.
    ASSERT_EQ(table.rows.size(), edition.levels.size());
    for (std::size_t row = 0; row < table.rows.size(); ++row) {
      const DensityLevel& level = edition.levels[row];
      EXPECT_EQ(table.rows[row][0], level.name);
      EXPECT_EQ(table.rows[row][1], level.pixelsPerMetreText);
      // Checks just that a task is given; its wording is not compared with anything.
      EXPECT_FALSE(table.rows[row][3].empty()) << level.name << " has no task";
    }
  }
  // Pixels per foot to the nearest tenth: 62.5 x 0.3048 = 19.05, 1500 x 0.3048 = 457.2.
  EXPECT_EQ(tables[1]->rows[2][2], "19.1");
  // These two samples cover the px/ft column, which the loop leaves out. They name fixed rows, so
  // a level added or moved above them shifts what they read. 457.2 is exact, while 19.05 tests
  // that a half rounds up.
  EXPECT_EQ(tables[0]->rows[6][2], "457.2");
}

// The task's section names every input and figure of the planner's task by its caption.
TEST(HelpDocumentTest, SaysWhatEachOfThePlannersTaskFiguresMeans) {
  const HelpDocument help = helpDocument();
  const HelpSection* section =
      sectionTitled(help, "The planner's task, people, motion and the view from above");
  ASSERT_TRUE(section);
  const auto lower = [](std::string text) {
    // The character goes through unsigned char because tolower is undefined for negative values,
    // which the bytes of non-ASCII letters can have where char is signed.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
  };
  // Wraps a copy of the one section in a document of its own, so that a caption explained
  // elsewhere in the help does not count. Both sides are lowered, as a caption may stand in
  // mid-sentence.
  const std::string text = lower(wholeText(HelpDocument{help.title, {*section}}));
  const PlannerTask task;
  for (const PlannerTask::FigureLabel& figure : task.figures()) {
    EXPECT_NE(text.find(lower(std::string(figure.heading))), std::string::npos) << figure.heading;
  }
  for (const PlannerEntry* entry : task.Inputs.entries()) {
    const std::string& caption = entry->caption();
    // Cuts the unit off together with the character before it: in a caption such as "Speed [m/s]"
    // the bracket is at 6, so 5 characters remain, "Speed". Without a bracket or comma, npos - 1
    // still exceeds the length and substr returns the whole caption.
    const std::string name = lower(caption.substr(0, caption.find_first_of("[,") - 1));
    EXPECT_NE(text.find(name), std::string::npos) << caption;
  }
}

TEST(HelpDocumentTest, SensorTableGivesTheSizesTheRowsUse) {
  const HelpDocument help = helpDocument();
  const HelpSection* calculators = sectionTitled(help, "The calculators");
  ASSERT_NE(calculators, nullptr);
  const std::vector<const HelpTable*> tables = tablesOf(*calculators);
  ASSERT_EQ(tables.size(), 1u);
  // Compared as text, so "8" would not match "8.0". In each row the last number is 1.25 times the
  // first: 4.8 gives 6.0 and 2.7 gives 3.375, although 2.7 and 2.0 taken as the sides would give
  // about 3.36.
  EXPECT_EQ(tables[0]->rows, (std::vector<std::vector<std::string>>{
                                 {"1/2type", "6.4", "4.8", "8.0"},
                                 {"1/3type", "4.8", "3.6", "6.0"},
                                 {"1/4type", "3.6", "2.7", "4.5"},
                                 {"1/5type", "2.7", "2.0", "3.375"},
                             }));
}

// The help read against a loaded window.
class HelpAgainstTheWindowTest : public LoadedWindow {};

// Every fixed text the window can answer with, brought about as a person would, is explained
// under its own exact wording.
TEST_F(HelpAgainstTheWindowTest, ExplainsEveryMessageTheWindowShows) {
  enter(form.Txt_ang_f, "150");
  // A further 1 would make 1501, over the value limit, which brings the first message.
  form.Txt_ang_f.typeKey('1');
  chooseCamera(1, "KT-D260");  // focal range 2.8 to 10.0
  // Shows AboveMax at the 0 and puts 2.8 back. The 1 entered next is tested as 2.81 and stands, so
  // the backspace after it finds a 1 below the minimum and brings the third message.
  enter(form.Txt_L_f, "50");
  enter(form.Txt_L_f, "1");
  form.Txt_L_f.typeKey(8);
  // Makes sure each step above had its effect; a step that stayed silent would leave its message
  // unchecked.
  ASSERT_EQ(messages.shown.size(), 3u);
  enter(form.Txt_F0, "\b");  // a backspace over the selected F-number empties the box
  ASSERT_EQ(form.lblillumination_M1.caption(), "NULL");

  std::vector<std::string> answers = messages.texts();
  // This answer is a label's caption and not a message, so it has to be added by hand.
  answers.push_back(form.lblillumination_M1.caption());
  const HelpDocument help = helpDocument();
  const HelpSection* explained = sectionTitled(help, "Messages");
  ASSERT_NE(explained, nullptr);
  const std::vector<std::string> terms = termsOf(*explained);
  for (const std::string& answer : answers) {
    EXPECT_NE(std::find(terms.begin(), terms.end(), answer), terms.end())
        << "the help does not explain \"" << answer << "\"";
  }
}

// The help names the window's controls by the captions the window shows, so it cannot drift from
// them; each calculator is explained under its frame's caption.
TEST_F(HelpAgainstTheWindowTest, NamesControlsByTheWindowsCaptions) {
  const HelpDocument help = helpDocument();
  const HelpSection* calculators = sectionTitled(help, "The calculators");
  ASSERT_NE(calculators, nullptr);
  // Compares the whole list, so the order matters and a term too many fails as well as one
  // missing.
  EXPECT_EQ(termsOf(*calculators),
            (std::vector<std::string>{form.FraAngle.caption(), form.Frame2.caption(),
                                      form.Frame1.caption(), form.Fraillumination.caption()}));

  const std::string text = wholeText(help);
  std::vector<std::string> quoted{form.FraCameraType.caption(), form.FraLens.caption(),
                                  form.ChkCameraSelect.caption(), std::string(CopyResultsCommand),
                                  std::string(AboutCommand)};
  // Read from the control itself, so a camera type added to the window is asked of the help too.
  for (std::size_t i = 0; i < form.OptCameraType.size(); ++i) {
    quoted.push_back(form.OptCameraType[i].caption());
  }
  for (const std::string& caption : quoted) {
    // The quotation marks are part of the search, so a caption that merely occurs as a word in a
    // sentence does not count as named.
    EXPECT_NE(text.find("\"" + caption + "\""), std::string::npos)
        << "the help does not name \"" << caption << "\"";
  }
}

}  // namespace tarvisk
