#include "facts.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

// The text's form: a heading, an empty line, six jokes of 2, 1, 3, 2, 3 and 1
// lines with an empty line between them; no line end at the end.
TEST(FactsText, HeadingAndSixJokesInTheirForm) {
  const std::string text = VELMOR_FAKTY;
  EXPECT_EQ(text.size(), 434u);
  EXPECT_NE(text.back(), '\n');
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  ASSERT_EQ(lines.size(), 19u);
  EXPECT_EQ(lines[0].size(), 19u);
  EXPECT_EQ(lines[0].back(), ':');
  EXPECT_NE(lines[0].find("Velmor"), std::string::npos);
  std::vector<int> jokes;
  for (size_t i = 1; i < lines.size(); i++) {
    if (lines[i].empty()) {
      jokes.push_back(0);
    } else {
      ASSERT_FALSE(jokes.empty()) << "line " << i << " follows the heading directly";
      jokes.back()++;
    }
  }
  EXPECT_EQ(jokes, (std::vector<int>{2, 1, 3, 2, 3, 1}));
  size_t longest = 0;
  for (const std::string &line : lines) longest = std::max(longest, line.size());
  EXPECT_EQ(longest, 45u);
  const std::string body = text.substr(lines[0].size());
  EXPECT_EQ(body.find_first_not_of("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ ,.'\n"),
            std::string::npos);
}
