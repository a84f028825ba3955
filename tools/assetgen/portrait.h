// The commander's portrait for the briefings: a stern cartoon naval officer,
// head and shoulders, masked.
#pragma once

bool paintPortrait();
