// Test helpers for the launcher's screens: files in a fresh folder and keys
// held in Allegro's key array for as long as a helper lives.
#pragma once

#include <allegro.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

// A fresh folder per test, removed afterwards.
class ScreenFiles : public testing::Test {
 protected:
  void SetUp() override {
    const testing::TestInfo *info = testing::UnitTest::GetInstance()->current_test_info();
    dir_ = std::filesystem::temp_directory_path() /
           (std::string("launcher_screens_") + info->test_suite_name() + "_" + info->name());
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }

  std::string path(const std::string &name) const { return (dir_ / name).string(); }
  std::string write(const std::string &name, const std::string &text) const {
    std::ofstream(path(name), std::ios::binary) << text;
    return path(name);
  }
  std::string read(const std::string &name) const {
    std::ifstream in(path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

 private:
  std::filesystem::path dir_;
};

// Keys held in Allegro's key array while this lives.
class HeldKeys {
 public:
  explicit HeldKeys(std::vector<int> scancodes) : keys_(std::move(scancodes)) {
    for (int k : keys_) key[k] = 1;
  }
  ~HeldKeys() {
    for (int k : keys_) key[k] = 0;
  }
  HeldKeys(const HeldKeys &) = delete;
  HeldKeys &operator=(const HeldKeys &) = delete;

 private:
  std::vector<int> keys_;
};
