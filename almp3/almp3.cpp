#include "almp3.h"

#include <allegro.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "mp3_decoder.h"

namespace {

constexpr std::uint16_t silence = 0x8000;

// Where the last sound lies in the audio stream's looping sample, and how far
// the voice has come towards its end.
struct Tail {
  int start = 0;   // first frame of the buffer that holds it
  int frames = 0;  // frames of sound in that buffer
  int last_distance = -1;
  bool entered = false;  // the voice has come round to that buffer
};

}  // namespace

struct ALMP3_MP3STREAM {
  Mp3Decoder decoder;
  std::vector<unsigned char> block;  // handed out for each refill
  bool block_out = false;
  AUDIOSTREAM *audio = nullptr;
  std::vector<std::uint16_t> pcm;  // the next audio stream buffer, being filled
  std::size_t pcm_frames = 0;      // frames of sound in it so far
  bool sound_over = false;         // the decoder will give no more
  int silent_buffers = 0;          // buffers of pure silence queued since
  Tail tail;
  int result = ALMP3_OK;  // becomes non-zero once the track is over
};

ALMP3_MP3STREAM *almp3_create_mp3stream(void *first_block, int len, int last_block) {
  if (!first_block || len <= 0) return nullptr;
  auto *s = new ALMP3_MP3STREAM;
  if (!s->decoder.start(first_block, static_cast<std::size_t>(len), last_block != 0)) {
    delete s;
    return nullptr;
  }
  s->block.resize(static_cast<std::size_t>(len));
  return s;
}

int almp3_play_mp3stream(ALMP3_MP3STREAM *s, int buflen, int vol, int pan) {
  if (!s || s->audio || s->result != ALMP3_OK) return ALMP3_PLAY_ERROR;
  int channels = s->decoder.channels();
  int frames = buflen / (2 * channels);
  if (frames <= 0) return ALMP3_PLAY_ERROR;
  s->audio =
      play_audio_stream(frames, 16, channels == 2, static_cast<int>(s->decoder.rate()), vol, pan);
  if (!s->audio) return ALMP3_PLAY_ERROR;
  s->pcm.resize(static_cast<std::size_t>(frames) * channels);
  return ALMP3_OK;
}

void *almp3_get_mp3stream_buffer(ALMP3_MP3STREAM *s) {
  if (!s || s->decoder.state() != Mp3Decoder::State::hungry) return nullptr;
  s->block_out = true;
  return s->block.data();
}

void almp3_free_mp3stream_buffer(ALMP3_MP3STREAM *s, int bytes_used) {
  if (!s || !s->block_out) return;
  s->block_out = false;
  if (bytes_used == -1) {
    s->decoder.feed(s->block.data(), s->block.size(), false);
  } else {
    auto bytes = std::min(static_cast<std::size_t>(std::max(bytes_used, 0)), s->block.size());
    s->decoder.feed(s->block.data(), bytes, true);
  }
}

namespace {

// Decodes into the pending buffer. True when it is ready for the audio
// stream: full, or all there is.
bool fillPcm(ALMP3_MP3STREAM *s) {
  std::size_t channels = s->decoder.channels();
  std::size_t frames = s->pcm.size() / channels;
  if (!s->sound_over) {
    s->pcm_frames +=
        s->decoder.decode(s->pcm.data() + s->pcm_frames * channels, frames - s->pcm_frames);
    auto state = s->decoder.state();
    s->sound_over = state == Mp3Decoder::State::ended || state == Mp3Decoder::State::failed;
  }
  return s->sound_over || s->pcm_frames == frames;
}

// Moves the pending buffer into the audio stream when it has room, padded
// with silence after the last sound.
void pushPcm(ALMP3_MP3STREAM *s) {
  auto *out = static_cast<std::uint16_t *>(get_audio_stream_buffer(s->audio));
  if (!out) return;
  auto sound_end = s->pcm.begin() + s->pcm_frames * s->decoder.channels();
  std::fill(std::copy(s->pcm.begin(), sound_end, out), out + s->pcm.size(), silence);
  free_audio_stream_buffer(s->audio);
  if (s->pcm_frames > 0) {
    auto *first = static_cast<std::uint16_t *>(s->audio->samp->data);
    s->tail = {static_cast<int>((out - first) / s->decoder.channels()),
               static_cast<int>(s->pcm_frames), -1, false};
  } else {
    ++s->silent_buffers;
  }
  s->pcm_frames = 0;
}

// Follows the voice towards the end of the newest buffer with sound.
void followVoice(ALMP3_MP3STREAM *s) {
  Tail &t = s->tail;
  int position = voice_get_position(s->audio->voice);
  if (position < 0 || t.frames == 0) return;
  int ring = 2 * s->audio->bufcount * s->audio->len;
  int distance = ((position - t.start) % ring + ring) % ring;
  if (distance < t.last_distance) t.entered = true;
  t.last_distance = distance;
}

// The last sound, all of it queued, has been played: the voice came round to
// its buffer and passed its end. As many silent buffers as the stream holds
// prove the same should the voice position not be readable.
bool playedOut(ALMP3_MP3STREAM *s) {
  followVoice(s);
  if (!s->sound_over || s->pcm_frames > 0) return false;
  if (s->silent_buffers >= 2 * s->audio->bufcount) return true;
  return s->tail.entered && s->tail.last_distance >= s->tail.frames;
}

void finish(ALMP3_MP3STREAM *s) {
  s->result = s->decoder.state() == Mp3Decoder::State::failed ? ALMP3_POLL_FRAMECORRUPT
                                                              : ALMP3_POLL_PLAYJUSTFINISHED;
  stop_audio_stream(s->audio);
  s->audio = nullptr;
}

}  // namespace

int almp3_poll_mp3stream(ALMP3_MP3STREAM *s) {
  if (!s) return ALMP3_POLL_NOTPLAYING;
  if (s->result != ALMP3_OK) return s->result;
  if (!s->audio) return ALMP3_POLL_NOTPLAYING;
  if (fillPcm(s)) pushPcm(s);
  if (playedOut(s)) finish(s);
  return s->result;
}

void almp3_destroy_mp3stream(ALMP3_MP3STREAM *s) {
  if (!s) return;
  if (s->audio) stop_audio_stream(s->audio);
  delete s;
}
