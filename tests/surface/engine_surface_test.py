"""The engine surface list: over a fixture tree holding each construct the
engine's headers use, the tool lists exactly the public functions, and
--check reports a function that the committed list lacks."""

import pathlib
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = pathlib.Path(__file__).resolve().parent
TOOL = HERE.parent.parent / "tools" / "engine_surface.py"
FIXTURE = HERE / "fixture"

# Left out of the fixture's list: constructors, destructor, operators, the
# deleted setTitle, the private and protected members (Rgba::clamp,
# drawFrame, Cache::drop, ScrollPanel::hidden), the data members of function
# type (onRowTapped, legacyHook), the declarations in comments and the
# anonymous namespace.
EXPECTED = [
    "engine::Panel::Row::scaled(float) const",
    "engine::Panel::child(int) const",
    "engine::Panel::childAs<T>(int) const",
    "engine::Panel::create(const std::string&, const Rgba&, int)",
    "engine::Panel::each(const std::function<void(int)>&, std::pair<int, int>) const",
    "engine::Panel::hitTest(float, float) const",
    "engine::Panel::layout()",
    "engine::Panel::setOnEdge(Callback)",
    "engine::Panel::setTitle(const std::string&)",
    "engine::Rgba::isOpaque() const",
    "engine::ScrollPanel::create(float, float)",
    "engine::ScrollPanel::layout()",
    "engine::ScrollPanel::scrollTo(float, float, float, std::function<void()>)",
    "engine::clampIndex(int, int)",
    "engine::firstOf<T, Rest...>(T, Rest&&...)",
    "engine::logf(const char*, ...)",
    "engine::split(const std::string&, char)",
    "engine::text::isBlank(const std::string&)",
]


def run(*args):
    done = subprocess.run([sys.executable, str(TOOL), *map(str, args)], capture_output=True, text=True)
    return done.returncode, done.stdout.splitlines()


class EngineSurfaceTest(unittest.TestCase):
    def test_the_fixture_lists_its_public_functions_sorted(self):
        self.assertEqual(run("--root", FIXTURE), (0, EXPECTED))
        self.assertEqual(run("--root", FIXTURE, "--count"), (0, [str(len(EXPECTED))]))

    def test_check_passes_on_the_same_list_and_shows_a_new_function(self):
        with tempfile.TemporaryDirectory() as tmp:
            tree = pathlib.Path(tmp) / "tree"
            shutil.copytree(FIXTURE, tree)
            committed = pathlib.Path(tmp) / "surface.txt"
            committed.write_text("\n".join(EXPECTED) + "\n", encoding="utf-8")
            self.assertEqual(run("--root", tree, "--check", committed), (0, []))

            with (tree / "engine" / "util" / "Text.h").open("a", encoding="utf-8") as header:
                header.write("namespace engine {\nint extra(float seconds = 1);\n}\n")
            status, lines = run("--root", tree, "--check", committed)
            self.assertEqual(status, 1)
            added = [line for line in lines if line.startswith("+") and not line.startswith("+++")]
            self.assertEqual(added, ["+engine::extra(float)"])
            self.assertIn("python3 tools/engine_surface.py > tools/engine_surface.txt", lines[-1])


if __name__ == "__main__":
    unittest.main()
