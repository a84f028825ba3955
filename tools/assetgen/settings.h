// cfg/credits.cfg: the credits screen's colours, last line and text size.
#pragma once

bool writeCreditsSettings();
