// 16-bit PCM WAV files, the format Allegro's load_sample reads.
#pragma once

#include <string>
#include <vector>

// Mono at the synthesiser's rate; samples clipped to -1..1.
bool writeWav(const std::vector<float>& samples, const std::string& relative);
