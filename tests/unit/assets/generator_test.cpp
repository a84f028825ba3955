// The generator itself: a second run writes the very same bytes as the build
// did, and a file it cannot write is named in its error.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "run_folder.h"

namespace fs = std::filesystem;

namespace {

// Runs the generator into `folder`; its exit status and everything it printed.
int generate(const std::string& folder, std::string* output) {
  std::string command = std::string("'") + ASSETGEN + "' '" + folder + "' 2>&1";
  std::FILE* p = popen(command.c_str(), "r");
  if (!p) return -1;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p)) *output += buf;
  return pclose(p);
}

std::string freshFolder(const char* name) {
  fs::path dir = fs::temp_directory_path() / (std::string(name) + "." + std::to_string(getpid()));
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

TEST(Generator, SecondRunWritesTheSameBytes) {
  std::string dir = freshFolder("assetgen-again"), log;
  ASSERT_EQ(generate(dir, &log), 0) << log;
  int files = 0;
  for (const auto& e : fs::recursive_directory_iterator(dir)) {
    if (!e.is_regular_file()) continue;
    std::string relative = fs::relative(e.path(), dir).string();
    EXPECT_EQ(fileBytes(e.path().string()), fileBytes(inRunFolder(relative))) << relative;
    EXPECT_NE(log.find("wrote " + relative + "\n"), std::string::npos)
        << "no progress line for " << relative;
    ++files;
  }
  EXPECT_GT(files, 0);
  fs::remove_all(dir);
}

TEST(Generator, FileThatCannotBeWrittenIsNamed) {
  std::string dir = freshFolder("assetgen-blocked"), log;
  // A plain file where the fonts' folder belongs.
  fs::create_directories(dir + "/data");
  std::FILE* block = std::fopen((dir + "/data/fonts").c_str(), "w");
  ASSERT_TRUE(block);
  std::fclose(block);
  EXPECT_NE(generate(dir, &log), 0);
  EXPECT_NE(log.find("data/fonts/formal.ttf"), std::string::npos) << log;
  fs::remove_all(dir);
}

}  // namespace
