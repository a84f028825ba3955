/*
 * Checks that open_mp3_file opens only data that decodes as MPEG audio, including files shorter
 * than one MP3FILE_BLOCK. Empty data, text, zeros, a missing path, a folder and a null path all
 * return null. Null handles are accepted by play, poll and close. close_menu_music leaves
 * `baywatch` null and can be called again.
 */
#include "mp3file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "menu_music.h"
#include "temp_folder.h"
#include "tone.h"

namespace {

namespace fs = std::filesystem;

class Mp3FileTest : public testing::Test {
 protected:
  std::string file(const std::string &name, const std::vector<unsigned char> &bytes) {
    std::string path = (dir_ / name).string();
    writeFile(path, bytes);
    return path;
  }
  TempFolder folder_{"mp3file_test"};
  // Bound after folder_ is constructed, because members are initialised in declaration order.
  // Moving this line above folder_ would bind to an object that does not exist yet.
  const fs::path &dir_ = folder_.path();
};

TEST_F(Mp3FileTest, OpensOnlyMpegAudio) {
  std::vector<unsigned char> tone = toneMp3({440, 4.0, 44100, 2, 128});
  std::vector<unsigned char> small(tone.begin(), tone.begin() + 20000);
  std::vector<unsigned char> one_block(tone.begin(), tone.begin() + MP3FILE_BLOCK);
  std::string text = "Not music at all, only a few words of text.\n";
  const struct {
    const char *name;
    std::vector<unsigned char> bytes;
    bool opens;
  } cases[] = {
      {"whole.mp3", tone, true},
      {"under_a_block.mp3", small, true},
      {"one_block.mp3", one_block, true},
      {"empty.mp3", {}, false},
      {"text.mp3", std::vector<unsigned char>(text.begin(), text.end()), false},
      {"zeros.mp3", std::vector<unsigned char>(3 * MP3FILE_BLOCK, 0), false},
  };
  for (const auto &c : cases) {
    MP3FILE *mp3 = open_mp3_file(file(c.name, c.bytes).c_str());
    EXPECT_EQ(mp3 != nullptr, c.opens) << c.name;
    // Called with null for the cases that fail to open, which relies on close accepting null.
    close_mp3_file(mp3);
  }
  EXPECT_EQ(open_mp3_file((dir_ / "missing.mp3").c_str()), nullptr);
  EXPECT_EQ(open_mp3_file(dir_.c_str()), nullptr) << "a folder";
  EXPECT_EQ(open_mp3_file(nullptr), nullptr);
}

TEST_F(Mp3FileTest, NullHandleIsSilence) {
  // Play and poll both return nonzero for a null handle, and polling again gives the same result.
  EXPECT_NE(play_mp3_file(nullptr, 65536, 255, 128), 0);
  EXPECT_NE(poll_mp3_file(nullptr), 0);
  EXPECT_NE(poll_mp3_file(nullptr), 0);
  close_mp3_file(nullptr);
}

TEST_F(Mp3FileTest, ClosingTheMenuMusicClearsIt) {
  baywatch = open_mp3_file(file("menu.mp3", toneMp3({440, 1.0, 44100, 2, 128})).c_str());
  ASSERT_NE(baywatch, nullptr);
  close_menu_music();
  EXPECT_EQ(baywatch, nullptr);
  // A second call with `baywatch` already null does nothing.
  close_menu_music();
  EXPECT_EQ(baywatch, nullptr);
}
}  // namespace
