/*
 * Turns the help document into one HTML string, section by section. Each kind of block has its own
 * append overload, which adds its markup to the string; text from the document goes through
 * escaped first.
 */
#include "help/HelpHtml.h"

#include <variant>

#include "common/QtText.h"

namespace tarvisk {

namespace {

// Text must pass here before it is put between tags: "f < 4" becomes "f &lt; 4" and is not taken
// for markup.
QString escaped(const std::string& text) {
  return toQString(text).toHtmlEscaped();
}

void append(QString& html, const HelpParagraph& paragraph) {
  html += QStringLiteral("<p>") + escaped(paragraph.text) + QStringLiteral("</p>\n");
}

void append(QString& html, const HelpBullets& bullets) {
  html += QStringLiteral("<ul>\n");
  for (const std::string& item : bullets.items) {
    html += QStringLiteral("<li>") + escaped(item) + QStringLiteral("</li>\n");
  }
  html += QStringLiteral("</ul>\n");
}

void append(QString& html, const HelpTerms& terms) {
  html += QStringLiteral("<dl>\n");
  for (const HelpTerm& term : terms.terms) {
    html += QStringLiteral("<dt style=\"margin-top:6px\"><b>") + escaped(term.term) +
            QStringLiteral("</b></dt><dd>") + escaped(term.text) + QStringLiteral("</dd>\n");
  }
  html += QStringLiteral("</dl>\n");
}

// Cells are written as they come: nothing fills up a row shorter than the header.
void append(QString& html, const HelpTable& table) {
  html += QStringLiteral("<p><i>") + escaped(table.caption) + QStringLiteral("</i></p>\n") +
          QStringLiteral(
              "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
              "style=\"border-collapse:collapse\">\n<tr>");
  for (const std::string& heading : table.header) {
    html += QStringLiteral("<th align=\"left\">") + escaped(heading) + QStringLiteral("</th>");
  }
  html += QStringLiteral("</tr>\n");
  for (const auto& row : table.rows) {
    html += QStringLiteral("<tr>");
    for (const std::string& cell : row) {
      html += QStringLiteral("<td>") + escaped(cell) + QStringLiteral("</td>");
    }
    html += QStringLiteral("</tr>\n");
  }
  html += QStringLiteral("</table>\n");
}

}  // namespace

QString helpHtml(const HelpDocument& help) {
  QString html = QStringLiteral("<h1>") + escaped(help.title) + QStringLiteral("</h1>\n");
  for (const HelpSection& section : help.sections) {
    // The help window finds a section by a heading of the second level with exactly this title, so
    // the level and the text must stay in step with its search.
    html += QStringLiteral("<h2>") + escaped(section.title) + QStringLiteral("</h2>\n");
    for (const HelpBlock& block : section.blocks) {
      // The overload is picked by the type the block holds; a new kind of block needs an append of
      // its own to compile.
      std::visit([&html](const auto& content) { append(html, content); }, block);
    }
  }
  return html;
}

}  // namespace tarvisk
