// The settings files and the menu texts, on files in a temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "chooser.h"
#include "config.h"
#include "texts.h"

namespace fs = std::filesystem;

namespace {

// Runs each test in an empty folder with a cfg/ below it.
class ConfigTest : public testing::Test {
 protected:
  // mkdtemp gives each test a new folder. Changing into it places the relative MENU_CFG and
  // LANGUAGE_CFG files there, and the globals the config code writes are reset.
  void SetUp() override {
    char vzor[] = "/tmp/launcher_config_XXXXXX";
    ASSERT_NE(mkdtemp(vzor), nullptr);
    folder = vzor;
    fs::create_directory(folder / "cfg");
    povodny = fs::current_path();
    fs::current_path(folder);
    width = height = i = 0;
    fullscreen = false;
  }
  void TearDown() override {
    // Changes back to the original folder before the temporary one is removed.
    fs::current_path(povodny);
    fs::remove_all(folder);
  }
  static void zapis(const char *subor, const std::string &obsah) {
    // Binary mode keeps the bytes exactly as given, so no line endings are translated.
    std::ofstream(subor, std::ios::binary) << obsah;
  }
  static std::string precitaj(const char *subor) {
    std::ifstream f(subor, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }
  fs::path folder, povodny;
};

struct RozlisenieCase {
  const char *obsah;
  bool pouzitelne;
  int sirka, vyska;
  bool naCelu;
};

TEST_F(ConfigTest, GetResolutionReadsWhatTheFileGives) {
  // Whatever GetResolution reads is stored even when it then reports the size as unusable, as with
  // -5 by 99999. A missing flag or any flag other than 1 means a window.
  const RozlisenieCase cases[] = {
      {"1024\n768\n1\n", true, 1024, 768, true},
      {"800 600 0", true, 800, 600, false},      // one line is the same as three
      {"800\n600\n2\n", true, 800, 600, false},  // only 1 is full screen
      {"640\n480\n", true, 640, 480, false},     // missing flag: a window
      {"1280\n", false, 1280, 0, false},
      {"", false, 0, 0, false},
      {"wide\n", false, 0, 0, false},
      {"0\n0\n1\n", false, 0, 0, true},
      {"-5\n99999\n1\n", false, -5, 99999, true},
      {"8192\n8193\n0\n", false, 8192, 8193, false},
  };
  for (const RozlisenieCase &c : cases) {
    SCOPED_TRACE(c.obsah);
    // Reset for each case, because GetResolution changes only the values it manages to read.
    width = height = i = 0;
    fullscreen = false;
    zapis(MENU_CFG, c.obsah);
    EXPECT_EQ(GetResolution(), c.pouzitelne);
    EXPECT_EQ(width, c.sirka);
    EXPECT_EQ(height, c.vyska);
    EXPECT_EQ(fullscreen, c.naCelu);
  }
}

TEST_F(ConfigTest, MissingMenuCfgIsNotUsable) {
  EXPECT_FALSE(GetResolution());
}

// A later flag of 0 does not clear full screen, and `i` stays 0.
TEST_F(ConfigTest, FullscreenIsNeverSetBack) {
  zapis(MENU_CFG, "800\n600\n1\n");
  GetResolution();
  zapis(MENU_CFG, "800\n600\n0\n");
  GetResolution();
  EXPECT_TRUE(fullscreen);
  EXPECT_EQ(i, 0);
}

struct JazykCase {
  const char *obsah;  // null: no file
  std::optional<int> kod;
  const char *vystup;
};

TEST_F(ConfigTest, GetLanguageReadsOneNumber) {
  // The success line is printed only when a number is read. Leading spaces are skipped, and an
  // empty file, text or a missing file all give no code.
  const JazykCase cases[] = {
      {"3\n", 3, "Choosing language...\nLanguage sucesfully chosen!\n"},
      {" 7", 7, "Choosing language...\nLanguage sucesfully chosen!\n"},
      {"", std::nullopt, "Choosing language...\n"},
      {"sk\n", std::nullopt, "Choosing language...\n"},
      {nullptr, std::nullopt, "Choosing language...\n"},
  };
  for (const JazykCase &c : cases) {
    SCOPED_TRACE(c.obsah ? c.obsah : "(no file)");
    // Removes the previous case's file, so a null case really has no file.
    fs::remove(LANGUAGE_CFG);
    if (c.obsah) zapis(LANGUAGE_CFG, c.obsah);
    testing::internal::CaptureStdout();
    std::optional<int> kod = GetLanguage();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.vystup);
    EXPECT_EQ(kod, c.kod);
  }
}

TEST_F(ConfigTest, ChoosersWriteTheirFilesByteForByte) {
  // The rows written here carry the full-screen flag 1, one value per line.
  zapisRozlisenie(MENU_CFG, riadkyRozlisenia[3]);
  EXPECT_EQ(precitaj(MENU_CFG), "1154\n864\n1\n");
  zapisRozlisenie(MENU_CFG, riadkyRozlisenia[1]);
  EXPECT_EQ(precitaj(MENU_CFG), "800\n600\n1\n");
  zapisJazyk(LANGUAGE_CFG, 4);
  EXPECT_EQ(precitaj(LANGUAGE_CFG), "4\n");
}

TEST_F(ConfigTest, AFileThatCannotBeWrittenIsNamed) {
  // With cfg/ gone the file cannot be opened, and the console message must include its path.
  fs::remove_all("cfg");
  testing::internal::CaptureStdout();
  zapisJazyk(LANGUAGE_CFG, 4);
  EXPECT_NE(testing::internal::GetCapturedStdout().find(LANGUAGE_CFG), std::string::npos);
}

// SetLanguage writes each buffer once per run; these run in one process, so
// each case clears the buffers first.
void vymazTexty() {
  // Filling with 'x' up to the last byte shows any new text that is left unterminated or does not
  // overwrite the old one.
  for (char *s : {s1, s2, s4, s5, s6, s7, s10}) memset(s, 'x', POPIS_DLZKA - 1);
  for (char *s : {s8, s9}) memset(s, 'x', SKORE_TEXT_DLZKA - 1);
}

TEST(SetLanguage, GermanLabelsAreCutAt19Characters) {
  vymazTexty();
  testing::internal::CaptureStdout();
  SetLanguage(4);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Opening language file...\nLanguage file sucesfully opened!\nLoading text...\n"
            "Text loaded!\n");
  EXPECT_STREQ(s1, "Neues Spiel");
  // Labels are cut at 19 characters, while s9 has its own longer limit and keeps all 33.
  EXPECT_STREQ(s2, "Einspielen das Spie");
  EXPECT_STREQ(s4, "Hochstes Torverhalt");
  EXPECT_STREQ(s5, "Die Anstellungen");
  EXPECT_STREQ(s9, "Das Spiel ist nicht durchgegangen");
  EXPECT_STREQ(s10, "Soundtrack");
}

TEST(SetLanguage, ShorterTextsLeaveNoTrace) {
  vymazTexty();
  SetLanguage(3);
  EXPECT_STREQ(s1, "New Game");
  EXPECT_STREQ(s7, "Quit Game");
  EXPECT_STREQ(s8, "Best time, that was gained in Dravunel");
  SetLanguage(5);
  // The longer Spanish s8 replaces the English one in full.
  EXPECT_STREQ(s8, "Optimo tiempo alcanzado de juego Dravunelo");
  EXPECT_STREQ(s6, "Autoros");
}

TEST(SetLanguage, CodeOutsideOneToSixCopiesAndPrintsNothing) {
  // Each buffer is zeroed first, and for every code outside 1 to 6 it must stay empty with no
  // output.
  for (int kod : {0, 7, -1}) {
    SCOPED_TRACE(kod);
    memset(s1, 0, POPIS_DLZKA);
    memset(s10, 0, POPIS_DLZKA);
    memset(s8, 0, SKORE_TEXT_DLZKA);
    testing::internal::CaptureStdout();
    SetLanguage(kod);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_STREQ(s1, "");
    EXPECT_STREQ(s10, "");
    EXPECT_STREQ(s8, "");
  }
}

}  // namespace
