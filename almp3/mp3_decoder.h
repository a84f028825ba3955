// MPEG audio decoded from blocks the caller feeds in, as unsigned 16-bit PCM
// (the form Allegro's audio streams take), interleaved when stereo.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

struct mpg123_handle_struct;

class Mp3Decoder {
 public:
  enum class State {
    decoding,  // has sound, or has been fed since it ran dry
    hungry,    // ran dry and the file has more to come
    ended,     // ran dry after the last block
    failed     // the data could not be decoded (or the format changed)
  };

  Mp3Decoder();
  ~Mp3Decoder();
  Mp3Decoder(const Mp3Decoder &) = delete;
  Mp3Decoder &operator=(const Mp3Decoder &) = delete;

  // Feeds the first block and decodes up to the first sound: false when the
  // block holds no playable MPEG audio.
  bool start(const void *block, std::size_t len, bool last);

  // Copies a further block into the decoder; `last` when the file has ended.
  void feed(const void *block, std::size_t len, bool last);

  // Fills up to `frames` sample frames into `out`; fewer only when the
  // decoder is no longer decoding.
  std::size_t decode(std::uint16_t *out, std::size_t frames);

  State state() const { return state_; }
  long rate() const { return rate_; }
  int channels() const { return channels_; }

 private:
  bool nextFrame();
  bool sameFormat();

  std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct *)> mh_;
  State state_ = State::failed;
  bool last_given_ = false;
  long rate_ = 0;
  int channels_ = 0;
  const std::int16_t *pending_ = nullptr;  // decoded samples not yet copied
  std::size_t pending_left_ = 0;
};
