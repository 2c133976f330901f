/*
 * Picks A4 or US Letter from a name, a locale name or the environment, and writes the XMP metadata
 * packet of a PDF. The environment lookup passes the first variable that has text on to the locale
 * lookup, which cuts out the territory and searches the table for it. Whatever does not decide for
 * Letter there ends as A4. The packet is put together from fixed XML and the caller's texts, which
 * are escaped on the way in.
 */
#include "report/ReportPaper.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace tarvisk {

namespace {

// The territories whose glibc locales set LC_PAPER to 216 × 279 mm (US Letter), directly or by
// copying en_US, en_CA or tl_PH.
constexpr std::array<std::string_view, 14> LetterTerritories{
    "BO", "CA", "CL", "CO", "CR", "GT", "MX", "NI", "PA", "PH", "PR", "SV", "US", "VE"};

// Changes ASCII letters alone, so the result does not hang on the locale the program runs in.
char lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string xmlEscaped(std::string_view text) {
  std::string escaped;
  for (const char c : text) {
    switch (c) {
      case '&': escaped += "&amp;"; break;
      case '<': escaped += "&lt;"; break;
      case '>': escaped += "&gt;"; break;
      case '"': escaped += "&quot;"; break;
      default: escaped += c;
    }
  }
  return escaped;
}

// A Dublin Core property that holds one text in the document's language ("x-default").
std::string alternative(std::string_view property, std::string_view text) {
  return "   <dc:" + std::string(property) + "><rdf:Alt><rdf:li xml:lang=\"x-default\">" +
         xmlEscaped(text) + "</rdf:li></rdf:Alt></dc:" + std::string(property) + ">\n";
}

}  // namespace

std::string_view paperName(Paper paper) {
  return paper == Paper::Letter ? "letter" : "a4";
}

// Lowers the name given and compares it with what paperName returns, so paperName has to stay in
// lower case or no name would match.
std::optional<Paper> paperNamed(std::string_view name) {
  std::string lowered(name);
  std::transform(lowered.begin(), lowered.end(), lowered.begin(), lower);
  for (const Paper paper : {Paper::A4, Paper::Letter}) {
    if (lowered == paperName(paper)) return paper;
  }
  return std::nullopt;
}

Paper localePaper(std::string_view localeName) {
  // language[_TERRITORY][.codeset][@modifier]
  const std::size_t underscore = localeName.find('_');
  // "C" and "POSIX" have no underscore and end here.
  if (underscore == std::string_view::npos) return Paper::A4;
  std::string_view territory = localeName.substr(underscore + 1);
  // With neither mark present find_first_of gives npos, and substr keeps the whole rest.
  // "en_US.UTF-8" leaves "US", "es_MX@euro" leaves "MX".
  territory = territory.substr(0, territory.find_first_of(".@"));
  const bool letter = std::find(LetterTerritories.begin(), LetterTerritories.end(), territory) !=
                      LetterTerritories.end();
  return letter ? Paper::Letter : Paper::A4;
}

Paper environmentPaper() {
  for (const char* variable : {"LC_ALL", "LC_PAPER", "LANG"}) {
    const char* value = std::getenv(variable);
    // An empty variable counts as unset. One with text ends the search whatever it says: LC_ALL=C
    // gives A4 even where LANG is en_US.UTF-8.
    if (value && *value) return localePaper(value);
  }
  return Paper::A4;
}

std::string xmpPacket(const DocumentMetadata& metadata) {
  std::string packet =
      "<?xpacket begin=\"\xEF\xBB\xBF\" id=\"W5M0MpCehiHzreSzNTczkc9d\"?>\n"
      "<x:xmpmeta xmlns:x=\"adobe:ns:meta/\">\n"
      " <rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n"
      "  <rdf:Description rdf:about=\"\" xmlns:dc=\"http://purl.org/dc/elements/1.1/\"\n"
      "    xmlns:xmp=\"http://ns.adobe.com/xap/1.0/\" xmlns:pdf=\"http://ns.adobe.com/pdf/1.3/\">\n"
      "   <dc:format>application/pdf</dc:format>\n";
  packet += alternative("title", metadata.title);
  // Subject and author are left out when empty, while the title element is written even without
  // text.
  if (!metadata.subject.empty()) packet += alternative("description", metadata.subject);
  if (!metadata.author.empty()) {
    // The whole author text is a single entry of the list, commas included.
    packet += "   <dc:creator><rdf:Seq><rdf:li>" + xmlEscaped(metadata.author) +
              "</rdf:li></rdf:Seq></dc:creator>\n";
  }
  packet += "   <xmp:CreatorTool>" + xmlEscaped(metadata.creator) + "</xmp:CreatorTool>\n";
  packet += "   <pdf:Producer>" + xmlEscaped(metadata.creator) + "</pdf:Producer>\n";
  packet +=
      "  </rdf:Description>\n"
      " </rdf:RDF>\n"
      "</x:xmpmeta>\n"
      "<?xpacket end=\"w\"?>";
  return packet;
}

}  // namespace tarvisk
