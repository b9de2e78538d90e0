#!/usr/bin/env python3
"""What the one writer promises about the files a generator owns: its manifest lists exactly what
the last run wrote, what a run no longer writes is gone, and nothing outside the content folders
is ever written or deleted. scripts/check-content runs these first.

    python3 tools/test_template_nodes.py
"""
import json
import pathlib
import sys
import tempfile
import unittest
from unittest import mock

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent))
import template_nodes  # noqa: E402


class OutputsTest(unittest.TestCase):
    def setUp(self):
        self._tmp = tempfile.TemporaryDirectory()
        self.root = pathlib.Path(self._tmp.name)
        self.manifests = self.root / template_nodes.MANIFESTS

    def tearDown(self):
        self._tmp.cleanup()

    def run_generator(self, name, writes):
        with mock.patch.object(sys, "argv", [name, str(self.root)]):
            out = template_nodes.Outputs(name)
        for path in writes:
            out.write(path, {"type": "text", "text": path})
        out.finish()

    def test_a_rerun_deletes_what_it_no_longer_writes_and_lists_the_rest(self):
        self.run_generator("gen_a.py", ["content/Resources/Old/Gone.json", "content/Resources/Kept.json",
                                        "tests/data/x/Fixture.json"])
        self.assertEqual((self.manifests / "gen_a.txt").read_text(),
                         "content/Resources/Kept.json\ncontent/Resources/Old/Gone.json\ntests/data/x/Fixture.json\n")
        (self.root / "content/Resources/Hand.json").write_text("{}")
        self.run_generator("gen_a.py", ["content/Resources/Kept.json"])
        self.assertFalse((self.root / "content/Resources/Old").exists())
        self.assertFalse((self.root / "tests/data").exists())
        self.assertTrue((self.root / "content/Resources/Hand.json").exists())
        self.assertEqual((self.manifests / "gen_a.txt").read_text(), "content/Resources/Kept.json\n")

    def test_a_file_moved_to_another_generator_survives_either_order(self):
        moved = "content/Resources/Moved.json"
        for first, second in (("gen_a.py", "gen_b.py"), ("gen_b.py", "gen_a.py")):
            with self.subTest(first=first):
                self.run_generator("gen_a.py", [moved])
                self.run_generator("gen_b.py", [])
                # gen_a stops writing the file and gen_b starts.
                runs = {"gen_a.py": [], "gen_b.py": [moved]}
                self.run_generator(first, runs[first])
                self.run_generator(second, runs[second])
                self.assertTrue((self.root / moved).exists())

    def test_paths_outside_the_content_folders_are_refused(self):
        for path in ("tools/x.json", "content/../tools/x.json", "tests/other/x.json"):
            with self.subTest(path=path), self.assertRaises(SystemExit):
                self.run_generator("gen_a.py", [path])
        self.manifests.mkdir(parents=True, exist_ok=True)
        (self.root / "keep.txt").write_text("mine")
        (self.manifests / "gen_a.txt").write_text("content/../keep.txt\n")
        with self.assertRaises(SystemExit):
            self.run_generator("gen_a.py", [])
        self.assertTrue((self.root / "keep.txt").exists())

    def test_documents_read_back_the_same_with_their_own_characters(self):
        doc = {"type": "prefab", "name": "Café", "root": template_nodes.node(
            "Root", template_nodes.FULL, [{"type": "Text", "text": "x" * 130}],
            [template_nodes.text("Label", "Hello", 32)])}
        with mock.patch.object(sys, "argv", ["gen_a.py", str(self.root)]):
            out = template_nodes.Outputs("gen_a.py")
        out.write("content/Doc.json", doc)
        written = (self.root / "content/Doc.json").read_text(encoding="utf-8")
        self.assertEqual(json.loads(written), doc)
        self.assertIn('"name": "Café"', written)
        self.assertIn('"rect": {"anchorMin": [0, 0], "anchorMax": [1, 1]}', written)


if __name__ == "__main__":
    unittest.main()
