#include "mp3_decoder.h"

#include <mpg123.h>

#include <algorithm>

namespace {

// The rates Allegro's mixer is given; mpg123 resamples any other rate to one.
constexpr long output_rates[] = {22050, 44100, 48000};

mpg123_handle *newFeedHandle() {
  mpg123_handle *mh = mpg123_new(nullptr, nullptr);
  if (!mh) return nullptr;
  mpg123_param(mh, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  mpg123_format_none(mh);
  for (long rate : output_rates)
    mpg123_format(mh, rate, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  if (mpg123_open_feed(mh) != MPG123_OK) {
    mpg123_delete(mh);
    return nullptr;
  }
  return mh;
}

}  // namespace

Mp3Decoder::Mp3Decoder() : mh_(newFeedHandle(), mpg123_delete) {}

Mp3Decoder::~Mp3Decoder() = default;

bool Mp3Decoder::start(const void *block, std::size_t len, bool last) {
  if (!mh_) return false;
  state_ = State::decoding;
  feed(block, len, last);
  // Reaching real sound, not only a header, tells MPEG audio from a file
  // that merely holds a frame-sync pattern somewhere.
  if (!nextFrame()) state_ = State::failed;
  return state_ == State::decoding;
}

void Mp3Decoder::feed(const void *block, std::size_t len, bool last) {
  if (state_ == State::failed || state_ == State::ended || last_given_) return;
  last_given_ = last;
  if (len > 0 &&
      mpg123_feed(mh_.get(), static_cast<const unsigned char *>(block), len) != MPG123_OK) {
    state_ = State::failed;
    return;
  }
  state_ = State::decoding;
}

std::size_t Mp3Decoder::decode(std::uint16_t *out, std::size_t frames) {
  std::size_t wanted = frames * static_cast<std::size_t>(channels_);
  std::size_t done = 0;
  while (done < wanted && (pending_left_ > 0 || nextFrame())) {
    std::size_t n = std::min(wanted - done, pending_left_);
    for (std::size_t i = 0; i < n; ++i)
      out[done + i] = static_cast<std::uint16_t>(pending_[i] ^ 0x8000);
    pending_ += n;
    pending_left_ -= n;
    done += n;
  }
  return channels_ ? done / static_cast<std::size_t>(channels_) : 0;
}

// Decodes the next frame with sound into `pending_`; false when there is
// none now (the state says why).
bool Mp3Decoder::nextFrame() {
  while (state_ == State::decoding) {
    off_t num = 0;
    unsigned char *audio = nullptr;
    std::size_t bytes = 0;
    int result = mpg123_decode_frame(mh_.get(), &num, &audio, &bytes);
    if (result == MPG123_NEW_FORMAT) {
      if (!sameFormat()) state_ = State::failed;
    } else if (result == MPG123_NEED_MORE) {
      state_ = last_given_ ? State::ended : State::hungry;
    } else if (result != MPG123_OK) {
      state_ = State::failed;
    } else if (bytes >= sizeof(std::int16_t)) {
      pending_ = reinterpret_cast<const std::int16_t *>(audio);
      pending_left_ = bytes / sizeof(std::int16_t);
      return true;
    }
  }
  return false;
}

// Takes the first format; a later change would not fit the audio stream
// that was opened for the first.
bool Mp3Decoder::sameFormat() {
  long rate = 0;
  int channels = 0, encoding = 0;
  if (mpg123_getformat(mh_.get(), &rate, &channels, &encoding) != MPG123_OK) return false;
  if (channels_ == 0) {
    rate_ = rate;
    channels_ = channels;
    return true;
  }
  return rate == rate_ && channels == channels_;
}
