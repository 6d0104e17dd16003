#pragma once

#include "IconSet.h"
#include "Manifest.h"
#include "Painter.h"

#include <string>

namespace halvard::assets {

// The screen parts (manifest kind panel): buttons, keys, cards the game writes on, HUD icons, the
// glass-floor boards and their shadows, the map and its points, the bar's frame and the title. Each
// look is drawn by one function of PanelDrawings.cpp; a text is drawn large enough to read on a phone.
bool isPanelLook(const std::string& look);
void drawPanel(Painter& painter, const IconSet& icons, const ManifestEntry& entry);

} // namespace halvard::assets
