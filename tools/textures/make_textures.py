#!/usr/bin/python3
"""Re-creates every texture and colour-lookup image of the style filters.

Usage (Debian 12, with python3-numpy and python3-pil from tools/setup.sh):
    /usr/bin/python3 tools/textures/make_textures.py resources/textures [NAME ...]
(with names, only those files are re-made)

Everything is procedural with fixed seeds, and the encoders are run with
fixed settings, so the same Debian packages re-create the committed files
byte for byte.

What the pictures are for (each texture reaches a photo through one blend):
  multiply  - white leaves the photo alone, so these are white in the middle
              and darken or tint towards the edges (vignettes, borders, paper);
  screen    - black leaves the photo alone, so these are black with light
              (leaks, bokeh, lightning, hearts, fire);
  overlay / hard light - mid-grey leaves the photo alone (grain, toning);
  colour    - the photo keeps its brightness and takes this picture's colour;
  alpha     - a frame drawn over a shrunken photo; the window is transparent.
Textures come in two sizes: 1200 x 1600 under their name and 600 x 800 under
"thumb_" + name. The engine applies every catalogue filter with the "thumb_"
images, full-size photos included, so those are kept large enough to stretch
over a photo without going soft. Lookup tables are 512 x 512 (8 x 8 tiles of
64 x 64; blue picks the tile, red runs across and green down inside it) and
exist once, as do the two images of Filter06.
"""
import math
import os
import sys

import numpy as np
from PIL import Image, ImageDraw

FULL = (1200, 1600)
THUMB = (600, 800)
JPEG_QUALITY = 88

# Where the shrunken photo sits in the two framed effects (normalised x0, y0,
# x1, y1): a 0.62 scale, moved up by 0.155 of the frame for the bling frame.
BLING_WINDOW = (0.19, 0.1125, 0.81, 0.7325)
GOTHIC_WINDOW = (0.19, 0.19, 0.81, 0.81)


# ---------------------------------------------------------------- helpers

def coords(w, h):
    """Normalised pixel-centre coordinates, x across and y down."""
    x = (np.arange(w) + 0.5) / w
    y = (np.arange(h) + 0.5) / h
    return np.meshgrid(x, y)


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def mix(a, b, t):
    return a + (b - a) * t


def _box(a, radius, axis):
    if radius < 1:
        return a
    pad = [(0, 0)] * a.ndim
    pad[axis] = (radius + 1, radius)
    p = np.pad(a, pad, mode="edge")
    c = np.cumsum(p, axis=axis)
    n = a.shape[axis]
    hi = np.take(c, np.arange(2 * radius + 1, 2 * radius + 1 + n), axis=axis)
    lo = np.take(c, np.arange(0, n), axis=axis)
    return (hi - lo) / (2 * radius + 1)


def blur(a, sigma):
    """Gaussian-like blur (three box passes) of an HxW or HxWxC array; sigma in pixels."""
    if sigma < 0.5:
        return a
    radius = max(1, int(round((math.sqrt(4.0 * sigma * sigma + 1.0) - 1.0) / 2.0)))
    out = a.astype(np.float64)
    for _ in range(3):
        out = _box(out, radius, 0)
        out = _box(out, radius, 1)
    return out


def value_noise(w, h, rng, cells_x, cells_y):
    grid = rng.random((cells_y + 1, cells_x + 1)).astype(np.float32)
    img = Image.fromarray(grid, "F").resize((w, h), Image.BICUBIC)
    return np.asarray(img, dtype=np.float64)


def fbm(w, h, rng, cells_x, cells_y, octaves=4, gain=0.5):
    total = np.zeros((h, w))
    amp, norm = 1.0, 0.0
    for i in range(octaves):
        total += amp * value_noise(w, h, rng, cells_x * 2 ** i, cells_y * 2 ** i)
        norm += amp
        amp *= gain
    return total / norm


def grain(w, h, rng, std, sigma):
    n = blur(rng.standard_normal((h, w)), sigma)
    return n / n.std() * std


def radial(x, y, cx=0.5, cy=0.5):
    """0 at (cx, cy), 1 at the corners of the frame."""
    return np.sqrt(((x - cx) / 0.5) ** 2 + ((y - cy) / 0.5) ** 2) / math.sqrt(2.0)


def rgb(*c):
    return np.array(c, dtype=np.float64)


def lerp_colour(t, stops):
    """Colour ramp: stops = [(position, (r, g, b)), ...] sorted by position."""
    pos = np.array([s[0] for s in stops])
    out = np.empty(t.shape + (3,))
    for ch in range(3):
        out[..., ch] = np.interp(t, pos, [s[1][ch] for s in stops])
    return out


def rounded_rect_sd(x, y, box, radius, aspect):
    """Signed distance (in units of frame height) to a rounded rectangle; <0 inside."""
    x0, y0, x1, y1 = box
    px = (x - (x0 + x1) / 2.0) * aspect
    py = y - (y0 + y1) / 2.0
    hx = (x1 - x0) / 2.0 * aspect - radius
    hy = (y1 - y0) / 2.0 - radius
    qx = np.abs(px) - hx
    qy = np.abs(py) - hy
    outside = np.sqrt(np.maximum(qx, 0) ** 2 + np.maximum(qy, 0) ** 2)
    inside = np.minimum(np.maximum(qx, qy), 0)
    return outside + inside - radius


def draw_polyline_layer(w, h, lines):
    """Rasterises [(points, width_px, value)] into a float layer."""
    img = Image.new("F", (w, h), 0.0)
    d = ImageDraw.Draw(img)
    for pts, width, value in lines:
        px = [(p[0] * w, p[1] * h) for p in pts]
        d.line(px, fill=float(value), width=max(1, int(round(width))))
        if width >= 3:
            r = width / 2.0
            for (a, b) in px:
                d.ellipse([a - r, b - r, a + r, b + r], fill=float(value))
    return np.asarray(img, dtype=np.float64)


def to8(a):
    return np.clip(np.round(np.asarray(a) * 255.0), 0, 255).astype(np.uint8)


def save_jpeg(path, colour):
    Image.fromarray(to8(colour), "RGB").save(path, "JPEG", quality=JPEG_QUALITY, optimize=True)


def save_png(path, pixels):
    mode = "RGBA" if pixels.shape[-1] == 4 else "RGB"
    Image.fromarray(to8(pixels), mode).save(path, "PNG", optimize=False, compress_level=9)


# ------------------------------------------------------------- grain

def noise(w, h):
    rng = np.random.default_rng(1001)
    g = 0.5 + grain(w, h, rng, 0.042, 0.7)
    return np.repeat(g[..., None], 3, axis=2)


def noise_strong(w, h):
    rng = np.random.default_rng(1002)
    g = 0.5 + grain(w, h, rng, 0.07, 0.8) + grain(w, h, rng, 0.03, 2.2 * w / FULL[0] + 0.6)
    return np.repeat(g[..., None], 3, axis=2)


# ------------------------------------------------- multiply: vignettes and borders

def vignette(w, h, edge, inner=0.35, outer=1.05, cy=0.48, power=1.0):
    x, y = coords(w, h)
    t = smoothstep(inner, outer, radial(x, y, 0.5, cy)) ** power
    return mix(rgb(1, 1, 1), rgb(*edge), t[..., None])


