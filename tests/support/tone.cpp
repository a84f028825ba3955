/*
 * Encodes a generated sine tone to MP3 with LAME and measures the sound that comes back. toneMp3
 * encodes and flushes first, and only then asks LAME for its length tag and writes it over the
 * start of the output. writeFile and encoder abort on failure, so a test never runs on a missing
 * file or a rejected setting.
 */
#include "tone.h"

#include <lame/lame.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

std::vector<short> sine(const Tone &tone) {
  std::size_t n = static_cast<std::size_t>(tone.seconds * tone.rate);
  std::vector<short> pcm(n);
  for (std::size_t i = 0; i < n; ++i)
    pcm[i] = static_cast<short>(12000 * std::sin(2 * M_PI * tone.hz * i / tone.rate));
  return pcm;
}

using Lame = std::unique_ptr<lame_global_flags, int (*)(lame_global_flags *)>;

Lame encoder(const Tone &tone) {
  Lame gf(lame_init(), lame_close);
  lame_set_in_samplerate(gf.get(), tone.rate);
  lame_set_out_samplerate(gf.get(), tone.rate);
  lame_set_num_channels(gf.get(), tone.channels);
  lame_set_mode(gf.get(), tone.channels == 1 ? MONO : JOINT_STEREO);
  lame_set_brate(gf.get(), tone.kbps);
  lame_set_quality(gf.get(), 7);
  if (lame_init_params(gf.get()) < 0) {
    std::fprintf(stderr, "tone: lame refuses %d Hz, %d channels, %d kbit/s\n", tone.rate,
                 tone.channels, tone.kbps);
    std::abort();
  }
  return gf;
}

}  // namespace

std::vector<unsigned char> toneMp3(const Tone &tone) {
  std::vector<short> pcm = sine(tone);
  Lame gf = encoder(tone);
  // Room for the encoded frames, about 1.25 times the sample count plus 7200, and another 7200 for
  // what the flush adds.
  std::vector<unsigned char> mp3(pcm.size() * 5 / 4 + 7200 + 7200);
  // The same samples go in as left and right, so a stereo tone carries one signal in both
  // channels.
  int n = lame_encode_buffer(gf.get(), pcm.data(), pcm.data(), static_cast<int>(pcm.size()),
                             mp3.data(), static_cast<int>(mp3.size()));
  n += lame_encode_flush(gf.get(), mp3.data() + n, static_cast<int>(mp3.size()) - n);
  mp3.resize(static_cast<std::size_t>(n));
  // The first frame was kept free for the length tag.
  std::vector<unsigned char> tag(8192);
  std::size_t tag_len = lame_get_lametag_frame(gf.get(), tag.data(), tag.size());
  // The copy is capped at the MP3's length, so a tag longer than the file cannot write past its
  // end.
  std::copy(tag.begin(), tag.begin() + static_cast<long>(std::min(tag_len, mp3.size())),
            mp3.begin());
  return mp3;
}

void writeFile(const std::string &path, const std::vector<unsigned char> &bytes) {
  std::FILE *f = std::fopen(path.c_str(), "wb");
  if (!f || (!bytes.empty() && std::fwrite(bytes.data(), 1, bytes.size(), f) != bytes.size())) {
    std::fprintf(stderr, "tone: cannot write %s\n", path.c_str());
    std::abort();
  }
  std::fclose(f);
}

Heard listen(const std::vector<std::uint16_t> &samples, int channels, int rate) {
  auto value = [&](std::size_t frame) {
    // Sample 32768 is silence: 34768 gives 2000, the loudness threshold below, and 30768 gives
    // -2000.
    return static_cast<int>(samples[frame * channels]) - 32768;
  };
  std::size_t frames = samples.size() / channels;
  std::size_t first = 0, last = 0;
  bool any = false;
  for (std::size_t i = 0; i < frames; ++i) {
    if (std::abs(value(i)) < 2000) continue;
    if (!any) first = i;
    last = i;
    any = true;
  }
  Heard heard;
  if (!any) return heard;
  int crossings = 0;
  // Counts each step from negative to zero or above; a 440 Hz tone loud for one second gives about
  // 440 crossings.
  for (std::size_t i = first + 1; i <= last; ++i) crossings += value(i - 1) < 0 && value(i) >= 0;
  heard.seconds_loud = static_cast<double>(last - first) / rate;
  if (heard.seconds_loud > 0) heard.pitch_hz = crossings / heard.seconds_loud;
  return heard;
}
