#include "settings.h"

#include <string>
#include <vector>

#include "output.h"

bool writeCreditsSettings() {
  // Night-sea blue behind pale brass letters; the last of the 25 lines; 20 px.
  const std::string text = "6\n12\n28\n226\n206\n156\n24\n20\n";
  return writeBytes("cfg/credits.cfg", std::vector<unsigned char>(text.begin(), text.end()));
}
