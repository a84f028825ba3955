// MP3 streams decoded into Allegro audio streams, fed by the caller block by
// block so that a track of any length plays with constant memory.
//
// Order of use: create from the first block, play, then on every pass of the
// caller's loop hand over a block when asked and poll; destroy at the end.
#pragma once

// One MP3 track being streamed; opaque.
struct ALMP3_MP3STREAM;

// Results of almp3_play_mp3stream and almp3_poll_mp3stream.
enum {
  ALMP3_OK = 0,
  ALMP3_POLL_PLAYJUSTFINISHED = 1,  // every block was played: the track is over
  ALMP3_POLL_NOTPLAYING = -1,       // never started, or no sound to play on
  ALMP3_POLL_FRAMECORRUPT = -2,     // the data turned into garbage: ended early
  ALMP3_PLAY_ERROR = -3             // the audio stream could not be started
};

// A player fed first with `len` bytes at `first_block` (copied: the caller may
// free them on return). A non-zero `last_block` says the file has no more;
// otherwise `len` is the size of every later block. Null when the block holds
// no playable MPEG audio, or on a bad argument.
ALMP3_MP3STREAM *almp3_create_mp3stream(void *first_block, int len, int last_block);

// Starts an Allegro audio stream at the track's own sample rate and channel
// count, each of its buffers `buflen` bytes long, with Allegro's volume and
// pan (0 to 255, pan 128 centre). ALMP3_OK, or ALMP3_PLAY_ERROR when the
// sound system cannot give a stream or the player already plays.
int almp3_play_mp3stream(ALMP3_MP3STREAM *s, int buflen, int vol, int pan);

// A buffer of the block size to fill with the next block when the player
// wants more data, else null.
void *almp3_get_mp3stream_buffer(ALMP3_MP3STREAM *s);

// Hands the buffer back: -1 when a whole block was filled, otherwise the bytes
// filled, which makes it the last block (0 when the file had ended).
void almp3_free_mp3stream_buffer(ALMP3_MP3STREAM *s, int bytes_used);

// Decodes into the audio stream's free buffer, on the caller's thread.
// ALMP3_OK while playing; once non-zero it stays so.
int almp3_poll_mp3stream(ALMP3_MP3STREAM *s);

// Stops the audio stream and frees the player; null is ignored.
void almp3_destroy_mp3stream(ALMP3_MP3STREAM *s);