def filter_01_fade(w, h):
    # soft greenish fade into the corners for the green-monitor look
    return vignette(w, h, (0.55, 0.66, 0.58), 0.4, 1.1)


def filter_05_vignette(w, h):
    # storm-cloud corners: cold, blue-grey and dark
    x, y = coords(w, h)
    rng = np.random.default_rng(505)
    clouds = fbm(w, h, rng, 3, 4, 5)
    t = smoothstep(0.3, 1.0, radial(x, y, 0.5, 0.5) + 0.25 * (clouds - 0.5))
    t = np.maximum(t, 0.45 * smoothstep(0.25, 0.0, y) * (0.6 + 0.8 * clouds))
    return mix(rgb(1, 1, 1), rgb(0.32, 0.38, 0.55), np.clip(t, 0, 1)[..., None])


def filter_06_vignette(w, h):
    return vignette(w, h, (0.5, 0.45, 0.42), 0.45, 1.1)


def filter_07_texture(w, h):
    # rose: blush pink vignette with a faint soft-focus mottle
    x, y = coords(w, h)
    rng = np.random.default_rng(707)
    m = fbm(w, h, rng, 4, 5, 4)
    t = smoothstep(0.2, 1.1, radial(x, y, 0.5, 0.47)) + 0.08 * (m - 0.5)
    return mix(rgb(1.0, 0.97, 0.96), rgb(0.86, 0.58, 0.68), np.clip(t, 0, 1)[..., None])


def filter_12_border(w, h):
    # dark rounded frame with a soft inner shadow, over transparency
    x, y = coords(w, h)
    sd = rounded_rect_sd(x, y, (0.04, 0.03, 0.96, 0.97), 0.045, w / h)
    alpha = np.clip(smoothstep(-0.03, 0.0, sd) * 0.55 + smoothstep(-0.0015, 0.0015, sd) * 0.45, 0, 1)
    colour = np.zeros((h, w, 3)) + rgb(0.1, 0.08, 0.07)
    return np.concatenate([colour, alpha[..., None]], axis=2)


def filter_16_border(w, h):
    # burnt paper edge: white page, scorched brown band, black char
    x, y = coords(w, h)
    aspect = w / h
    rng = np.random.default_rng(1616)
    wobble = fbm(w, h, rng, 8, 10, 5)
    sd = rounded_rect_sd(x, y, (0.06, 0.045, 0.94, 0.955), 0.03, aspect) + 0.05 * (wobble - 0.5)
    char = smoothstep(-0.004, 0.004, sd)
    scorch = smoothstep(-0.06, 0.0, sd)
    paper = mix(rgb(1, 1, 1), rgb(0.93, 0.86, 0.74), smoothstep(0.3, 1.1, radial(x, y))[..., None])
    out = mix(paper, rgb(0.55, 0.32, 0.14), (scorch ** 2)[..., None])
    return mix(out, rgb(0.06, 0.04, 0.03), char[..., None])


def filter_17_texture(w, h):
    # pale grunge paper; the contrast step after it makes the stains tell
    x, y = coords(w, h)
    rng = np.random.default_rng(1717)
    stains = fbm(w, h, rng, 5, 6, 5)
    fibre = grain(w, h, rng, 0.006, 1.2)
    tone = 0.975 - 0.04 * smoothstep(0.55, 0.8, stains) - 0.06 * smoothstep(0.45, 1.1, radial(x, y)) + fibre
    return np.clip(tone[..., None] * rgb(1.0, 0.995, 0.98), 0, 1)


def filter_18_border(w, h):
    # 35 mm frame: black film edges with sprocket holes and rounded picture corners
    x, y = coords(w, h)
    aspect = w / h
    sd = rounded_rect_sd(x, y, (0.085, 0.035, 0.915, 0.965), 0.025, aspect)
    inside = 1.0 - smoothstep(-0.002, 0.002, sd)
    shade = 1.0 - 0.18 * smoothstep(-0.05, 0.0, sd)
    frame = np.full((h, w), 0.03)
    # sprocket holes: rounded rectangles down both edges, dim so the frame stays dark
    hole_h, gap = 0.022, 0.045
    centres = np.arange(gap / 2.0, 1.0, gap)
    for cx in (0.042, 0.958):
        for cy in centres:
            hsd = rounded_rect_sd(x, y, (cx - 0.018, cy - hole_h / 2, cx + 0.018, cy + hole_h / 2), 0.004, aspect)
            frame = np.maximum(frame, 0.22 * (1.0 - smoothstep(-0.0015, 0.0015, hsd)))
    out = (inside * shade + (1.0 - inside) * frame)[..., None] * rgb(1, 1, 1)
    return out


def filter_20_border(w, h):
    # oval golden vignette with a thin dark keyline, like a cameo print
    x, y = coords(w, h)
    ex = (x - 0.5) / 0.47
    ey = (y - 0.48) / 0.47
    r = np.sqrt(ex ** 2 + ey ** 2)
    t = smoothstep(0.6, 1.05, r)
    out = mix(rgb(1, 1, 1), rgb(0.58, 0.46, 0.34), t[..., None])
    line = np.exp(-((r - 1.06) / 0.006) ** 2)
    return out * (1.0 - 0.55 * line)[..., None]


def filter_22_border(w, h):
    # rough black grunge edge for the noir look
    x, y = coords(w, h)
    aspect = w / h
    rng = np.random.default_rng(2222)
    rough = fbm(w, h, rng, 10, 13, 6, 0.6)
    sd = rounded_rect_sd(x, y, (0.045, 0.035, 0.955, 0.965), 0.01, aspect) + 0.06 * (rough - 0.5)
    edge = smoothstep(-0.008, 0.004, sd)
    vig = 1.0 - 0.35 * smoothstep(0.4, 1.1, radial(x, y))
    tone = vig * (1.0 - edge) + 0.02 * edge
    return tone[..., None] * rgb(1, 1, 1)


def filter_23_border(w, h):
    # thin rounded black keyline frame plus a gentle vignette
    x, y = coords(w, h)
    aspect = w / h
    sd = rounded_rect_sd(x, y, (0.035, 0.026, 0.965, 0.974), 0.03, aspect)
    frame = smoothstep(-0.0015, 0.0015, sd)
    vig = 1.0 - 0.3 * smoothstep(0.45, 1.1, radial(x, y))
    tone = vig * (1.0 - frame) + 0.05 * frame
    return tone[..., None] * rgb(1, 1, 1)


def filter_25_texture(w, h):
    # golden hour grade: peach from the top, cool lilac at the foot
    x, y = coords(w, h)
    top = rgb(1.0, 0.88, 0.74)
    mid = rgb(1.0, 0.97, 0.93)
    foot = rgb(0.84, 0.84, 0.98)
    t = y + 0.12 * (x - 0.5)
    out = lerp_colour(np.clip(t, 0, 1), [(0.0, top), (0.5, mid), (1.0, foot)])
    return out * (1.0 - 0.15 * smoothstep(0.5, 1.1, radial(x, y)))[..., None]


