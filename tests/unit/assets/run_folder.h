// Reading the generated files of the run folder in the asset tests.
#pragma once

#include <allegro.h>

#include <memory>
#include <string>
#include <vector>

using Picture = std::unique_ptr<BITMAP, decltype(&destroy_bitmap)>;

std::string inRunFolder(const std::string& relative);
// Loaded at the test's colour depth (16) by the programs' own loader.
Picture loadPicture(const std::string& relative);
std::vector<unsigned char> fileBytes(const std::string& path);
// Seconds of audio in an MP3 file, decoded whole; -1 when it cannot be.
double mp3Seconds(const std::string& path, long* rate, int* channels);
