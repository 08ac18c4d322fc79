#!/usr/bin/python3
"""Re-creates the sample faces resources/faces/Face1.jpg ... Face5.jpg.

Usage (Debian 12; run with Debian's python3, which has python3-pil):
    mkdir -p /tmp/facesrc && cd /tmp/facesrc
    apt-get download python3-skimage python-matplotlib-data
    for f in *.deb; do dpkg -x "$f" x; done
    /usr/bin/python3 tools/textures/make_faces.py resources/faces \
        --astronaut /tmp/facesrc/x/usr/lib/python3/dist-packages/skimage/data/astronaut.png \
        --hopper /tmp/facesrc/x/usr/share/matplotlib/mpl-data/sample_data/grace_hopper.jpg

Both photographs are public domain; see resources/ATTRIBUTION.md.

The face effects use fixed positions in the frame, so every crop puts the
eye midpoint at (0.5, 0.40) of a 3:4 portrait and sets the eye distance to a
chosen fraction of the width (0.40 puts the eyes at x = 0.3 and 0.7, the nose
near y = 0.55 and the mouth near y = 0.7). Only two people are available in
Debian's packages, so Face3 to Face5 are other framings (wider, tighter,
mirrored) of the same two photographs.
"""
import argparse
import os

from PIL import Image, ImageFilter

OUT_W, OUT_H = 600, 800

# Hand-measured landmarks in source pixels: left eye, right eye.
ASTRONAUT_EYES = ((202.5, 100.5), (246.0, 103.0))
HOPPER_EYES = ((221.7, 189.3), (306.7, 186.0))

# name, source key, eye distance as a fraction of the output width, mirrored
FACES = (
    ("Face1", "astronaut", 0.40, False),
    ("Face2", "hopper", 0.40, False),
    ("Face3", "astronaut", 0.34, True),
    ("Face4", "hopper", 0.34, True),
    ("Face5", "hopper", 0.46, False),
)


def crop_face(src, eyes, eye_fraction, mirror):
    (lx, ly), (rx, ry) = eyes
    cx, cy = (lx + rx) / 2.0, (ly + ry) / 2.0
    eye_distance = ((rx - lx) ** 2 + (ry - ly) ** 2) ** 0.5
    scale = eye_distance / (eye_fraction * OUT_W)  # source pixels per output pixel
    box = (cx - 0.5 * OUT_W * scale, cy - 0.40 * OUT_H * scale,
           cx + 0.5 * OUT_W * scale, cy + 0.60 * OUT_H * scale)
    if box[0] < 0 or box[1] < 0 or box[2] > src.width or box[3] > src.height:
        raise SystemExit("crop leaves the photograph: %r" % (box,))
    face = src.resize((OUT_W, OUT_H), Image.LANCZOS, box=box)
    if scale < 0.5:
        # strong enlargements come out soft; a gentle unsharp mask restores some edge
        face = face.filter(ImageFilter.UnsharpMask(radius=2, percent=60, threshold=2))
    if mirror:
        face = face.transpose(Image.FLIP_LEFT_RIGHT)
    return face


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out_dir")
    parser.add_argument("--astronaut", required=True)
    parser.add_argument("--hopper", required=True)
    args = parser.parse_args()
    sources = {
        "astronaut": (Image.open(args.astronaut).convert("RGB"), ASTRONAUT_EYES),
        "hopper": (Image.open(args.hopper).convert("RGB"), HOPPER_EYES),
    }
    os.makedirs(args.out_dir, exist_ok=True)
    for name, key, fraction, mirror in FACES:
        src, eyes = sources[key]
        face = crop_face(src, eyes, fraction, mirror)
        face.save(os.path.join(args.out_dir, name + ".jpg"), "JPEG", quality=90,
                  subsampling=0, optimize=True)
        print(name)


if __name__ == "__main__":
    main()
