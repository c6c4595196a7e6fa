// The pictures of the screens a screen can lead to, so that they are decoded while it runs
// and the frame that builds the next screen only uploads them.
#pragma once

#include <string>
#include <vector>

class BaseScene;

// Pictures and picture folders (a folder of Images/ stands for all its pictures) of the
// screens that usually follow `screen`; empty for a screen not in the table.
std::vector<std::string> picturesOfNextScreens(const BaseScene& screen);
// The same for the launch: the splash and the main menu built behind it.
std::vector<std::string> picturesOfFirstScreens();
