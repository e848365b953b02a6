#!/bin/sh
# An install into a temporary root puts every file where the desktop and Debian look for it,
# and the menu entry names the program where it is and its windows as an X11 desktop sees them.
set -eu
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
missing=0
for file in \
    usr/games/bafik \
    usr/share/applications/org.example.Bafik.desktop \
    usr/share/metainfo/org.example.Bafik.metainfo.xml \
    usr/share/icons/hicolor/scalable/apps/org.example.Bafik.svg \
    usr/share/man/man6/bafik.6.gz \
    usr/share/doc/bafik/copyright \
    usr/share/doc/bafik/changelog.gz; do
    [ -f "$root/$file" ] || { echo "missing: /$file"; missing=1; }
done
for size in 16 22 24 32 48 64 128 256; do
    icon="$root/usr/share/icons/hicolor/${size}x${size}/apps/org.example.Bafik.png"
    [ -f "$icon" ] || { echo "missing: $icon"; missing=1; continue; }
    file "$icon" | grep -q "$size x $size" || { echo "wrong size: $icon"; missing=1; }
done
[ -x "$root/usr/games/bafik" ] || { echo "not executable: /usr/games/bafik"; missing=1; }
gzip -t "$root/usr/share/man/man6/bafik.6.gz"

# The menu entry passes its validator and starts the installed program by its full path.
entry="$root/usr/share/applications/org.example.Bafik.desktop"
out=$(desktop-file-validate "$entry" 2>&1) || { echo "$out"; missing=1; }
[ -z "$out" ] || { echo "$out"; missing=1; }
exec_line=$(sed -n 's/^Exec=//p' "$entry")
[ "$exec_line" = /usr/games/bafik ] || { echo "the menu entry starts '$exec_line', not /usr/games/bafik"; missing=1; }
# An X11 desktop finds the entry of a running window by its WM_CLASS, which Qt takes from the
# program file's name (the game sets no application name): "bafik", as it is, case and all.
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
[ "$wm_class" = "$(basename "$exec_line")" ] \
    || { echo "the menu entry claims windows of class '$wm_class', the game's are 'bafik'"; missing=1; }

# The names that point at other installed files: the entry's icon in the icon theme, and the
# AppStream data's launchable, the entry itself.
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -f "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" ] \
    || { echo "the menu entry's icon '$icon' is not in the icon theme"; missing=1; }
launchable=$(sed -n 's:.*<launchable type="desktop-id">\(.*\)</launchable>.*:\1:p' \
             "$root/usr/share/metainfo/org.example.Bafik.metainfo.xml")
[ -f "$root/usr/share/applications/$launchable" ] \
    || { echo "the AppStream data launches '$launchable', which is not installed"; missing=1; }
exit $missing
