"""Draw every picture of the game (icons, cursor, landscape photo) into assets/."""

import functools
import math
import pathlib

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

ASSETS = pathlib.Path(__file__).resolve().parent.parent / "assets"
DESKTOP_ICONS = pathlib.Path(__file__).resolve().parent.parent / "desktop" / "icons"
APP_ID = "org.example.Bafik"

BLACK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
YELLOW = (255, 255, 0, 255)
CYAN = (0, 255, 255, 255)
RED = (255, 0, 0, 255)
PURPLE = (128, 0, 128, 255)
LIGHT_GREY = (192, 192, 192, 255)
GREY = (128, 128, 128, 255)
SHADOW = (0, 0, 0, 150)

# Icons up to this size are hard-edged pixel art like classic 16-colour
# icons; larger ones are drawn as pixel art at 4x and averaged down so
# their curves come out smooth.
PIXEL_ART_MAX = 64


# --- Icon shapes are predicates on points given in design pixels (those of
# --- the 1x picture); masks turn them into pixels on a concrete grid.

def disc(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ellipse(cx, cy, rx, ry):
    return lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1


def rect(x0, y0, x1, y1):
    return lambda x, y: (x >= x0) & (x <= x1) & (y >= y0) & (y <= y1)


def below(edge):
    return lambda x, y: y >= edge


def triangle(a, b, c):
    def inside(x, y):
        def side(p, q):
            return (q[0] - p[0]) * (y - p[1]) - (q[1] - p[1]) * (x - p[0])
        s1, s2, s3 = side(a, b), side(b, c), side(c, a)
        return ((s1 >= 0) & (s2 >= 0) & (s3 >= 0)) | ((s1 <= 0) & (s2 <= 0) & (s3 <= 0))
    return inside


def all_of(*shapes):
    return lambda x, y: functools.reduce(np.logical_and, [s(x, y) for s in shapes])


def any_of(*shapes):
    return lambda x, y: functools.reduce(np.logical_or, [s(x, y) for s in shapes])


class Grid:
    """The pixels of one rendering, scale pixels per design pixel."""

    def __init__(self, n, scale):
        self.n, self.scale = n, scale
        # Enough samples per pixel to judge which pixels a shape mostly covers.
        self.samples = max(1, min(8, 2048 // n))
        coords = (np.arange(n * self.samples) + 0.5) / (self.samples * scale)
        self.x, self.y = np.meshgrid(coords, coords)

    def pixels(self, design_px):
        return max(1, int(design_px * self.scale + 0.5))


def area(shape):
    """The pixels mostly covered by the shape."""
    def mask(grid):
        n, s = grid.n, grid.samples
        return shape(grid.x, grid.y).reshape(n, s, n, s).mean(axis=(1, 3)) >= 0.5
    return mask


def neighbours(mask, diagonal, outside):
    padded = np.pad(mask, 1, constant_values=outside)
    steps = [(0, 1), (1, 0), (1, 2), (2, 1)]
    if diagonal:
        steps += [(0, 0), (0, 2), (2, 0), (2, 2)]
    n, m = mask.shape
    return [padded[i:i + n, j:j + m] for i, j in steps]


def eroded(mask_of, width, solid_diagonals=False):
    """The mask without a border width design pixels wide.

    A one-pixel border is a thin staircase on diagonals unless
    solid_diagonals, which suits straight slanted edges better."""
    def mask(grid):
        m = mask_of(grid)
        # Alternating straight and diagonal steps keeps curved borders even.
        for step in range(grid.pixels(width)):
            diagonal = (step % 2 == 0) == solid_diagonals
            m = functools.reduce(np.logical_and, neighbours(m, diagonal, False), m)
        return m
    return mask


def dilated(mask_of, width):
    def mask(grid):
        m = mask_of(grid)
        for step in range(grid.pixels(width)):
            m = functools.reduce(np.logical_or, neighbours(m, step % 2 == 0, False), m)
        return m
    return mask


def raised(mask_of, height):
    """The mask moved up by height design pixels."""
    def mask(grid):
        shift = grid.pixels(height)
        m = mask_of(grid)
        return np.pad(m[shift:], ((0, shift), (0, 0)), constant_values=False)
    return mask


def both(a, b):
    return lambda grid: a(grid) & b(grid)


def without(a, b):
    return lambda grid: a(grid) & ~b(grid)


def render_icon(layers, size, scale):
    """Paint (rgba, mask) layers, each over the ones before, into an RGBA image."""
    n = round(size * scale)
    oversample = 1 if n <= PIXEL_ART_MAX else 4
    grid = Grid(n * oversample, scale * oversample)
    pixels = np.zeros((grid.n, grid.n, 4))
    for rgba, mask in layers:
        pixels[mask(grid)] = rgba
    if oversample > 1:
        alpha = pixels[..., 3:] / 255
        premultiplied = np.concatenate([pixels[..., :3] * alpha, alpha], axis=-1)
        premultiplied = premultiplied.reshape(n, oversample, n, oversample, 4).mean(axis=(1, 3))
        alpha = premultiplied[..., 3:]
        pixels = np.concatenate(
            [premultiplied[..., :3] / np.maximum(alpha, 1e-12), alpha * 255], axis=-1)
    return Image.fromarray(np.round(pixels).astype(np.uint8), "RGBA")


def outlined(shape, colour, solid_diagonals=False):
    """A shape filled with colour inside a one-pixel black border."""
    return [(BLACK, area(shape)), (colour, eroded(area(shape), 1.0, solid_diagonals))]


# --- Icons

def face(size, colour, mouth, scale):
    """Round face; the 16 px face has its own proportions to stay legible."""
    if size == 16:
        r, eye_dx, eye_y, eye_rx, eye_ry = 7.7, 3.0, 6.0, 1.0, 2.0
    else:
        r, eye_dx, eye_y, eye_rx, eye_ry = 15.1, 5.0, 12.0, 2.0, 3.5
    c = size / 2
    return render_icon(outlined(disc(c, c, r), colour) + [
        (BLACK, area(ellipse(c - eye_dx, eye_y, eye_rx, eye_ry))),
        (BLACK, area(ellipse(c + eye_dx, eye_y, eye_rx, eye_ry))),
    ] + mouth(size), size, scale)


def open_smile(size):
    top, rx, ry = (9.0, 4.5, 4.0) if size == 16 else (18.0, 9.0, 8.0)
    return outlined(all_of(below(top), ellipse(size / 2, top, rx, ry)), RED)


def straight_mouth(size):
    return [(BLACK, area(rect(10, 20, 22, 22)))]


def smiley(scale):
    return face(32, YELLOW, open_smile, scale)


def smiley16(scale):
    return face(16, YELLOW, open_smile, scale)


def neutral(scale):
    return face(32, CYAN, straight_mouth, scale)


def cursor(scale):
    # The hot spot is the centre of pixel (16, 16): the cross runs through
    # pixel centres so that its arms are whole pixels wide.
    c, radius, gap = 16.5, 12.9, 4.0
    circle = area(disc(c, c, radius))
    sight = any_of(
        rect(2.0, c - 0.5, c - gap, c + 0.5),
        rect(c + gap, c - 0.5, 31.0, c + 0.5),
        rect(c - 0.5, 2.0, c + 0.5, c - gap),
        rect(c - 0.5, c + gap, c + 0.5, 31.0),
        rect(c - 0.5, c - 0.5, c + 0.5, c + 0.5),
    )
    white = lambda grid: without(circle, eroded(circle, 1.0))(grid) | area(sight)(grid)
    return render_icon([(SHADOW, dilated(white, 1.0)), (WHITE, white)], 32, scale)


def cloud(scale):
    puffs = area(any_of(
        disc(9.5, 19.0, 5.5),
        disc(16.0, 13.5, 7.0),
        disc(23.5, 16.5, 5.5),
        disc(26.0, 21.5, 4.0),
        disc(6.5, 22.0, 3.5),
        rect(6.5, 17.0, 26.0, 25.5),
    ))
    inside = eroded(puffs, 1.0)
    # Shaded where the cloud ends just below.
    return render_icon([
        (BLACK, puffs),
        (GREY, inside),
        (LIGHT_GREY, both(inside, raised(inside, 1.0))),
        (WHITE, both(inside, raised(inside, 2.0))),
    ], 32, scale)


def building(scale):
    return render_icon(
        outlined(rect(6, 14, 26, 29), WHITE)
        + outlined(triangle((16, 3), (29, 16), (3, 16)), WHITE, solid_diagonals=True)
        + outlined(rect(12, 19, 20, 29), PURPLE),
        32, scale)


# --- Noise for the landscape; coordinates are 1x pixels so both
# --- resolutions see the same scene.

@functools.lru_cache(maxsize=None)
def lattice(seed):
    return np.random.default_rng(seed).random((256, 256)) * 2 - 1


def value_noise(x, y, seed):
    grid = lattice(seed)
    x0, y0 = np.floor(x), np.floor(y)
    fx, fy = x - x0, y - y0
    fx = fx * fx * fx * (fx * (fx * 6 - 15) + 10)
    fy = fy * fy * fy * (fy * (fy * 6 - 15) + 10)
    i, j = x0.astype(np.int64) & 255, y0.astype(np.int64) & 255
    i1, j1 = (i + 1) & 255, (j + 1) & 255
    top = grid[j, i] + (grid[j, i1] - grid[j, i]) * fx
    bottom = grid[j1, i] + (grid[j1, i1] - grid[j1, i]) * fx
    return top + (bottom - top) * fy


def fbm(x, y, seed, octaves, gain=0.5):
    """Fractal value noise, roughly within -0.6..0.6."""
    total, amplitude, norm = 0.0, 1.0, 0.0
    for octave in range(octaves):
        # Rotating each octave hides the lattice directions.
        angle = 0.7 + 1.3 * octave
        ca, sa = math.cos(angle), math.sin(angle)
        total = total + amplitude * value_noise(
            x * ca - y * sa + 37.1 * octave, x * sa + y * ca + 11.7 * octave,
            seed + octave)
        norm += amplitude
        amplitude *= gain
        x, y = x * 2, y * 2
    return total / norm


def smoothstep(edge0, edge1, v):
    t = np.clip((v - edge0) / (edge1 - edge0), 0, 1)
    return t * t * (3 - 2 * t)


def mix(a, b, t):
    return a + (np.asarray(b, float) - a) * t


# --- Landscape geometry (1x pixels)

LAND_W, LAND_H = 419, 259
HAZE = np.array([168, 186, 206], float)


def haze_amount(y):
    """Atmospheric perspective: the nearer to the horizon, the hazier."""
    return 0.9 * np.exp(-(np.asarray(y, float) - 76) / 36)


def far_hills_top(x):
    return 76 - 12 * fbm(x / 80, 3.1, 10, 7, gain=0.55) - 5 * np.exp(-((x - 320) / 50) ** 2)


def middle_hills_top(x):
    return 84 - 8 * fbm(x / 60, 5.2, 15, 7, gain=0.55) - 4 * np.exp(-((x - 60) / 45) ** 2)


def near_hills_top(x):
    return 90 - 5 * fbm(x / 40, 7.7, 20, 5) - 3 * np.exp(-((x - 190) / 40) ** 2)


def lake_top(x):
    return 98.0 + 0.8 * fbm(x / 30, 1.3, 30, 3)


PENINSULA_TIP = 130.0


def peninsula_edges(x):
    """Top (far edge, with the tree line) and bottom (near shore) of the peninsula."""
    reach = np.clip((x - PENINSULA_TIP) / (LAND_W - PENINSULA_TIP), 0, 1)
    thickness = 24 * (1 - np.exp(-5 * reach)) * reach ** 0.15
    ragged = np.clip(thickness / 4, 0, 1)
    centre = 116 + 6 * reach
    hill = 6 * np.exp(-((x - 320) / 55) ** 2) + 3 * fbm(x / 35, 2.0, 45, 3)
    top = centre - 0.55 * thickness - hill * ragged + ragged * fbm(x / 3, 5.5, 40, 3)
    bottom = centre + 0.45 * thickness + 1.5 * ragged * fbm(x / 20, 9.0, 50, 3)
    return top, bottom


def on_peninsula(x, y):
    top, bottom = peninsula_edges(x)
    return (y >= top) & (y <= bottom) & (x > PENINSULA_TIP)


def near_shore(x):
    """Where the foreground forest meets the lake."""
    return 146 + 10 * (x / LAND_W) + 8 * fbm(x / 40, 4.4, 60, 5)


VILLAGE = (255.0, 166.0, 50.0, 12.0)  # centre x, centre y, half width, half height


def village_clearing(x, y):
    cx, cy, rx, ry = VILLAGE
    d = ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 + 0.9 * fbm(x / 9, y / 7, 70, 4)
    return d < 1


def crown_radius(y):
    return 0.07 * (y - 92)


# --- Landscape painting; canvases are float RGB arrays at k samples per 1x pixel

def paint_sky(X, Y):
    t = np.clip(Y / 98, 0, 1)[..., None]
    zenith = np.array([54, 96, 160], float)
    middle = np.array([82, 126, 186], float)
    sky = np.where(t < 0.6, mix(zenith, middle, t / 0.6),
                   mix(middle, HAZE + 8, np.clip((t - 0.6) / 0.4, 0, 1) ** 1.5))

    def density(yy):
        band = smoothstep(22, 0, yy)
        n = fbm(X / 70, yy / 10, 100, 8, gain=0.55) + 0.3 * fbm(X / 12, yy / 5, 110, 4)
        # The band stays thin and broken: the game's labels need blue behind them.
        return smoothstep(0.0, 0.5, n + 1.0 * band - 0.55) * smoothstep(26, 14, yy)

    d = density(Y)
    below = density(Y + 3)
    above = density(Y - 5)
    # Lit from above: the thin lower fringes and the bellies read grey-blue.
    light = 0.84 + 0.16 * above - 0.25 * np.clip(d - below, 0, 1) \
        + 0.08 * fbm(X / 9, Y / 5, 120, 4)
    cloud_colour = np.array([248, 248, 250], float) * np.clip(light, 0.6, 1.0)[..., None]
    cloud_colour = mix(cloud_colour, [196, 206, 224], 0.35 * (1 - d[..., None]))
    return mix(sky, cloud_colour, d[..., None] ** 0.7)


def paint_range(img, X, Y, top, colour, haze, seed):
    """A forested ridge lit from the left, misty towards its foot."""
    inside = Y >= top

    def height(x):
        return fbm(x / 14, Y / 10, seed, 4)

    # Slopes facing the light are brighter than the gullies behind them.
    relief = (height(X - 1.5) - height(X + 1.5)) * 3
    canopy = fbm(X / 1.5, Y / 1.2, seed + 10, 3)
    crest = smoothstep(top + 3, top, Y)
    shade = np.clip(1 + relief + 0.12 * canopy + 0.2 * crest, 0.75, 1.3)
    shaded = np.array(colour, float) * shade[..., None]
    mist = haze + (1 - haze) * 0.3 * smoothstep(top + 2, top + 14, Y)[..., None]
    img[inside] = mix(shaded, HAZE, mist)[inside]


def paint_hills(img, X, Y):
    paint_range(img, X, Y, far_hills_top(X), (66, 88, 92), 0.66, 200)
    paint_range(img, X, Y, middle_hills_top(X), (52, 76, 66), 0.52, 220)
    paint_range(img, X, Y, near_hills_top(X), (34, 58, 38),
                haze_amount(Y)[..., None] * 0.85, 240)
    # Trees stand right at the far waterline.
    treeline = (Y > lake_top(X) - 2) & (Y < lake_top(X))
    img[treeline] *= 0.8


def paint_peninsula(img, X, Y, k, rng):
    land = on_peninsula(X, Y)
    _, bottom = peninsula_edges(X)
    shade = fbm(X / 2.2, Y / 1.6, 300, 3)
    base = np.array([36, 62, 36], float) * (1 + 0.45 * shade)[..., None]
    # The near shoreline is in the shadow of the trees.
    base *= (1 - 0.35 * smoothstep(bottom - 2.5, bottom, Y))[..., None]
    img[land] = mix(base, HAZE, haze_amount(Y)[..., None])[land]

    xs = np.arange(PENINSULA_TIP, LAND_W + 2, 1.5)
    x_top, x_bottom = peninsula_edges(xs)
    crowns = []
    for x, y0, y1 in zip(xs, x_top, x_bottom):
        for y in np.arange(y0 + 0.6, y1 - 0.8, 1.4):
            crowns.append((x + rng.uniform(-0.7, 0.7), y + rng.uniform(-0.5, 0.5)))
    mask = land.astype(float)
    for cx, cy in sorted(crowns, key=lambda c: c[1]):
        tree = random_tree(rng, cx, cy, 1.3 * rng.uniform(0.8, 1.2))
        paint_tree(img, k, tree, mask, clip=mask)


def paint_water(img, X, Y, k):
    peninsula = on_peninsula(X, Y)
    water = (Y >= lake_top(X)) & ~peninsula
    rows = np.arange(img.shape[0])[:, None]
    cols = np.arange(img.shape[1])[None, :]
    starts = water & ~np.roll(water, 1, axis=0)
    run_start = np.maximum.accumulate(np.where(starts, rows, 0), axis=0)
    far_shore = np.round(lake_top(X) * k)

    # Mirror about the shoreline above; ripples smear the mirror image sideways.
    wobble_x = np.round(1.6 * k * fbm(X / 20, Y * 0.9, 400, 4))
    wobble_y = np.round(0.6 * k * fbm(X / 15, Y * 1.3, 410, 3))
    last_row, last_col = img.shape[0] - 1, img.shape[1] - 1
    near_row = np.clip(2 * run_start - rows - 1 + wobble_y, 0, last_row).astype(int)
    far_row = np.clip(2 * far_shore - rows - 1 + wobble_y, 0, last_row).astype(int)
    col = np.clip(cols + wobble_x, 0, last_col).astype(int)
    # Beyond the peninsula's own mirror image the far shore shows again.
    mirror_row = np.where(peninsula[near_row, col], near_row, far_row)
    reflection = img[mirror_row, col]

    distance = smoothstep(98, 165, Y)[..., None]
    deep = mix(np.array([62, 104, 152], float), [20, 50, 90], distance)
    fresnel = 0.55 - 0.3 * distance
    surface = mix(deep, reflection * mix(1.0, [0.8, 0.9, 1.0], 0.5), fresnel)

    wind = smoothstep(-0.25, 0.35, fbm(X / 70, Y / 12, 420, 4))
    ripples = fbm(X / 9, Y * 1.6, 430, 4)
    glint = smoothstep(0.25, 0.5, fbm(X / 3, Y * 2.5, 440, 3)) * wind
    surface *= (1 + (0.05 + 0.1 * wind) * ripples)[..., None]
    surface = mix(surface, [200, 218, 236], (0.3 * glint * (1 - distance[..., 0]))[..., None])
    surface = mix(surface, HAZE, (0.45 * haze_amount(Y))[..., None])
    img[water] = surface[water]


CONIFER_GREENS = np.array([[30, 56, 38], [38, 64, 42], [28, 50, 40]], float)
BROADLEAF_GREENS = np.array([[70, 98, 42], [84, 110, 46], [60, 88, 40], [98, 116, 52]], float)


def random_tree(rng, x, y, r):
    """A tree at (x, y) with crown radius r; spruce grows in stands, not evenly mixed."""
    stand = smoothstep(-0.15, 0.25, fbm(x / 45, y / 18, 80, 3))
    conifer = rng.random() < 0.1 + 0.55 * stand
    palette = CONIFER_GREENS if conifer else BROADLEAF_GREENS
    colour = palette[rng.integers(len(palette))] * rng.uniform(0.88, 1.12)
    return dict(x=x, y=y, r=r, colour=colour, conifer=conifer, texture=rng.uniform(0, 200, 2))


def patch(img, k, cx, cy, reach):
    """Slices and 1x-pixel coordinates of the canvas around a point."""
    h, w = img.shape[:2]
    x0, x1 = max(int((cx - reach) * k), 0), min(int((cx + reach) * k) + 1, w)
    y0, y1 = max(int((cy - reach) * k), 0), min(int((cy + reach) * k) + 1, h)
    if x0 >= x1 or y0 >= y1:
        return None
    px, py = np.meshgrid((np.arange(x0, x1) + 0.5) / k, (np.arange(y0, y1) + 0.5) / k)
    return (slice(y0, y1), slice(x0, x1)), px, py


def paint_tree(img, k, tree, ground, clip=None):
    """One tree crown seen from above at an angle, with its shadow on the ground behind it.

    ground and clip are canvas-sized masks: where shadows may fall, and
    (optionally) where the crown itself may show."""
    cx, cy, r, colour = tree["x"], tree["y"], tree["r"], tree["colour"]
    area = patch(img, k, cx, cy, 1.8 * r)
    if area is None:
        return
    window, px, py = area
    u, v = (px - cx) / r, (py - cy) / r
    ox, oy = tree["texture"]
    lumps = fbm(u * 1.7 + ox, v * 1.7 + oy, 500, 3)
    leaves = fbm(u * 5 + ox, v * 5 + oy, 510, 3)
    twigs = fbm(u * 14 + ox, v * 14 + oy, 520, 2)
    edge_px = r * k

    if tree["conifer"]:
        half_width = 0.7 * np.clip((v + 1.3) / 2.1, 0, 1) ** 0.85 * (1 + 0.35 * leaves)
        inside = (half_width - np.abs(u)) * edge_px
        inside = np.minimum(inside, (0.95 - v) * edge_px)
        across = np.clip(u / np.maximum(half_width, 1e-3), -1, 1)
        tiers = 0.5 + 0.5 * np.sin((v * 7 + lumps * 3) * math.pi)
        light = np.clip(0.5 - 0.4 * across - 0.15 * v, 0, 1) * (0.7 + 0.3 * tiers)
    else:
        d = np.hypot(u, v * 1.05) - 0.28 * lumps
        inside = (1 - d) * edge_px
        nz = np.sqrt(np.clip(1 - d * d, 0, 1))
        light = np.clip(-0.5 * u - 0.45 * v + 0.7 * nz, 0, 1)
        light *= np.clip(0.65 + 1.2 * leaves + 0.5 * twigs, 0.2, 1.3)
    alpha = np.clip(inside / 1.2 + 0.5, 0, 1)

    # The sun is behind the viewer to the left: shadows fall up and right,
    # onto the trees already painted behind this one.
    shadow = smoothstep(1.25, 0.6, np.hypot(u - 0.35, v + 0.25) - 0.2 * lumps)
    shadow *= ground[window]
    if clip is not None:
        alpha *= clip[window]
    img[window] *= (1 - 0.5 * shadow)[..., None]

    # Shadows inside the crown are filled by the blue sky.
    shaded = mix(colour * 0.3 + [4, 8, 14], colour * 1.12, np.clip(light, 0, 1.05)[..., None])
    shaded = mix(shaded, HAZE, haze_amount(cy))
    img[window] = mix(img[window], shaded, alpha[..., None])


def paint_house(img, k, x, y, width, wall, depth, roof_height, roof_colour):
    """A house whose front wall stands on (x..x+width, y), its gable to the right."""
    fill = polygon_painter(img, k, x, y, width + depth + wall + roof_height + 4)
    back = (depth, -0.5 * depth)
    eave = y - wall
    # Its shadow falls behind it, away from the sun.
    fill([(x + width, y), (x + width + 2.2 * depth, y - 0.9 * depth),
          (x + width + 2.2 * depth, y - 1.5 * depth), (x + width, y - 1)], (10, 20, 8), 0.5)
    fill([(x + width, y), (x + width + back[0], y + back[1]),
          (x + width + back[0], eave + back[1]), (x + width, eave)], (168, 166, 160))
    fill([(x, y), (x + width, y), (x + width, eave), (x, eave)], (238, 236, 228))
    ridge = (back[0] / 2, back[1] / 2 - roof_height)
    fill([(x + width, eave), (x + width + back[0], eave + back[1]),
          (x + width + ridge[0], eave + ridge[1])], (150, 148, 142))
    fill([(x - 0.3, eave + 0.2), (x + width + 0.3, eave + 0.2),
          (x + width + ridge[0], eave + ridge[1]), (x + ridge[0] - 0.3, eave + ridge[1])],
         roof_colour)
    for wx in np.arange(x + 1.0, x + width - 1.0, 1.8):
        fill([(wx, y - 0.6 * wall), (wx + 0.7, y - 0.6 * wall),
              (wx + 0.7, y - 0.2 * wall), (wx, y - 0.2 * wall)], (70, 70, 78))


def paint_church_tower(img, k, x, y):
    """A white tower with a dark spire, standing on (x, y)."""
    width, height, depth, spire = 2.2, 9.3, 1.8, 5.0
    fill = polygon_painter(img, k, x, y, height + spire + 4)
    top = y - height
    fill([(x + width, y), (x + width + depth, y - 0.5 * depth),
          (x + width + depth, top - 0.5 * depth), (x + width, top)], (168, 166, 160))
    fill([(x, y), (x + width, y), (x + width, top), (x, top)], (238, 236, 228))
    apex = (x + width / 2 + 0.2, top - spire)
    fill([(x - 0.3, top), (x + width + 0.3, top), apex], (70, 84, 78))
    fill([apex, (x + width + 0.3, top), (x + width + depth, top - 0.5 * depth)], (48, 60, 56))


def polygon_painter(img, k, x, y, reach):
    """A function filling polygons (1x pixel corners) near (x, y), hazed for their distance."""
    area = patch(img, k, x, y, reach)
    if area is None:
        return lambda points, colour, opacity=1.0: None
    window, px, py = area
    origin = (px[0, 0] - 0.5 / k, py[0, 0] - 0.5 / k)
    haze = haze_amount(y)

    def fill(points, colour, opacity=1.0):
        mask = Image.new("L", (px.shape[1], px.shape[0]), 0)
        ImageDraw.Draw(mask).polygon(
            [((px_ - origin[0]) * k, (py_ - origin[1]) * k) for px_, py_ in points], fill=255)
        cover = np.asarray(mask, float)[..., None] / 255 * opacity
        img[window] = mix(img[window], mix(np.asarray(colour, float), HAZE, haze), cover)
    return fill


def paint_foreground(img, X, Y, k, rng):
    land = Y >= near_shore(X)
    soil = np.array([18, 32, 18], float) * (1 + 0.4 * fbm(X / 3, Y / 3, 600, 3))[..., None]
    img[land] = soil[land]
    ground = land.astype(float)

    meadow = land & village_clearing(X, Y)
    fields = smoothstep(-0.1, 0.3, fbm(X / 14, Y / 6, 610, 4))[..., None]
    grass = mix(np.array([84, 108, 54], float), [124, 126, 76], fields)
    grass *= (1 + 0.15 * fbm(X / 2, Y / 2, 620, 3))[..., None]
    grass = mix(grass, HAZE, haze_amount(Y)[..., None])
    img[meadow] = grass[meadow]

    # Everything is painted back to front, so nearer trees hide farther ones.
    things = []
    y = float(np.min(near_shore(np.arange(0, LAND_W, 1.0)))) - 1
    while y < LAND_H + 14:
        r = crown_radius(y)
        x = -r * rng.uniform(0, 1)
        while x < LAND_W + r:
            cx, cy = x + rng.uniform(-0.35, 0.35) * r, y + rng.uniform(-0.3, 0.3) * r
            size = r * rng.uniform(0.75, 1.25)
            open_ground = village_clearing(cx, cy)
            if cy > near_shore(cx) + 0.2 * size and (not open_ground or rng.random() < 0.2):
                tree = random_tree(rng, cx, cy, size)
                things.append((cy, lambda tree=tree: paint_tree(img, k, tree, ground)))
            x += r * rng.uniform(1.0, 1.45)
        y += 0.55 * r

    cx, cy, rx, ry = VILLAGE
    church, hall = (cx + 3, cy - 2.1), (cx - 5, cy - 2)
    things.append((church[1], lambda: paint_church_tower(img, k, *church)))
    things.append((hall[1], lambda: paint_house(img, k, *hall, 7.5, 2.8, 3.0, 2.2, (140, 60, 46))))
    houses = [church, hall]
    for _ in range(200):
        hx, hy = cx + rng.uniform(-rx, rx), cy + rng.uniform(-ry, ry)
        crowded = any(abs(hx - ox) < 7 and abs(hy - oy) < 4 for ox, oy in houses)
        if (not crowded and village_clearing(hx, hy) and village_clearing(hx + 5, hy - 3)
                and hy > near_shore(hx) + 3):
            houses.append((hx, hy))
            shape = (rng.uniform(3.5, 5.5), rng.uniform(1.8, 2.4), rng.uniform(2.0, 3.2),
                     rng.uniform(1.3, 2.0))
            roof = [(150, 62, 46), (124, 58, 44), (160, 84, 58), (104, 64, 54)][rng.integers(4)]
            things.append((hy, lambda at=(hx, hy), shape=shape, roof=roof:
                           paint_house(img, k, *at, *shape, roof)))

    for _, paint in sorted(things, key=lambda thing: thing[0]):
        paint()


def finish_photo(img, X, Y, k, scale):
    cloud_shadows = smoothstep(-0.1, 0.3, fbm(X / 60, Y / 20, 700, 4)) * smoothstep(96, 115, Y)
    img *= (1 - 0.28 * cloud_shadows)[..., None]
    # The strip behind the bottom status text is kept in shadow.
    img *= (1 - 0.45 * smoothstep(222, 245, Y))[..., None]
    img *= (1 - 0.12 * ((X - LAND_W / 2) / (LAND_W / 2)) ** 2)[..., None]
    img = 255 * (np.clip(img / 255, 0, 1) ** 1.05)
    h, w = img.shape[0] // k * scale, img.shape[1] // k * scale
    f = k // scale
    img = img.reshape(h, f, w, f, 3).mean(axis=(1, 3))
    rng = np.random.default_rng(9000 + scale)
    grain = rng.normal(0, 2.4, (h, w, 1)) + rng.normal(0, 1.0, (h, w, 3))
    img = np.clip(img + grain, 0, 255)
    photo = Image.fromarray(np.round(img).astype(np.uint8), "RGB")
    return photo.filter(ImageFilter.UnsharpMask(radius=1.2, percent=70, threshold=2))


def landscape(scale):
    # Painted at twice the output resolution and averaged down, like a camera sensor.
    k = 2 * scale
    rng = np.random.default_rng(4242)
    coords_x = (np.arange(LAND_W * k) + 0.5) / k
    coords_y = (np.arange(LAND_H * k) + 0.5) / k
    X, Y = np.meshgrid(coords_x, coords_y)
    img = paint_sky(X, Y)
    paint_hills(img, X, Y)
    paint_peninsula(img, X, Y, k, rng)
    paint_water(img, X, Y, k)
    paint_foreground(img, X, Y, k, rng)
    return finish_photo(img, X, Y, k, scale)


# --- Output

def main():
    ASSETS.mkdir(exist_ok=True)
    for name, draw in [("cursor", cursor), ("smiley", smiley), ("smiley16", smiley16),
                       ("neutral", neutral), ("cloud", cloud), ("building", building)]:
        draw(1).save(ASSETS / f"{name}.png")
        draw(2).save(ASSETS / f"{name}@2x.png")
        # For the web page on screens of three device pixels to a CSS pixel, phones mostly.
        draw(3).save(ASSETS / f"{name}@3x.png")
    for scale, suffix in [(1, ""), (2, "@2x")]:
        landscape(scale).save(ASSETS / f"landscape{suffix}.jpg", quality=90)
    # 16 and 32 px are the hand-sized pixel art; 48 and 256 px are drawn
    # from the 32 px geometry at their own size.
    icons = [smiley16(1), smiley(1), smiley(1.5), smiley(8)]
    icons[-1].save(ASSETS / "bafik.ico", sizes=[icon.size for icon in icons],
                   append_images=icons[:-1])
    # The desktop's icon theme: the 16 px pixel art, the rest from the 32 px geometry.
    for size in (16, 22, 24, 32, 48, 64, 128, 256):
        icon = smiley16(1) if size == 16 else smiley(size / 32)
        folder = DESKTOP_ICONS / f"{size}x{size}" / "apps"
        folder.mkdir(parents=True, exist_ok=True)
        icon.save(folder / f"{APP_ID}.png")


if __name__ == "__main__":
    main()
