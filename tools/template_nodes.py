"""The pieces the content generators build documents from: references, interface nodes, texts, and
the one writer every generated file goes through, which also keeps the list of what each generator
owns."""
import json
import os
import pathlib
import sys

FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1]}
REPO = pathlib.Path(__file__).resolve().parent.parent
MANIFESTS = "tools/manifests"
# The only folders a generator may write into, or delete from.
OWNED_TOP = ("content/", "tests/data/")


def ref(path, component=None):
    out = {"$ref": path}
    if component:
        out["component"] = component
    return out


def node(name, rect, components=(), children=(), active=True):
    out = {"name": name, "rect": rect, "components": list(components), "children": list(children)}
    if not active:
        out["active"] = False
    return out


def text(name, value, size, rect=FULL, align=4):
    return node(name, rect, [{"type": "Text", "text": value, "fontSize": size, "alignment": align,
                              "raycastTarget": False}])


def asset(path):
    return {"$asset": "Resources/" + path}


def dumps(value, indent=0):
    """JSON with every value that fits on one line kept on one line."""
    flat = json.dumps(value, separators=(", ", ": "), ensure_ascii=False)
    if len(flat) + indent <= 120 or not isinstance(value, (dict, list)) or not value:
        return flat
    pad = " " * (indent + 2)
    if isinstance(value, dict):
        items = ["{}{}: {}".format(pad, json.dumps(k, ensure_ascii=False), dumps(v, indent + 2))
                 for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + dumps(v, indent + 2) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


class Outputs:
    """The files one generator writes, as paths from the repository root. They go under the folder
    named on the command line (check-content regenerates into an empty one) or else the repository;
    finish() lists them in tools/manifests/<generator>.txt and deletes what the last run listed but
    this one no longer wrote, so a file a table stops naming cannot linger."""

    def __init__(self, generator):
        self.name = pathlib.Path(generator).stem
        self.root = pathlib.Path(sys.argv[1]) if len(sys.argv) > 1 else REPO
        if (self.root / "Scenes" / "BuildSettings.json").exists():
            raise SystemExit("{}: {} is a content folder; name the folder that holds content/".format(
                self.name, self.root))
        self.written = set()

    def _claim(self, path):
        if not path.startswith(OWNED_TOP) or ".." in pathlib.PurePosixPath(path).parts:
            raise SystemExit("{}: {} is outside the content folders".format(self.name, path))
        self.written.add(path)
        file = self.root / path
        file.parent.mkdir(parents=True, exist_ok=True)
        return file

    def write(self, path, doc):
        self._claim(path).write_text(dumps(doc) + "\n", encoding="utf-8")

    def resource(self, path, doc):
        """A document Resources::Load finds by `path`."""
        self.write("content/Resources/" + path + ".json", doc)

    def link(self, path, target):
        """A symbolic link at `path` to `target`, both from the repository root."""
        file = self._claim(path)
        if file.is_symlink() or file.exists():
            file.unlink()
        file.symlink_to(os.path.relpath(self.root / target, file.parent))

    def finish(self):
        manifest = self.root / MANIFESTS / (self.name + ".txt")
        old = set(manifest.read_text().split()) if manifest.exists() else set()
        # A file that has moved to another generator stays, whichever of the two runs first.
        others = set()
        for other in manifest.parent.glob("*.txt") if manifest.parent.is_dir() else ():
            if other != manifest:
                others.update(other.read_text().split())
        for path in sorted(old - self.written - others):
            if not path.startswith(OWNED_TOP) or ".." in pathlib.PurePosixPath(path).parts:
                raise SystemExit("{}: {} lists {}, outside the content folders".format(self.name, manifest, path))
            file = self.root / path
            if file.is_symlink() or file.exists():
                file.unlink()
            folder = file.parent
            while folder != self.root and folder.is_dir() and not any(folder.iterdir()):
                folder.rmdir()
                folder = folder.parent
        manifest.parent.mkdir(parents=True, exist_ok=True)
        manifest.write_text("".join(p + "\n" for p in sorted(self.written)))
