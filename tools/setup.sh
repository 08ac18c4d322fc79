#!/usr/bin/env bash
# Installs the Debian 12 packages Gurnbox needs, only those that are missing.
# Usage: tools/setup.sh [--bench]   (--bench adds the benchmark-only peers)
set -euo pipefail

packages=(
  # toolchain
  build-essential cmake ninja-build pkg-config ccache lld
  # the checked code style (tools/format.sh, the `format` test)
  clang-format
  # the shader check: every GLSL file compiled as GLSL ES (glslangValidator)
  glslang-tools
  # application platform
  qt6-base-dev qt6-declarative-dev qt6-multimedia-dev qt6-tools-dev qt6-tools-dev-tools
  libqt6sql6-sqlite libqt6sql6-psql libqt6svg6
  # WebP and TIFF pictures in and out (Qt's image-format plugins)
  qt6-image-formats-plugins
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-window qml6-module-qtquick-templates qml6-module-qtqml-workerscript
  qml6-module-qtquick-shapes qml6-module-qt5compat-graphicaleffects
  qml6-module-qtmultimedia qml6-module-qttest
  # headless OpenGL ES 2 through EGL (Mesa llvmpipe without a GPU)
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  # catalogue property lists
  libplist-dev
  # photo dates (EXIF DateTimeOriginal) of the photo library
  libexif-dev
  # colour JPEGs decoded straight into the layout the GPU takes
  libjpeg-dev
  # recorded clips: MP4/WebM/GIF through FFmpeg, animated WebP, GIF palettes; FFmpeg's log level for the media backend
  libavcodec-dev libavformat-dev libswscale-dev libavutil-dev libwebp-dev libimagequant-dev
  # finding faces: the HOG face detector and the 68-point landmark model
  libdlib-dev libdlib-data
  # tests and benchmarks (ffmpeg makes the camera tests' short video)
  libgtest-dev libgmock-dev libbenchmark-dev ffmpeg
  # a private session bus for the notification and screen-saver tests
  dbus
  # the desktop smoke and window tests: their own X server, real key presses
  # and clicks, the window's geometry and colours, a window manager for the
  # maximised and full-screen states
  xvfb xdotool x11-utils imagemagick openbox
  # the document store's shared backend, started by the tests themselves
  postgresql
  # trusted roots for the image-edit service's TLS
  ca-certificates
  # texture and sample-face generator (tools/textures)
  python3-numpy python3-pil
  # fonts for headless rendering
  fontconfig fonts-dejavu-core
  # installing: manual pages (scdoc), checks of the desktop entry, AppStream
  # data, pages and icons, and the Debian package's library dependencies
  scdoc desktop-file-utils appstream man-db file dpkg-dev
)
if [[ "${1:-}" == "--bench" ]]; then
  # time: the command-line benchmark reads each program's own peak memory from it
  packages+=(libopencv-dev libvips-tools time)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]} == 0)); then
  echo "setup: all packages present"
  exit 0
fi

echo "setup: installing ${missing[*]}"
SUDO=""
if [[ $(id -u) -ne 0 ]]; then SUDO="sudo"; fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${missing[@]}"
