#pragma once
// The native entry the host calls first: logs one line under the tag "main"
// and creates the single GameApplication (nothing else). Later calls return
// the same object.

class GameApplication;

GameApplication& hostStart();
