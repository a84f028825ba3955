// A music file streamed from disk into the sound system, 32768 bytes at a
// time. Nothing plays in the background: the owner polls on every pass.
#pragma once

struct ALMP3_MP3STREAM;
struct PACKFILE;

// Bytes read from the file per block, the first one included.
constexpr int MP3FILE_BLOCK = 32768;

// One open music file: the file, positioned after the last block handed to
// the player, and the player fed from it. Owns both.
struct MP3FILE {
  PACKFILE *packfile;
  ALMP3_MP3STREAM *mp3stream;
};

// Null when the file is missing, empty or not MP3 audio. Prints nothing.
MP3FILE *open_mp3_file(const char *filename);

// Starts the music (buffer length in bytes, volume and pan 0 to 255); the
// player's start result. A null handle does nothing and gives non-zero.
int play_mp3_file(MP3FILE *mp3, int buflen, int vol, int pan);

// Feeds the player when it asks and advances the music: 0 while it plays,
// non-zero once it has ended or cannot play (always so for null).
int poll_mp3_file(MP3FILE *mp3);

// Closes the file, stops the music and frees the record; null does nothing.
void close_mp3_file(MP3FILE *mp3);
