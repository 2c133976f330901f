#pragma once

#include <string>
#include <variant>
#include <vector>

namespace tarvisk {

// The help as plain structured text, free of any markup language: the help window renders it to
// rich text and the build renders it to the manual page, so both say the same. Texts are UTF-8;
// the window's own texts stand in double quotes.

struct HelpParagraph {
  std::string text;
};

struct HelpBullets {
  std::vector<std::string> items;
};

// Terms in bold, each with its explanation: keys, commands, messages.
struct HelpTerm {
  std::string term;
  std::string text;
};
struct HelpTerms {
  std::vector<HelpTerm> terms;
};

struct HelpTable {
  std::string caption;
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;  // each as long as the header
};

using HelpBlock = std::variant<HelpParagraph, HelpBullets, HelpTerms, HelpTable>;

struct HelpSection {
  std::string title;
  std::vector<HelpBlock> blocks;
};

struct HelpDocument {
  std::string title;                  // "Tarvisk 1.0.0.32"
  std::vector<HelpSection> sections;  // the first one says what the program is
};

HelpDocument helpDocument();

}  // namespace tarvisk
