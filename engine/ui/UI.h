#pragma once
// The widgets: buttons, scroll and list views, the web view and the video
// player, and the nine-slice sprite they draw with.

#include "engine/nodes/NineSliceSprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/VideoDecoder.h"
#include "engine/ui/VideoPlayer.h"
#include "engine/ui/WebView.h"
#include "engine/ui/Widget.h"
