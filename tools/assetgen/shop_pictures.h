// The shop's pictures: the night dock behind its panel, the two item icons
// in their three states, and the two mouse pointers (shop and menu).
#pragma once

bool paintShop();
bool paintPointers();
