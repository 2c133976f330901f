#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace tarvisk {

// The paper a report is laid out for, its pages across.
enum class Paper { A4, Letter };

// "a4", "letter": the names --paper takes and the help gives.
std::string_view paperName(Paper paper);
// The paper of that name, in any case; none for another name.
std::optional<Paper> paperNamed(std::string_view name);

// The paper of a locale's territory, as the C library's locale data sets it: Letter in the
// Americas' Letter countries and the Philippines, A4 everywhere else. Read from the name alone
// ("en_US.UTF-8", "es_MX@euro"), so a locale that is not installed still gives its paper.
Paper localePaper(std::string_view localeName);

// The paper of the locale in the environment as the C library chooses its LC_PAPER category:
// LC_ALL, else LC_PAPER, else LANG; A4 when none names a territory.
Paper environmentPaper();

// The XMP packet a PDF carries its title, subject and author in (Dublin Core, with the program
// that made it): what a PDF reader shows as the document's properties.
struct DocumentMetadata {
  std::string title;
  std::string subject;
  std::string author;
  std::string creator;
};
std::string xmpPacket(const DocumentMetadata& metadata);

}  // namespace tarvisk
