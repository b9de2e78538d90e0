"""The pieces the content generators build documents from: references, interface nodes, texts, and
writing a document the way every generated file is written."""
import json

FULL = {"anchorMin": [0, 0], "anchorMax": [1, 1]}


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


def write(path, doc):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(json.dumps(doc, indent=1) + "\n")
