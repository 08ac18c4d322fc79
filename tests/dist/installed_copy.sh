#!/usr/bin/env bash
# Installs the build into a throw-away prefix and runs the installed programs
# from a folder outside the tree. Where the machine allows it (root, a private
# mount namespace) the source tree is hidden meanwhile, so nothing can be
# found through it; GURNBOX_RESOURCES points into the hidden tree to show the
# installed resources come first.
# Usage: installed_copy.sh BUILD_DIR SOURCE_DIR VERSION APP_ID
set -euo pipefail
build=$1 source=$2 version=$3 app_id=$4

work=$(mktemp -d /tmp/gurnbox-installed.XXXXXX)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/gurnbox bin/gurnbox-app \
    share/gurnbox/Filters.plist share/gurnbox/NEW_Veduziva_Categories.json \
    share/gurnbox/layouts/AppWindow.qml share/gurnbox/texts/en.json share/gurnbox/fonts/OFL.txt \
    "share/applications/$app_id.desktop" "share/metainfo/$app_id.metainfo.xml" \
    "share/icons/hicolor/scalable/apps/$app_id.svg" \
    share/man/man1/gurnbox.1 share/man/man1/gurnbox-app.1 \
    share/bash-completion/completions/gurnbox share/doc/gurnbox/ATTRIBUTION.md; do
    [[ -f $prefix/$file ]] || fail "$file was not installed"
done
for size in 48 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png
    file "$png" | grep -q "PNG image data, $size x $size," || fail "no ${size}px icon: $(file "$png")"
done
# The AppStream data agrees with what was installed beside it (its launchable
# desktop entry is there).
appstreamcli validate-tree --no-net "$prefix" >/dev/null || fail "$(appstreamcli validate-tree --no-net "$prefix")"
notes=$(find "$prefix/share/gurnbox" -name '*.md' -o -name '*.py')
[[ -z $notes ]] || fail "notes or generators among the installed resources: $notes"

# The programs run from elsewhere, with a fresh data folder.
mkdir -p "$work/elsewhere" "$work/data"
cd "$work/elsewhere"
export GURNBOX_RESOURCES=$source/resources GURNBOX_DATA=$work/data
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
runner=()
if unshare --mount true 2>/dev/null; then
    runner=(unshare --mount sh -c 'mount -t tmpfs gurnbox-hidden "$0" && exec "$@"' "$source")
else
    echo "note: no private mount namespace here; the source tree stays visible" >&2
fi
installed() { "${runner[@]}" "$prefix/bin/$@"; }

effects=$(installed gurnbox effects --json) || fail "installed gurnbox effects --json failed"
grep -q '"Big Nose"' <<<"$effects" || fail "the installed catalogue lacks Big Nose: $effects"

installed gurnbox apply --effect "Big Nose" "$prefix/share/gurnbox/faces/Face1.jpg" -o big-nose.png >/dev/null ||
    fail "installed gurnbox apply failed"
file big-nose.png | grep -q "PNG image data" || fail "apply wrote no PNG: $(file big-nose.png)"

# One version everywhere; the app's name is the window class the desktop
# entry expects (the first word of --version is the application name).
app_version=$(installed gurnbox-app --version)
[[ $app_version == *" $version" ]] || fail "gurnbox-app --version says '$app_version', not $version"
wm_class=$(sed -n 's/^StartupWMClass=//p' "$prefix/share/applications/$app_id.desktop")
[[ ${app_version%% *} == "$wm_class" ]] || fail "window class ${app_version%% *} != StartupWMClass $wm_class"
grep -q "<release version=\"$version\"" "$prefix/share/metainfo/$app_id.metainfo.xml" ||
    fail "the AppStream release is not $version"

# The app itself starts on the installed layouts and draws its first screen.
installed gurnbox-app --device 844 --screenshots shots >/dev/null || fail "the installed app could not render its screens"
[[ -s shots/phone/01-onboarding.png ]] || fail "the installed app drew no onboarding screen"
echo "installed copy runs from $work/elsewhere"