def filter_28_texture(w, h):
    # old cream paper: fibres, foxing spots and darker worn edges
    x, y = coords(w, h)
    rng = np.random.default_rng(2828)
    blotch = fbm(w, h, rng, 6, 8, 5)
    fibre = grain(w, h, rng, 0.015, 1.0)
    base = mix(rgb(1.0, 0.96, 0.88), rgb(0.82, 0.7, 0.55), smoothstep(0.35, 1.1, radial(x, y))[..., None])
    stain = smoothstep(0.6, 0.78, blotch)[..., None]
    out = mix(base, base * rgb(0.9, 0.8, 0.68), 0.6 * stain)
    # a few foxing dots
    spots = np.zeros((h, w))
    for _ in range(26):
        cx, cy, r = rng.random(), rng.random(), 0.002 + 0.006 * rng.random()
        spots = np.maximum(spots, np.exp(-(((x - cx) * w / h) ** 2 + (y - cy) ** 2) / (r * r)))
    out = mix(out, out * rgb(0.78, 0.62, 0.45), 0.7 * spots[..., None])
    return np.clip(out + fibre[..., None], 0, 1)


def filter_29_border(w, h):
    # rainy-day blue vignette
    return vignette(w, h, (0.42, 0.5, 0.66), 0.35, 1.1)


def filter_29_tear(w, h):
    # two tears rolling down from the eyes; multiply, so white is untouched
    x, y = coords(w, h)
    aspect = w / h
    out = np.ones((h, w, 3))
    tears = [
        # eye x, start y, drop y, drift
        (0.31, 0.45, 0.62, -0.012),
        (0.69, 0.45, 0.575, 0.01),
    ]
    for ex, y0, yd, drift in tears:
        # wet trail from the lower lid to the drop
        t = np.clip((y - y0) / (yd - y0), 0, 1)
        cx = ex + drift * t * t
        dist = np.abs((x - cx) * aspect)
        along = (y >= y0) & (y <= yd)
        width = 0.007 + 0.006 * t
        trail = np.where(along, 1.0 - smoothstep(width * 0.5, width, dist), 0.0)
        out = mix(out, rgb(0.8, 0.88, 1.0), 0.55 * trail[..., None])
        # the drop: a circle with a tapered top
        r = 0.028
        dx = (x - (ex + drift)) * aspect
        dy = y - yd
        body = np.sqrt(dx * dx + dy * dy) - r
        taper = np.where((dy < 0) & (dy > -2.2 * r), np.abs(dx) - r * (1.0 + dy / (2.2 * r)), 1.0)
        sd = np.minimum(body, taper)
        inside = 1.0 - smoothstep(-0.0012, 0.0012, sd)
        rim = np.exp(-(sd / 0.0025) ** 2) * inside
        shade = mix(rgb(0.72, 0.84, 1.0), rgb(0.5, 0.64, 0.9), np.clip(-dx / r * 0.5 + 0.5, 0, 1)[..., None])
        drop = mix(shade, rgb(0.38, 0.5, 0.78), rim[..., None])
        glint = np.exp(-(((dx + 0.35 * r) ** 2 + (dy + 0.25 * r) ** 2) / (0.22 * r) ** 2))
        drop = mix(drop, rgb(1, 1, 1), glint[..., None])
        out = mix(out, drop, inside[..., None])
    return out


def filter_30_vignette(w, h):
    return vignette(w, h, (0.6, 0.6, 0.6), 0.35, 1.05)


# ------------------------------------------------------ screen: light on black

def light_leak(x, y, cx, cy, rx, ry, colour, strength):
    d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2
    return np.exp(-d)[..., None] * rgb(*colour) * strength


