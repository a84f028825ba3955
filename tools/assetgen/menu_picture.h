// The main menu's picture: the boat in the deep at night. The labels stand
// from the centre column rightwards, so that side stays dark and quiet.
#pragma once

bool paintMenuBackground();
