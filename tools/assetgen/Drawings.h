#pragma once

#include "IconSet.h"
#include "Painter.h"
#include "SceneBook.h"

#include <string>
#include <vector>

namespace halvard::assets {

// The drawings a scene description may place: each is a shape of ours (a board, a counter, a
// window, a screen...) in its colours, carrying an icon of the icon set where it has one.
bool isDrawing(const std::string& name);
// The icons the drawings use, for the check that the set has them all.
std::vector<std::string> drawingIcons();
// Draws the object on the scene's picture; on a photograph (padded) it stands on a soft pad that
// sets the place apart from its ground.
void drawObject(Painter& painter, const IconSet& icons, const Scene& scene, const SceneObject& object,
                bool padded);

} // namespace halvard::assets
