// The language chooser's six flags, 75x50.
#pragma once

bool paintFlags();
