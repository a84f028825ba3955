#include "mp3file.h"

#include <allegro.h>

#include <memory>
#include <new>
#include <vector>

#include "almp3.h"

namespace {

struct PackfileCloser {
  void operator()(PACKFILE *f) const { pack_fclose(f); }
};
using Packfile = std::unique_ptr<PACKFILE, PackfileCloser>;

// The player for the file's first block, or null. A short block is the
// whole file.
ALMP3_MP3STREAM *firstBlockPlayer(PACKFILE *f) {
  std::vector<char> block(MP3FILE_BLOCK);
  long got = pack_fread(block.data(), MP3FILE_BLOCK, f);
  if (got <= 0) return nullptr;
  bool whole_file = got < MP3FILE_BLOCK;
  return almp3_create_mp3stream(block.data(), static_cast<int>(got), whole_file);
}

}  // namespace

MP3FILE *open_mp3_file(const char *filename) {
  std::unique_ptr<MP3FILE> mp3(new (std::nothrow) MP3FILE{nullptr, nullptr});
  if (!mp3 || !filename) return nullptr;
  Packfile f(pack_fopen(filename, "r"));
  if (!f) return nullptr;
  mp3->mp3stream = firstBlockPlayer(f.get());
  if (!mp3->mp3stream) return nullptr;
  mp3->packfile = f.release();
  return mp3.release();
}

int play_mp3_file(MP3FILE *mp3, int buflen, int vol, int pan) {
  if (!mp3) return ALMP3_PLAY_ERROR;
  return almp3_play_mp3stream(mp3->mp3stream, buflen, vol, pan);
}

int poll_mp3_file(MP3FILE *mp3) {
  if (!mp3) return ALMP3_POLL_NOTPLAYING;
  void *block = almp3_get_mp3stream_buffer(mp3->mp3stream);
  if (block) {
    long got = pack_fread(block, MP3FILE_BLOCK, mp3->packfile);
    // A read error reads as the end of the file: the short block ends the track.
    almp3_free_mp3stream_buffer(mp3->mp3stream,
                                got == MP3FILE_BLOCK ? -1 : static_cast<int>(got < 0 ? 0 : got));
  }
  return almp3_poll_mp3stream(mp3->mp3stream);
}

void close_mp3_file(MP3FILE *mp3) {
  if (!mp3) return;
  pack_fclose(mp3->packfile);
  almp3_destroy_mp3stream(mp3->mp3stream);
  delete mp3;
}
