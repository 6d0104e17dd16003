"""The include-direction check: the tree holds to it, and it reports every
include of a small fixture tree that crosses the layers the wrong way."""

import pathlib
import subprocess
import sys
import unittest

HERE = pathlib.Path(__file__).resolve().parent
ROOT = HERE.parent.parent
CHECK = ROOT / "tools" / "check_layers.py"


def run(tree):
    done = subprocess.run([sys.executable, str(CHECK), str(tree)], capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


class CheckLayersTest(unittest.TestCase):
    def test_the_tree_includes_down_the_layers_only(self):
        status, lines = run(ROOT)
        self.assertEqual(lines, [])
        self.assertEqual(status, 0)

    def test_every_wrong_way_include_of_the_fixture_is_reported(self):
        status, lines = run(HERE / "fixture")
        self.assertEqual(status, 1)
        self.assertEqual(
            lines,
            [
                "engine/Node.cpp:3: engine/ includes game/app/SceneTags.h",
                "engine/Node.cpp:4: engine/ includes platform/sdl/SdlRenderer.h",
                "engine/Node.cpp:5: engine/ includes runner/Script.h",
                "engine/Node.cpp:7: engine/ includes <SDL2/SDL.h>",
                "game/Room.h:4: game/ includes platform/headless/HeadlessPlatform.h",
                "game/Room.h:5: game/ includes runner/StateProbe.h",
                "game/Room.h:7: game/ includes <jni.h>",
                "game/data/Records.cpp:3: game/data/ includes game/app/GameApplication.h",
                "hosts/Entry.cpp:4: hosts/ includes game/explore/GameMainScene.h",
                "hosts/Entry.cpp:7: hosts/ includes runner/Script.h",
                "platform/Backend.cpp:3: platform/ includes game/app/HostBridge.h",
                "platform/Backend.cpp:4: platform/ includes hosts/DesktopHostBridge.h",
                "runner/Main.cpp:5: runner/ includes tests/common/GameTestFixture.h",
            ],
        )


if __name__ == "__main__":
    unittest.main()