def filter_05_ligthning(w, h):
    x, y = coords(w, h)
    rng = np.random.default_rng(5050)

    def bolt(a, b, depth, rough):
        pts = [a, b]
        for _ in range(depth):
            nxt = [pts[0]]
            for p, q in zip(pts[:-1], pts[1:]):
                mx, my = (p[0] + q[0]) / 2, (p[1] + q[1]) / 2
                length = math.hypot(q[0] - p[0], q[1] - p[1])
                nx, ny = -(q[1] - p[1]) / (length + 1e-9), (q[0] - p[0]) / (length + 1e-9)
                off = (rng.random() - 0.5) * rough * length
                nxt += [(mx + nx * off, my + ny * off), q]
            pts = nxt
        return pts

    lines = []
    starts = [((0.16, -0.02), (0.03, 0.58)), ((0.86, -0.02), (0.975, 0.66)), ((0.5, -0.02), (0.4, 0.1))]
    for a, b in starts:
        main = bolt(a, b, 7, 0.55)
        lines.append((main, 0.004 * h, 1.0))
        for _ in range(4):
            i = int(rng.integers(len(main) // 6, len(main) * 3 // 4))
            p = main[i]
            ang = math.atan2(b[1] - a[1], b[0] - a[0]) + (rng.random() - 0.5) * 1.6
            ln = 0.08 + 0.12 * rng.random()
            q = (p[0] + math.cos(ang) * ln, p[1] + math.sin(ang) * ln)
            lines.append((bolt(p, q, 5, 0.6), 0.0022 * h, 0.8))
    core = draw_polyline_layer(w, h, lines)
    glow_small = blur(core, 0.004 * h)
    glow_wide = blur(core, 0.02 * h)
    out = (np.minimum(core, 1.0)[..., None] * rgb(1, 1, 1)
           + (2.2 * glow_small)[..., None] * rgb(0.55, 0.65, 1.0)
           + (6.0 * glow_wide)[..., None] * rgb(0.25, 0.3, 0.85))
    sky = smoothstep(0.35, 0.0, y) * 0.12
    out += sky[..., None] * rgb(0.3, 0.4, 1.0)
    return np.clip(out, 0, 1)


def filter_09_colours(w, h):
    # prism rainbow leaking in from the left edge, a warm echo at the top right
    x, y = coords(w, h)
    hue = np.clip(y * 1.1 - 0.05 + 0.1 * x, 0, 1)
    rainbow = lerp_colour(hue, [(0.0, (1.0, 0.2, 0.3)), (0.2, (1.0, 0.6, 0.1)), (0.4, (0.9, 0.95, 0.2)),
                                (0.6, (0.2, 0.9, 0.5)), (0.8, (0.2, 0.5, 1.0)), (1.0, (0.6, 0.2, 0.9))])
    band = np.exp(-((x - 0.02) / 0.16) ** 2)
    out = rainbow * (0.85 * band)[..., None]
    out += light_leak(x, y, 1.0, 0.05, 0.35, 0.25, (1.0, 0.55, 0.2), 0.55)
    return np.clip(out, 0, 1)


def filter_10_lights(w, h):
    # warm bokeh circles around the edges, the middle left for the face
    x, y = coords(w, h)
    aspect = w / h
    rng = np.random.default_rng(1010)
    palette = [(1.0, 0.75, 0.35), (1.0, 0.5, 0.45), (1.0, 0.9, 0.6), (0.6, 0.7, 1.0), (1.0, 0.6, 0.8)]
    out = np.zeros((h, w, 3))
    placed = 0
    while placed < 55:
        cx, cy = rng.random(), rng.random()
        r = 0.02 + 0.06 * rng.random() ** 2
        if ((cx - 0.5) / 0.36) ** 2 + ((cy - 0.5) / 0.36) ** 2 < 1.0:
            continue
        placed += 1
        col = rgb(*palette[int(rng.integers(len(palette)))])
        d = np.sqrt(((x - cx) * aspect) ** 2 + (y - cy) ** 2)
        disc = 1.0 - smoothstep(r * 0.92, r, d)
        rim = np.exp(-((d - r * 0.94) / (0.05 * r)) ** 2) * 0.35
        level = 0.25 + 0.35 * rng.random()
        out += ((disc * level + rim * level))[..., None] * col
    out = blur(out, 0.0015 * h)
    return np.clip(out, 0, 1)


def filter_11_lights(w, h):
    # a warm leak from the right edge with a soft sun flare in the upper corner
    x, y = coords(w, h)
    out = light_leak(x, y, 1.05, 0.35, 0.22, 0.55, (1.0, 0.45, 0.15), 0.85)
    out += light_leak(x, y, 0.95, 0.08, 0.18, 0.14, (1.0, 0.85, 0.55), 0.7)
    out += light_leak(x, y, -0.05, 0.95, 0.18, 0.25, (0.9, 0.25, 0.4), 0.35)
    aspect = w / h
    for i, (t, r, a) in enumerate([(0.35, 0.03, 0.18), (0.55, 0.05, 0.12), (0.7, 0.02, 0.2)]):
        cx, cy = mix(0.95, 0.25, t), mix(0.08, 0.75, t)
        d = np.sqrt(((x - cx) * aspect) ** 2 + (y - cy) ** 2)
        out += ((1.0 - smoothstep(r * 0.8, r, d)) * a)[..., None] * rgb(1.0, 0.8, 0.6)
    return np.clip(out, 0, 1)


def filter_13_colours(w, h):
    # magenta-to-orange glow pouring from the top right corner
    x, y = coords(w, h)
    out = light_leak(x, y, 1.0, 0.0, 0.55, 0.4, (0.95, 0.25, 0.6), 0.8)
    out += light_leak(x, y, 0.75, -0.05, 0.3, 0.18, (1.0, 0.6, 0.2), 0.55)
    out += light_leak(x, y, 0.0, 1.0, 0.35, 0.3, (0.45, 0.2, 0.8), 0.45)
    return np.clip(out, 0, 1)


def filter_21_colours(w, h):
    # faint pastel haze for the dreamy look
    x, y = coords(w, h)
    out = light_leak(x, y, 0.0, 0.0, 0.7, 0.55, (1.0, 0.55, 0.75), 0.32)
    out += light_leak(x, y, 1.0, 1.0, 0.7, 0.55, (0.45, 0.65, 1.0), 0.3)
    out += np.full((h, w, 3), 0.03)
    return np.clip(out, 0, 1)


def filter_21_border(w, h):
    # white mist around the edges
    x, y = coords(w, h)
    rng = np.random.default_rng(2121)
    m = fbm(w, h, rng, 4, 5, 4)
    t = smoothstep(0.45, 1.05, radial(x, y, 0.5, 0.48) + 0.15 * (m - 0.5))
    return (t ** 1.3)[..., None] * rgb(0.98, 0.96, 1.0)


def filter_24_border(w, h):
    # lavender glow at the edges
    x, y = coords(w, h)
    t = smoothstep(0.4, 1.1, radial(x, y, 0.5, 0.48))
    col = lerp_colour(y, [(0.0, (0.55, 0.42, 0.65)), (1.0, (0.7, 0.45, 0.55))])
    return col * (t ** 1.2)[..., None]


def filter_27_colours(w, h):
    # sunset flare from the top left, with the usual ghosts along the diagonal
    x, y = coords(w, h)
    aspect = w / h
    out = light_leak(x, y, 0.0, 0.0, 0.55, 0.42, (1.0, 0.55, 0.18), 0.85)
    out += light_leak(x, y, 0.05, 0.03, 0.16, 0.12, (1.0, 0.9, 0.65), 0.6)
    ang = np.arctan2(y - 0.0, (x - 0.0) * aspect)
    rays = (0.5 + 0.5 * np.cos(ang * 22.0)) ** 6
    reach = np.exp(-np.sqrt(((x) * aspect) ** 2 + y ** 2) / 0.25)
    out += (rays * reach * 0.25)[..., None] * rgb(1.0, 0.8, 0.5)
    for t, r, col, a in [(0.55, 0.035, (0.6, 1.0, 0.7), 0.12), (0.75, 0.06, (1.0, 0.6, 0.4), 0.1),
                         (0.9, 0.025, (0.7, 0.7, 1.0), 0.16)]:
        cx, cy = t * 0.9, t * 0.95
        d = np.sqrt(((x - cx) * aspect) ** 2 + (y - cy) ** 2)
        out += ((1.0 - smoothstep(r * 0.75, r, d)) * a)[..., None] * rgb(*col)
    return np.clip(out, 0, 1)


def filter_29_texture(w, h):
    # dim blue rain for the sad look: a cool cast and fine slanted streaks
    x, y = coords(w, h)
    rng = np.random.default_rng(2929)
    out = np.zeros((h, w, 3)) + (0.05 + 0.1 * (1.0 - y))[..., None] * rgb(0.35, 0.5, 1.0)
    lines = []
    for _ in range(220):
        cx, cy = rng.random() * 1.1 - 0.05, rng.random() * 1.1 - 0.05
        ln = 0.03 + 0.05 * rng.random()
        lines.append(([(cx, cy), (cx - 0.12 * ln, cy + ln)], max(1.0, 0.0012 * h), 0.08 + 0.12 * rng.random()))
    streaks = blur(draw_polyline_layer(w, h, lines), 0.0006 * h)
    out += streaks[..., None] * rgb(0.75, 0.85, 1.0)
    return np.clip(out, 0, 1)


def filter_30_texture(w, h):
    # old film damage: dust specks and vertical scratches on black
    x, y = coords(w, h)
    rng = np.random.default_rng(3030)
    lines = []
    for _ in range(7):
        cx = rng.random()
        y0 = rng.random() * 0.5
        pts = [(cx + 0.004 * math.sin(k * 0.7 + cx * 9), y0 + k * 0.05) for k in range(int(6 + rng.random() * 14))]
        lines.append((pts, max(1.0, 0.0009 * h), 0.1 + 0.1 * rng.random()))
    for _ in range(90):
        cx, cy = rng.random(), rng.random()
        s = 0.001 + 0.004 * rng.random() ** 2
        pts = [(cx, cy), (cx + s * (rng.random() - 0.5) * 2, cy + s * (rng.random() - 0.5) * 2)]
        lines.append((pts, max(1.0, 0.002 * h * rng.random()), 0.15 + 0.2 * rng.random()))
    dust = blur(draw_polyline_layer(w, h, lines), 0.0004 * h)
    return np.clip(dust[..., None] * rgb(1, 1, 1), 0, 1)


def heart_layer(w, h, hearts):
    """hearts: [(cx, cy, size, colour, level)]; size = half-height as a fraction of the frame height."""
    x, y = coords(w, h)
    out = np.zeros((h, w, 3))
    for cx, cy, size, colour, level in hearts:
        x0 = max(0, int((cx - 1.3 * size * h / w) * w))
        x1 = min(w, int((cx + 1.3 * size * h / w) * w) + 2)
        y0 = max(0, int((cy - 1.3 * size) * h))
        y1 = min(h, int((cy + 1.3 * size) * h) + 2)
        if x0 >= x1 or y0 >= y1:
            continue
        u = (x[y0:y1, x0:x1] - cx) * (w / h) / size * 1.15
        v = -(y[y0:y1, x0:x1] - cy) / size * 1.15 + 0.15
        a = u * u + v * v - 1.0
        f = a ** 3 - u * u * v ** 3
        gu = 6.0 * u * a * a - 2.0 * u * v ** 3
        gv = 6.0 * v * a * a - 3.0 * u * u * v * v
        dist_px = f / np.maximum(np.sqrt(gu * gu + gv * gv), 1e-3) * size / 1.15 * h
        alpha = np.clip(0.5 - dist_px, 0, 1)
        shine = np.clip(0.75 + 0.35 * (v - u * 0.4) / 1.2, 0.5, 1.1)
        out[y0:y1, x0:x1] = np.maximum(out[y0:y1, x0:x1], (alpha * shine * level)[..., None] * rgb(*colour))
    return out


def filter_31_hearts(w, h):
    rng = np.random.default_rng(3131)
    palette = [(1.0, 0.3, 0.5), (0.95, 0.15, 0.28), (1.0, 0.6, 0.78), (1.0, 0.45, 0.65)]
    sharp, soft = [], []
    while len(sharp) + len(soft) < 46:
        cx, cy = rng.random(), rng.random()
        if ((cx - 0.5) / 0.34) ** 2 + ((cy - 0.5) / 0.36) ** 2 < 1.0:
            continue
        size = 0.018 + 0.05 * rng.random() ** 1.5
        colour = palette[int(rng.integers(len(palette)))]
        level = 0.6 + 0.35 * rng.random()
        (soft if rng.random() < 0.4 else sharp).append((cx, cy, size * (1.4 if len(soft) % 2 else 1.0), colour, level * 0.7))
    out = heart_layer(w, h, sharp)
    out += blur(heart_layer(w, h, soft), 0.008 * h)
    x, y = coords(w, h)
    glow = smoothstep(0.45, 1.1, radial(x, y, 0.5, 0.5)) * 0.22
    out += glow[..., None] * rgb(1.0, 0.35, 0.55)
    return np.clip(out, 0, 1)


def fire_heat(w, h, seed):
    """0..1 heat field: flames from the bottom edge, taller at the sides."""
    x, y = coords(w, h)
    rng = np.random.default_rng(seed)
    turb = fbm(w, h, rng, 9, 4, 5, 0.55)
    tongues = value_noise(w, h, rng, 16, 1)
    side = (np.abs(x - 0.5) * 2.0) ** 2
    flame_top = 0.8 - 0.38 * side
    height = (y - flame_top) / (1.0 - flame_top)
    heat = height * (0.45 + 0.8 * tongues) + (turb - 0.5) * 1.5
    # hold the fire back under the chin so the face keeps its shape
    heat *= 0.6 + 0.4 * np.sqrt(side)
    return np.clip(heat, 0, 1), rng


FIRE_RAMP = [(0.0, (0.0, 0.0, 0.0)), (0.25, (0.45, 0.04, 0.0)), (0.5, (0.95, 0.32, 0.02)),
             (0.75, (1.0, 0.7, 0.15)), (1.0, (1.0, 0.95, 0.7))]


def embers(w, h, rng, count, region_top, region_bottom):
    x, y = coords(w, h)
    aspect = w / h
    out = np.zeros((h, w))
    for _ in range(count):
        cx = rng.random()
        cy = region_top + (region_bottom - region_top) * rng.random()
        if 0.28 < cx < 0.72 and cy < 0.8:
            continue
        r = 0.0015 + 0.003 * rng.random()
        d2 = ((x - cx) * aspect) ** 2 + (y - cy) ** 2
        out = np.maximum(out, np.exp(-d2 / (r * r)) * (0.5 + 0.5 * rng.random()))
    return out


def filter_34_fire(w, h):
    heat, rng = fire_heat(w, h, 3434)
    # keep the hottest white-yellow for the flame tongues, not a solid band
    out = lerp_colour(heat * 0.85, FIRE_RAMP)
    sparks = embers(w, h, rng, 60, 0.35, 0.9)
    out += sparks[..., None] * rgb(1.0, 0.6, 0.15)
    return np.clip(out, 0, 1)


def filter_32_fire(w, h):
    # multiplied in: orange-red tint where the flames are, transparent elsewhere
    heat, _ = fire_heat(w, h, 3232)
    colour = lerp_colour(heat, [(0.0, (1.0, 0.55, 0.25)), (0.5, (1.0, 0.5, 0.15)), (1.0, (1.0, 0.82, 0.45))])
    alpha = smoothstep(0.05, 0.6, heat) * 0.85
    return np.concatenate([colour, alpha[..., None]], axis=2)


def filter_32_texture(w, h):
    # overlay: mid-grey above, hot glow and sparks below
    x, y = coords(w, h)
    heat, rng = fire_heat(w, h, 3232)
    glow = blur(heat, 0.02 * h)
    out = mix(rgb(0.5, 0.5, 0.5), rgb(0.92, 0.62, 0.3), np.clip(glow * 1.2, 0, 1)[..., None])
    out = mix(out, rgb(0.42, 0.44, 0.48), (smoothstep(0.3, 0.0, y) * 0.6)[..., None])
    sparks = embers(w, h, rng, 70, 0.25, 0.85)
    out = mix(out, rgb(1.0, 0.8, 0.4), sparks[..., None])
    return np.clip(out, 0, 1)


# --------------------------------------------------- overlay / hard light / colour

def filter_06_texture(w, h):
    # warm-over-cool split tone with a little grain
    x, y = coords(w, h)
    rng = np.random.default_rng(606)
    t = np.clip(y * 0.9 + 0.1 * x, 0, 1)
    out = lerp_colour(t, [(0.0, (0.55, 0.5, 0.45)), (0.55, (0.51, 0.5, 0.48)), (1.0, (0.45, 0.5, 0.56))])
    return np.clip(out + grain(w, h, rng, 0.02, 0.7)[..., None], 0, 1)


def filter_15_texture(w, h):
    # hard light: worn print - warm centre, dark burnt corners, faint scratches
    x, y = coords(w, h)
    rng = np.random.default_rng(1515)
    mottle = fbm(w, h, rng, 5, 7, 5)
    r = radial(x, y, 0.5, 0.48)
    base = mix(rgb(0.56, 0.51, 0.44), rgb(0.3, 0.25, 0.22), smoothstep(0.4, 1.1, r)[..., None])
    base = base + (0.05 * (mottle - 0.5))[..., None]
    lines = []
    for _ in range(12):
        cx = rng.random()
        pts = [(cx + 0.003 * math.sin(k + cx * 20), k / 10.0) for k in range(11)]
        lines.append((pts, max(1.0, 0.0008 * h), 0.12 + 0.1 * rng.random()))
    scratches = blur(draw_polyline_layer(w, h, lines), 0.0005 * h)
    base = base + scratches[..., None]
    return np.clip(base + grain(w, h, rng, 0.015, 0.8)[..., None], 0, 1)


def filter_19_border(w, h):
    # overlay: mid-grey centre, warm burnt edges and a soft leak at the top left
    x, y = coords(w, h)
    t = smoothstep(0.45, 1.1, radial(x, y, 0.5, 0.48))
    out = mix(rgb(0.5, 0.5, 0.5), rgb(0.24, 0.18, 0.14), t[..., None])
    leak = np.exp(-(((x - 0.0) / 0.35) ** 2 + ((y - 0.05) / 0.3) ** 2))
    return np.clip(mix(out, rgb(0.82, 0.62, 0.42), (0.8 * leak)[..., None]), 0, 1)


def filter_01_green(w, h):
    # colour source for the green-monitor look: the photo keeps its light
    x, y = coords(w, h)
    out = lerp_colour(np.clip(y, 0, 1), [(0.0, (0.58, 0.72, 0.42)), (0.5, (0.42, 0.7, 0.52)), (1.0, (0.3, 0.6, 0.55))])
    return out


def filter_01_stripe(w, h):
    # faint scanlines (screen, so transparent black elsewhere)
    x, y = coords(w, h)
    period = 6.0 / FULL[1]
    phase = (y / period) % 1.0
    line = np.exp(-((phase - 0.5) / 0.18) ** 2)
    alpha = 0.22 * line * (1.0 - 0.5 * smoothstep(0.3, 1.0, radial(x, y)))
    rgba = np.zeros((h, w, 4))
    rgba[..., 0:3] = rgb(0.75, 1.0, 0.8)
    rgba[..., 3] = alpha
    return rgba


def filter_14_colours(w, h):
    # colour source for the creep: sickly green face, bruised purple edges
    x, y = coords(w, h)
    rng = np.random.default_rng(1414)
    m = fbm(w, h, rng, 3, 4, 4)
    t = np.clip(radial(x, y, 0.5, 0.5) * 1.1 + 0.3 * (m - 0.5), 0, 1)
    return lerp_colour(t, [(0.0, (0.55, 0.8, 0.45)), (0.45, (0.4, 0.65, 0.5)), (0.8, (0.45, 0.3, 0.6)), (1.0, (0.35, 0.15, 0.45))])


# -------------------------------------------------------- framed effects

def sparkle_layer(w, h, rng, count, max_size, avoid=None):
    x, y = coords(w, h)
    aspect = w / h
    out = np.zeros((h, w))
    for _ in range(count):
        cx, cy = rng.random(), rng.random()
        if avoid is not None and avoid[0] < cx < avoid[2] and avoid[1] < cy < avoid[3]:
            continue
        s = max_size * (0.3 + 0.7 * rng.random() ** 2)
        x0, x1 = max(0, int((cx - s / aspect) * w)), min(w, int((cx + s / aspect) * w) + 2)
        y0, y1 = max(0, int((cy - s) * h)), min(h, int((cy + s) * h) + 2)
        if x0 >= x1 or y0 >= y1:
            continue
        dx = (x[y0:y1, x0:x1] - cx) * aspect / s
        dy = (y[y0:y1, x0:x1] - cy) / s
        star = np.exp(-(np.abs(dx) * 18 + dy * dy * 220)) + np.exp(-(np.abs(dy) * 18 + dx * dx * 220))
        core = np.exp(-(dx * dx + dy * dy) * 60)
        out[y0:y1, x0:x1] = np.maximum(out[y0:y1, x0:x1], np.clip(star + core, 0, 1))
    return out


def filter_08_texture(w, h):
    # overlay glitter: mid-grey with star glints and a rosy warmth
    rng = np.random.default_rng(808)
    x, y = coords(w, h)
    out = mix(rgb(0.53, 0.5, 0.5), rgb(0.58, 0.48, 0.52), smoothstep(0.3, 1.0, radial(x, y))[..., None])
    stars = sparkle_layer(w, h, rng, 60, 0.03, avoid=(0.3, 0.25, 0.7, 0.65))
    out = mix(out, rgb(1, 1, 1), stars[..., None])
    return np.clip(out, 0, 1)


def window_frame(w, h, window, radius):
    x, y = coords(w, h)
    inset = 0.008
    box = (window[0] + inset, window[1] + inset, window[2] - inset, window[3] - inset)
    return rounded_rect_sd(x, y, box, radius, w / h), x, y


def filter_08_border(w, h):
    # bling: pink glitter card, gold bevelled frame round the photo window, gems along the foot
    rng = np.random.default_rng(8080)
    sd, x, y = window_frame(w, h, BLING_WINDOW, 0.025)
    glitter = np.clip(0.5 + grain(w, h, rng, 0.22, 0.6), 0, 1)
    card = lerp_colour(y, [(0.0, (0.95, 0.45, 0.75)), (1.0, (0.65, 0.25, 0.7))])
    card = card * (0.75 + 0.4 * glitter)[..., None]
    stars = sparkle_layer(w, h, rng, 90, 0.022, avoid=BLING_WINDOW)
    card = mix(card, rgb(1, 1, 1), stars[..., None])
    # gold bevel: a band just outside the window
    band = smoothstep(-0.0, 0.004, sd) * (1.0 - smoothstep(0.024, 0.028, sd))
    bevel = 0.5 + 0.5 * np.cos(np.clip(sd / 0.028, 0, 1) * math.pi * 1.0)
    gold = lerp_colour(np.clip(0.3 + 0.6 * bevel + 0.1 * (glitter - 0.5), 0, 1),
                       [(0.0, (0.55, 0.35, 0.08)), (0.5, (0.95, 0.75, 0.3)), (1.0, (1.0, 0.95, 0.7))])
    out = mix(card, gold, band[..., None])
    # gems along the foot of the frame
    aspect = w / h
    gem_cols = [(0.2, 0.85, 1.0), (1.0, 0.2, 0.5), (0.7, 0.3, 1.0), (1.0, 0.85, 0.3)]
    top = BLING_WINDOW[3] + 0.09
    for i in range(7):
        cx = 0.14 + i * (0.72 / 6)
        cy = top + 0.09 * (1 - ((i - 3) / 3.0) ** 2) * 0.5 + 0.03
        r = 0.036 if i % 2 == 0 else 0.026
        dx = (x - cx) * aspect
        dy = y - cy
        d = np.abs(dx) + np.abs(dy)  # diamond
        inside = 1.0 - smoothstep(r - 0.0015, r, d)
        facet = np.where(dx + dy < 0, 1.0, 0.65) * np.where(dx - dy < 0, 1.0, 0.82)
        col = rgb(*gem_cols[i % len(gem_cols)])
        gem = col[None, None, :] * facet[..., None] + (np.exp(-((dx + 0.3 * r) ** 2 + (dy + 0.3 * r) ** 2) / (0.18 * r) ** 2) * 0.9)[..., None]
        rim = np.exp(-((d - r) / 0.002) ** 2)
        out = mix(out, np.clip(gem, 0, 1), inside[..., None])
        out = mix(out, rgb(1.0, 0.85, 0.4), rim[..., None])
    alpha = smoothstep(-0.0015, 0.0015, sd)
    return np.concatenate([np.clip(out, 0, 1), alpha[..., None]], axis=2)


def filter_26_border(w, h):
    # gothic: the photo seen through a pointed stone arch, dark stone all round
    x, y = coords(w, h)
    aspect = w / h
    rng = np.random.default_rng(2626)
    x0, y0, x1, y1 = GOTHIC_WINDOW
    inset = 0.012
    left, right = x0 + inset, x1 - inset
    bottom = y1 - inset
    half = (right - left) / 2.0 * aspect  # half width in height units
    cx = (left + right) / 2.0
    spring = y0 + 0.3  # where the arch starts to curve
    px = (x - cx) * aspect
    # pointed (equilateral-ish) arch: two circles of radius R centred at +-(R - half)
    R = half * 1.35
    in_rect = (np.abs(px) <= half) & (y >= spring) & (y <= bottom)
    dy_arch = spring - y
    in_left = (px + (R - half)) ** 2 + dy_arch ** 2 <= R * R
    in_right = (px - (R - half)) ** 2 + dy_arch ** 2 <= R * R
    in_arch = (y < spring) & in_left & in_right & (y >= y0 + inset)
    inside = (in_rect | in_arch).astype(np.float64)
    inside = blur(inside, 0.6 * h / FULL[1] + 0.4)  # anti-alias
    stone = fbm(w, h, rng, 8, 10, 5)
    # ashlar courses: staggered blocks with dark mortar and a tone of their own
    rows = 22
    row = np.floor(y * rows)
    u = x * 7.0 + 0.5 * (row % 2)
    fy, fu = y * rows - row, u - np.floor(u)
    mortar = np.maximum(1.0 - smoothstep(0.0, 0.07, np.minimum(fy, 1.0 - fy)),
                        1.0 - smoothstep(0.0, 0.035, np.minimum(fu, 1.0 - fu)))
    block_tone = rng.random((rows + 1, 9))
    shade = block_tone[row.astype(int), np.floor(u).astype(int) % 9]
    tone = (0.07 + 0.1 * stone + 0.06 * shade) * (1.0 - 0.7 * mortar)
    out = tone[..., None] * rgb(0.85, 0.8, 0.95)
    # silver-and-blood trim just outside the window
    edge = blur(inside, 0.006 * h)
    trim = np.clip((edge - inside) * 3.0, 0, 1)
    out = mix(out, rgb(0.45, 0.05, 0.08), trim[..., None])
    thin = np.clip((blur(inside, 0.0015 * h) - inside) * 4.0, 0, 1)
    out = mix(out, rgb(0.8, 0.8, 0.85), thin[..., None])
    alpha = 1.0 - inside
    return np.concatenate([np.clip(out, 0, 1), alpha[..., None]], axis=2)


# ----------------------------------------------------------- lookup tables

def identity_lut():
    i = np.arange(64) / 63.0
    lut = np.zeros((512, 512, 3))
    for b in range(64):
        tx, ty = b % 8, b // 8
        r, g = np.meshgrid(i, i)
        lut[ty * 64:(ty + 1) * 64, tx * 64:(tx + 1) * 64, 0] = r
        lut[ty * 64:(ty + 1) * 64, tx * 64:(tx + 1) * 64, 1] = g
        lut[ty * 64:(ty + 1) * 64, tx * 64:(tx + 1) * 64, 2] = b / 63.0
    return lut


def lum(c):
    return c[..., 0] * 0.299 + c[..., 1] * 0.587 + c[..., 2] * 0.114


def saturate(c, s):
    l = lum(c)[..., None]
    return l + (c - l) * s


def curve(v, points):
    """Monotone cubic (Fritsch-Carlson) through [(in, out), ...] applied to v."""
    xs = np.array([p[0] for p in points], dtype=np.float64)
    ys = np.array([p[1] for p in points], dtype=np.float64)
    d = np.diff(ys) / np.diff(xs)
    m = np.zeros_like(ys)
    m[0], m[-1] = d[0], d[-1]
    for k in range(1, len(xs) - 1):
        m[k] = 0.0 if d[k - 1] * d[k] <= 0 else 2.0 / (1.0 / d[k - 1] + 1.0 / d[k])
    v = np.clip(v, xs[0], xs[-1])
    k = np.clip(np.searchsorted(xs, v, side="right") - 1, 0, len(xs) - 2)
    hgt = xs[k + 1] - xs[k]
    t = (v - xs[k]) / hgt
    t2, t3 = t * t, t * t * t
    return ((2 * t3 - 3 * t2 + 1) * ys[k] + (t3 - 2 * t2 + t) * hgt * m[k]
            + (-2 * t3 + 3 * t2) * ys[k + 1] + (t3 - t2) * hgt * m[k + 1])


def curves(c, r=None, g=None, b=None, master=None):
    out = c.copy()
    if master is not None:
        out = curve(out, master)
    for ch, pts in enumerate((r, g, b)):
        if pts is not None:
            out[..., ch] = curve(out[..., ch], pts)
    return out


def split_tone(c, shadow, highlight, amount_s, amount_h):
    l = lum(c)[..., None]
    return c + (1.0 - l) ** 2 * amount_s * (rgb(*shadow) - 0.5) + l ** 2 * amount_h * (rgb(*highlight) - 0.5)


def tint_mono(l, stops):
    return lerp_colour(l, stops)


S_SOFT = [(0, 0), (0.25, 0.21), (0.5, 0.5), (0.75, 0.8), (1, 1)]
S_MED = [(0, 0), (0.25, 0.18), (0.5, 0.5), (0.75, 0.83), (1, 1)]
S_STRONG = [(0, 0), (0.2, 0.1), (0.5, 0.5), (0.8, 0.9), (1, 1)]


def grade_02_faded_film(c):
    c = curves(c, master=S_SOFT)
    c = curves(c, r=[(0, 0.09), (0.5, 0.52), (1, 0.95)], g=[(0, 0.08), (0.5, 0.5), (1, 0.93)],
               b=[(0, 0.12), (0.5, 0.47), (1, 0.86)])
    return saturate(c, 0.8)


def grade_11_blue_hour(c):
    c = curves(c, master=S_SOFT, r=[(0, 0.0), (0.5, 0.46), (1, 0.96)], g=[(0, 0.02), (0.5, 0.5), (1, 0.98)],
               b=[(0, 0.08), (0.5, 0.57), (1, 1.0)])
    return saturate(c, 0.92)


def grade_12_warm_vintage(c):
    c = curves(c, master=S_MED, r=[(0, 0.05), (0.5, 0.55), (1, 1.0)], g=[(0, 0.04), (0.5, 0.5), (1, 0.96)],
               b=[(0, 0.06), (0.5, 0.42), (1, 0.82)])
    return saturate(c, 1.1)


def grade_16_sepia(c):
    l = curve(lum(c), S_MED)
    return tint_mono(l, [(0.0, (0.1, 0.06, 0.03)), (0.5, (0.6, 0.46, 0.32)), (1.0, (1.0, 0.96, 0.86))])


def grade_17_cross_process(c):
    c = curves(c, r=[(0, 0), (0.25, 0.16), (0.5, 0.52), (0.75, 0.86), (1, 1)],
               g=[(0, 0.02), (0.25, 0.2), (0.5, 0.53), (0.75, 0.82), (1, 0.98)],
               b=[(0, 0.18), (0.5, 0.46), (1, 0.8)])
    c = saturate(c, 1.05)
    # the filter turns contrast up by 1.5 afterwards; hand it a flatter picture
    return 0.5 + (c - 0.5) / 1.5


def grade_19_matte_pastel(c):
    c = curves(c, master=[(0, 0.12), (0.5, 0.53), (1, 0.93)])
    c = split_tone(c, (0.42, 0.55, 0.58), (0.62, 0.5, 0.52), 0.25, 0.18)
    return saturate(c, 0.78)


def grade_20_golden(c):
    c = curves(c, master=S_SOFT, r=[(0, 0.03), (0.5, 0.56), (1, 1.0)], g=[(0, 0.02), (0.5, 0.52), (1, 0.97)],
               b=[(0, 0.03), (0.5, 0.42), (1, 0.84)])
    return saturate(c, 1.05)


def grade_22_noir(c):
    l = curve(lum(c), [(0, 0), (0.2, 0.06), (0.5, 0.48), (0.8, 0.92), (1, 1)])
    return tint_mono(l, [(0.0, (0.0, 0.01, 0.03)), (0.5, (0.47, 0.49, 0.52)), (1.0, (1.0, 1.0, 1.0))])


def grade_23_chrome(c):
    c = curves(c, master=S_MED)
    c = split_tone(c, (0.4, 0.52, 0.6), (0.6, 0.52, 0.42), 0.18, 0.12)
    return saturate(c, 1.1)


def grade_24_dreamy_pink(c):
    c = curves(c, r=[(0, 0.14), (0.5, 0.6), (1, 1.0)], g=[(0, 0.08), (0.5, 0.52), (1, 0.95)],
               b=[(0, 0.16), (0.5, 0.56), (1, 0.96)])
    return saturate(c, 0.85)


def grade_26_gothic(c):
    l = lum(c)
    r, g, b = c[..., 0], c[..., 1], c[..., 2]
    redness = np.clip((r - np.maximum(g, b)) * 2.5, 0, 1)
    s = 0.2 + 0.35 * redness
    out = l[..., None] + (c - l[..., None]) * s[..., None]
    out = curves(out, master=[(0, 0), (0.25, 0.12), (0.5, 0.45), (0.8, 0.85), (1, 0.96)])
    return split_tone(out, (0.35, 0.4, 0.62), (0.5, 0.5, 0.55), 0.35, 0.1)


def grade_30_silver_mono(c):
    l = curve(lum(c), S_MED)
    # the filter doubles contrast afterwards; squeeze into the middle half
    return np.repeat((0.25 + 0.5 * l)[..., None], 3, axis=-1)


def grade_33_teal_orange(c):
    l = lum(c)[..., None]
    c = curves(c, master=S_MED)
    c = c + (1.0 - l) ** 2 * (rgb(-0.08, 0.05, 0.1)) + l ** 1.5 * (rgb(0.08, 0.02, -0.08)) * 0.9
    return saturate(c, 1.12)


def grade_34_inferno(c):
    c = curves(c, master=S_MED, r=[(0, 0.05), (0.5, 0.57), (1, 1.0)], g=[(0, 0.0), (0.5, 0.45), (1, 0.93)],
               b=[(0, 0.0), (0.5, 0.34), (1, 0.72)])
    return saturate(c, 1.15)


LOOKUPS = {
    "lookup_02.png": grade_02_faded_film,
    "lookup_11.png": grade_11_blue_hour,
    "lookup_12.png": grade_12_warm_vintage,
    "lookup_16.png": grade_16_sepia,
    "lookup_17.png": grade_17_cross_process,
    "lookup_19.png": grade_19_matte_pastel,
    "lookup_20.png": grade_20_golden,
    "lookup_22.png": grade_22_noir,
    "lookup_23.png": grade_23_chrome,
    "lookup_24.png": grade_24_dreamy_pink,
    "lookup_26.png": grade_26_gothic,
    "lookup_30.png": grade_30_silver_mono,
    "lookup_33.png": grade_33_teal_orange,
    "lookup_34.png": grade_34_inferno,
}

# Textures that exist in full and "thumb_" size.
TEXTURES = {
    "noise.jpg": noise,
    "noise_strong.jpg": noise_strong,
    "filter_01_green.jpg": filter_01_green,
    "filter_01_fade.jpg": filter_01_fade,
    "filter_01_stripe.png": filter_01_stripe,
    "filter_05_vignette.jpg": filter_05_vignette,
    "filter_05_ligthning.jpg": filter_05_ligthning,
    "filter_07_texture.jpg": filter_07_texture,
    "filter_08_texture.jpg": filter_08_texture,
    "filter_08_border.png": filter_08_border,
    "filter_09_colours.jpg": filter_09_colours,
    "filter_10_lights.jpg": filter_10_lights,
    "filter_11_lights.jpg": filter_11_lights,
    "filter_12_border.png": filter_12_border,
    "filter_13_colours.jpg": filter_13_colours,
    "filter_14_colours.jpg": filter_14_colours,
    "filter_15_texture.jpg": filter_15_texture,
    "filter_16_border.jpg": filter_16_border,
    "filter_17_texture.jpg": filter_17_texture,
    "filter_18_border.jpg": filter_18_border,
    "filter_19_border.jpg": filter_19_border,
    "filter_20_border.jpg": filter_20_border,
    "filter_21_colours.jpg": filter_21_colours,
    "filter_21_border.jpg": filter_21_border,
    "filter_22_border.jpg": filter_22_border,
    "filter_23_border.jpg": filter_23_border,
    "filter_24_border.jpg": filter_24_border,
    "filter_25_texture.jpg": filter_25_texture,
    "filter_26_border.png": filter_26_border,
    "filter_27_colours.jpg": filter_27_colours,
    "filter_28_texture.jpg": filter_28_texture,
    "filter_29_texture.jpg": filter_29_texture,
    "filter_29_border.jpg": filter_29_border,
    "filter_29_tear.jpg": filter_29_tear,
    "filter_30_vignette.jpg": filter_30_vignette,
    "filter_30_texture.jpg": filter_30_texture,
    "filter_31_hearts.jpg": filter_31_hearts,
    "filter_32_fire.png": filter_32_fire,
    "filter_32_texture.jpg": filter_32_texture,
    "filter_34_fire.jpg": filter_34_fire,
}



# Filter06 loads these by their plain names at every size.
SINGLE_SIZE = {
    "filter_06_vignette.jpg": filter_06_vignette,
    "filter_06_texture.jpg": filter_06_texture,
}


def write(path, pixels):
    if path.endswith(".png"):
        save_png(path, pixels)
    else:
        save_jpeg(path, pixels[..., :3])


def main(argv):
    if len(argv) < 2:
        sys.stderr.write("usage: make_textures.py OUTPUT_DIR [NAME ...]\n")
        return 2
    out_dir = argv[1]
    only = set(argv[2:])
    unknown = only - set(TEXTURES) - set(SINGLE_SIZE) - set(LOOKUPS)
    if unknown:
        sys.stderr.write("unknown texture: %s\n" % ", ".join(sorted(unknown)))
        return 2

    def wanted(name):
        return not only or name in only

    os.makedirs(out_dir, exist_ok=True)
    for name, make in TEXTURES.items():
        if not wanted(name):
            continue
        write(os.path.join(out_dir, name), make(*FULL))
        write(os.path.join(out_dir, "thumb_" + name), make(*THUMB))
        print(name)
    for name, make in SINGLE_SIZE.items():
        if not wanted(name):
            continue
        write(os.path.join(out_dir, name), make(*FULL))
        print(name)
    base = identity_lut()
    for name, grade in LOOKUPS.items():
        if not wanted(name):
            continue
        save_png(os.path.join(out_dir, name), np.clip(grade(base.copy()), 0, 1))
        print(name)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
