/*
 * Checks how a paper size is chosen from a locale name, from the environment or from a typed name,
 * and how document properties become an XMP packet. The locale cases pass the name in directly,
 * while the environment cases change variables of the whole test process, so each round puts all
 * three in place before it asks for the paper.
 */
#include <gtest/gtest.h>

#include <stdlib.h>

#include <string>

#include "report/ReportPaper.h"

namespace tarvisk {

namespace {

struct LocaleCase {
  const char* locale;
  Paper paper;
};

// Each as glibc's locale data sets LC_PAPER (height 279 mm, or a copy of en_US, en_CA, tl_PH).
TEST(ReportPaper, IsTheLocalesTerritorysPaper) {
  // The territory decides, not the language: es_US is Letter and es_ES is A4, with the same
  // modifier. It has to match as a whole, so en_USA is not taken for en_US, and a name without a
  // known Letter territory falls back to A4.
  const LocaleCase cases[] = {
      {"en_US.UTF-8", Paper::Letter},
      {"en_US", Paper::Letter},
      {"es_MX.UTF-8", Paper::Letter},
      {"fr_CA.UTF-8", Paper::Letter},
      {"fil_PH", Paper::Letter},
      {"es_US@euro", Paper::Letter},
      {"de_DE.UTF-8", Paper::A4},
      {"en_GB.UTF-8", Paper::A4},
      {"ja_JP.eucJP", Paper::A4},
      {"es_ES@euro", Paper::A4},
      {"C.UTF-8", Paper::A4},
      {"POSIX", Paper::A4},
      {"", Paper::A4},
      {"en_USA", Paper::A4},
      {"en_", Paper::A4},
  };
  for (const LocaleCase& c : cases) {
    SCOPED_TRACE(c.locale);
    EXPECT_EQ(localePaper(c.locale), c.paper);
  }
}

// LC_ALL before LC_PAPER before LANG, an empty one passed over, as the C library reads them.
TEST(ReportPaper, FollowsTheEnvironmentAsTheCLibraryDoes) {
  // A null pointer stands for a variable that is not set, which is a different case from one set
  // to an empty string.
  struct Environment {
    const char* lcAll;
    const char* lcPaper;
    const char* lang;
    Paper paper;
  };
  const Environment cases[] = {
      {nullptr, "en_US.UTF-8", "de_DE.UTF-8", Paper::Letter},
      {"de_DE.UTF-8", "en_US.UTF-8", nullptr, Paper::A4},
      {"", "en_US.UTF-8", nullptr, Paper::Letter},
      {nullptr, nullptr, "en_CA.UTF-8", Paper::Letter},
      {nullptr, nullptr, nullptr, Paper::A4},
  };
  // Unsetting on null matters as much as setting: otherwise a value from the round before would
  // still be there and could decide the paper.
  const auto put = [](const char* name, const char* value) {
    if (value) {
      ::setenv(name, value, 1);
    } else {
      ::unsetenv(name);
    }
  };
  for (const Environment& c : cases) {
    put("LC_ALL", c.lcAll);
    put("LC_PAPER", c.lcPaper);
    put("LANG", c.lang);
    // EXPECT rather than ASSERT: a failed row does not leave the function, so the variables are
    // still unset after the loop.
    EXPECT_EQ(environmentPaper(), c.paper)
        << (c.lcAll ? c.lcAll : "-") << " " << (c.lcPaper ? c.lcPaper : "-") << " "
        << (c.lang ? c.lang : "-");
  }
  ::unsetenv("LC_ALL");
  ::unsetenv("LC_PAPER");
  ::unsetenv("LANG");
}

TEST(ReportPaper, IsNamedAsTheCommandLineNamesIt) {
  EXPECT_EQ(paperNamed("a4"), Paper::A4);
  EXPECT_EQ(paperNamed("Letter"), Paper::Letter);
  EXPECT_EQ(paperNamed("LETTER"), Paper::Letter);
  // An unknown or empty name gives no paper rather than a default, so a caller can tell it from a
  // real choice.
  EXPECT_EQ(paperNamed("a3"), std::nullopt);
  EXPECT_EQ(paperNamed(""), std::nullopt);
  EXPECT_EQ(paperName(Paper::Letter), "letter");
}

// What a site's name or designer holds stays text in the packet, never markup.
TEST(ReportPaper, XmpPacketHoldsEachPropertyAsText) {
  const std::string packet =
      xmpPacket({"Quay <3> & \"Gate\"", "Site report for Ørsted", "Ann Lee, Lee & Co", "Tarvisk"});
  // Searching backwards from position 0 can match only there, so this asks whether the packet
  // starts with the text.
  EXPECT_EQ(packet.rfind("<?xpacket begin=", 0), 0u);
  EXPECT_NE(packet.find("<rdf:li xml:lang=\"x-default\">Quay &lt;3&gt; &amp; &quot;Gate&quot;"
                        "</rdf:li>"),
            std::string::npos);
  EXPECT_NE(packet.find("<dc:description><rdf:Alt><rdf:li xml:lang=\"x-default\">Site report for "
                        "Ørsted</rdf:li>"),
            std::string::npos);
  // The comma does not split the author: the whole text stays one entry of the sequence.
  EXPECT_NE(packet.find("<dc:creator><rdf:Seq><rdf:li>Ann Lee, Lee &amp; Co</rdf:li>"),
            std::string::npos);
  EXPECT_NE(packet.find("<xmp:CreatorTool>Tarvisk</xmp:CreatorTool>"), std::string::npos);
  EXPECT_EQ(packet.find("<3>"), std::string::npos);
  // No author: no creator entry at all, rather than an empty one.
  EXPECT_EQ(xmpPacket({"Quay", "", "", "Tarvisk"}).find("dc:creator"), std::string::npos);
}

}  // namespace

}  // namespace tarvisk
