// Where the generator writes and how it reports: every path is relative to
// the output folder; one progress line per file, errors name the file.
#pragma once

#include <string>
#include <vector>

void setOutputRoot(const std::string& folder);
std::string outputPath(const std::string& relative);

// Creates the folders above a relative path; false when one cannot be made.
bool makeFolderFor(const std::string& relative);
bool writeBytes(const std::string& relative, const std::vector<unsigned char>& bytes);

// "wrote <path>" on standard output.
void announce(const std::string& relative);
// "assetgen: <path>: <why>" on standard error; returns false for the caller.
bool fail(const std::string& name, const std::string& why);
