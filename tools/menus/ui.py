"""Building blocks of the menu screens: rects, images, texts and the game's buttons, in the
palette and sizes of the look brief (logical 1080x1920 portrait, y grows downwards)."""

PRIMARY_FACE = "#FFB020"
PRIMARY_EDGE = "#C77800"
SECONDARY_FACE = [1, 1, 1, 0.92]
SECONDARY_EDGE = "#BFC6D1"
REWARD_FACE = "#7C4DFF"
REWARD_EDGE = "#5A33C9"
COIN_GOLD = "#FFD23F"
DARK_TEXT = "#1E2430"
WHITE = "#FFFFFF"
SKY_DEEP = "#2B4C9A"
GREEN = "#3FA34D"
GREEN_DARK = "#358A41"
LOCKED_GREY = [0.5, 0.5, 0.5, 1]
SHADE = [0.05, 0.08, 0.16, 0.55]

SCREEN_W, SCREEN_H = 1080, 1920
SIDE, TOP, BOTTOM = 48, 96, 96
# The ad banners sit on the bottom edge (content/Ads/AdController.json): a 50-unit banner and a
# 250-unit medium rectangle at three logical pixels per unit. Screens that carry one keep their
# controls above it.
BANNER_HEIGHT, NATIVE_HEIGHT = 150, 750


def rect(anchor=(0.5, 0.5), pos=(0, 0), size=(100, 100), pivot=None, anchor_max=None):
    """A rect hung from one anchor point (or stretched between two), placed by its pivot."""
    out = {"anchorMin": list(anchor), "anchorMax": list(anchor_max or anchor)}
    piv = pivot if pivot is not None else anchor
    if list(piv) != [0.5, 0.5]:
        out["pivot"] = list(piv)
    if list(pos) != [0, 0]:
        out["position"] = list(pos)
    out["size"] = list(size)
    return out


FILL = {"anchorMin": [0, 0], "anchorMax": [1, 1], "size": [0, 0]}


def node(name, rect_=None, components=None, children=None, active=True):
    out = {"name": name}
    if not active:
        out["active"] = False
    if rect_ is not None:
        out["rect"] = rect_
    if components:
        out["components"] = components
    if children:
        out["children"] = children
    return out


def image(color, sprite=None, raycast=False, **extra):
    out = {"type": "Image", "color": color}
    if sprite:
        out["sprite"] = sprite
    if not raycast:
        out["raycastTarget"] = False
    out.update(extra)
    return out


def text(value, size=48, bold=False, color=WHITE, align=None, outline=False):
    out = {"type": "Text", "text": value, "fontSize": size, "color": color}
    if bold:
        out["bold"] = True
    if align:
        out["alignment"] = align
    if outline:
        out["outline"] = True
    return out


def call(target, component, method, arg=None):
    out = {"target": {"ref": target}, "component": component, "method": method}
    if arg is not None:
        out["arg"] = arg
    return out


def label(value, size=64, color=DARK_TEXT, name="Label", offset=-6):
    return node(name, {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, offset], "size": [-24, -12]},
                [text(value, size, bold=True, color=color)])


def icon(sprite, size, color=DARK_TEXT, pos=(0, -6), name="Icon"):
    return node(name, rect((0.5, 0.5), pos, (size, size)), [image(color, sprite, preserveAspect=True)])


STYLES = {
    "primary": (PRIMARY_FACE, PRIMARY_EDGE, DARK_TEXT),
    "secondary": (SECONDARY_FACE, SECONDARY_EDGE, DARK_TEXT),
    "reward": (REWARD_FACE, REWARD_EDGE, WHITE),
}


def button(name, rect_, on_click, caption=None, style="primary", children=(), text_size=64, interactable=True):
    """A raised button: a darker edge below its face, the caption on the face."""
    face, edge, ink = STYLES[style]
    inner = [node("Face", {"anchorMin": [0, 0], "anchorMax": [1, 1], "position": [0, -6], "size": [0, -12]},
                  [image(face, "rounded")])]
    if caption is not None:
        inner.append(label(caption, text_size, ink))
    inner.extend(children)
    btn = {"type": "Button", "onClick": on_click}
    if not interactable:
        btn["interactable"] = False
    return node(name, rect_, [image(edge, "rounded", raycast=True), btn], inner)


def banner(kind):
    """The marker that asks for the screen's banner when it opens: Standard, Native or Adaptive."""
    return {"type": "BannerHandler", "fields": {"type": kind}}


def canvas(name, order, children, extra_components=()):
    comps = [{"type": "Canvas", "sortingOrder": order}] if order else [{"type": "Canvas"}]
    comps.extend(extra_components)
    return node(name, None, comps, children)


def shade(color=SHADE, blocks=True):
    """A full-screen dimmer; a dialog's one also catches presses meant for what lies under it."""
    return node("Shade", FILL, [image(color, raycast=blocks)])


def card(name, rect_, children, color=WHITE):
    return node(name, rect_, [image(color, "rounded")], children)
