/*
 * Encodes a Track into MP3 bytes in memory, using a fresh LAME encoder for each call. The bytes
 * are written in one go through writeBytes, so no file appears unless encoding succeeds.
 */
#include "mp3.h"

#include <lame/lame.h>

#include <memory>
#include <vector>

#include "output.h"

namespace {

using Lame = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

Lame encoder() {
  Lame gf(lame_init(), lame_close);
  if (!gf) return gf;
  lame_set_in_samplerate(gf.get(), kRate);
  lame_set_out_samplerate(gf.get(), kRate);
  lame_set_num_channels(gf.get(), 2);
  lame_set_mode(gf.get(), JOINT_STEREO);
  lame_set_VBR(gf.get(), vbr_off);
  lame_set_brate(gf.get(), 160);
  lame_set_quality(gf.get(), 3);
  lame_set_write_id3tag_automatic(gf.get(), 0);
  lame_set_bWriteVbrTag(gf.get(), 0);
  // A failed lame_init_params resets the handle to null, and writeMp3 reports that as refused
  // settings.
  if (lame_init_params(gf.get()) < 0) gf.reset();
  return gf;
}

}  // namespace

bool writeMp3(const Track& track, const std::string& relative) {
  Lame gf = encoder();
  if (!gf) return fail(relative, "the MP3 encoder refused its settings");
  const int kBlock = 8192;
  // The output buffer is 1.25 times the block plus 7200 bytes, which is 17440 for 8192 frames.
  std::vector<unsigned char> out, buf(kBlock * 5 / 4 + 7200);
  for (size_t at = 0; at < track.frames(); at += kBlock) {
    // The last block is shorter: 20000 frames encode as 8192, 8192 and 3616.
    int n = static_cast<int>(std::min<size_t>(kBlock, track.frames() - at));
    int got = lame_encode_buffer_ieee_float(gf.get(), &track.left[at], &track.right[at], n,
                                            buf.data(), static_cast<int>(buf.size()));
    if (got < 0) return fail(relative, "MP3 encoding failed");
    out.insert(out.end(), buf.begin(), buf.begin() + got);
  }
  // The flush outputs the frames LAME still holds, so it must follow the last block.
  int got = lame_encode_flush(gf.get(), buf.data(), static_cast<int>(buf.size()));
  if (got < 0) return fail(relative, "MP3 encoding failed");
  out.insert(out.end(), buf.begin(), buf.begin() + got);
  return writeBytes(relative, out);
}
