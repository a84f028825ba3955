#include "almp3.h"

#include <gtest/gtest.h>

#include "tone.h"

namespace {

TEST(Almp3, CreateRefusesBadArguments) {
  std::vector<unsigned char> mp3 = toneMp3({440, 0.5, 44100, 2, 128});
  EXPECT_EQ(almp3_create_mp3stream(nullptr, 100, 1), nullptr);
  EXPECT_EQ(almp3_create_mp3stream(mp3.data(), 0, 1), nullptr);
  EXPECT_EQ(almp3_create_mp3stream(mp3.data(), -5, 0), nullptr);
}

TEST(Almp3, NullStreamIsIgnored) {
  EXPECT_NE(almp3_play_mp3stream(nullptr, 65536, 255, 128), ALMP3_OK);
  EXPECT_EQ(almp3_get_mp3stream_buffer(nullptr), nullptr);
  almp3_free_mp3stream_buffer(nullptr, -1);
  EXPECT_EQ(almp3_poll_mp3stream(nullptr), ALMP3_POLL_NOTPLAYING);
  almp3_destroy_mp3stream(nullptr);
}

// Without a sound card (Allegro's silent driver here) a stream starts but
// never advances; what can be checked is how the calls guard their state.
TEST(Almp3, GuardsTheOrderOfCalls) {
  std::vector<unsigned char> mp3 = toneMp3({440, 3.0, 44100, 2, 128});
  ALMP3_MP3STREAM *s = almp3_create_mp3stream(mp3.data(), 32768, 0);
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(almp3_poll_mp3stream(s), ALMP3_POLL_NOTPLAYING) << "not started yet";
  EXPECT_EQ(almp3_get_mp3stream_buffer(s), nullptr) << "still holds the first block";
  almp3_free_mp3stream_buffer(s, 100);  // no buffer out: ignored
  EXPECT_NE(almp3_play_mp3stream(s, 3, 255, 128), ALMP3_OK) << "buffer below one stereo frame";
  ASSERT_EQ(almp3_play_mp3stream(s, 65536, 255, 128), ALMP3_OK);
  EXPECT_NE(almp3_play_mp3stream(s, 65536, 255, 128), ALMP3_OK) << "already playing";
  EXPECT_EQ(almp3_poll_mp3stream(s), ALMP3_OK);
  almp3_destroy_mp3stream(s);
}
}  // namespace
