#!/usr/bin/env bash
# Builds solvanta and solvanta-service .deb files from a finished build, unpacks them into a
# scratch root and checks that what the desktop entry names is there and that both run.
set -euo pipefail
cpack=$1 build=$2 version=$3 app_id=$4

work=$(mktemp -d)
app_pid=""
cleanup() {
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; wait "$app_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

"$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" > "$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log"; fail "cpack could not build the packages"; }
arch=$(dpkg --print-architecture)
app_deb=$work/out/solvanta_${version}_${arch}.deb
service_deb=$work/out/solvanta-service_${version}_${arch}.deb
root=$work/root
for deb in "$app_deb" "$service_deb"; do
    [ -f "$deb" ] || fail "no $(basename "$deb") among: $(ls "$work/out")"
    dpkg-deb -x "$deb" "$root"
done

# Run-time libraries come from the binaries (shlibdeps), QML modules and drivers from the list.
app_depends=$(dpkg-deb -f "$app_deb" Depends)
service_depends=$(dpkg-deb -f "$service_deb" Depends)
for wanted in libqt6core6 qml6-module-qtquick-controls; do
    [[ ", $app_depends" == *", $wanted"* ]] || fail "solvanta does not depend on $wanted: $app_depends"
done
for wanted in libqt6core6 libqt6sql6-sqlite; do
    [[ ", $service_depends" == *", $wanted"* ]] || fail "solvanta-service does not depend on $wanted: $service_depends"
done

# The desktop entry's program and icon are where a desktop looks for them.
desktop=$root/usr/share/applications/$app_id.desktop
[ -f "$desktop" ] || fail "no desktop entry $app_id.desktop"
report=$(desktop-file-validate "$desktop" 2>&1) || true
[ -z "$report" ] || fail "desktop-file-validate: $report"
exec_line=$(sed -n 's/^Exec=//p' "$desktop")
program=${exec_line%% *}
[[ $program == /* ]] || program=/usr/bin/$program
[ -x "$root$program" ] || fail "Exec=$exec_line is not installed at $program"
icon=$(sed -n 's/^Icon=//p' "$desktop")
[ "$icon" = "$app_id" ] || fail "Icon=$icon, not the app id $app_id"
hicolor=$root/usr/share/icons/hicolor
[ -f "$hicolor/scalable/apps/$icon.svg" ] || fail "no scalable icon $icon.svg"
for size in 16 24 32 48 64 128 256; do
    png=$hicolor/${size}x${size}/apps/$icon.png
    [ -f "$png" ] || fail "no ${size}x${size} icon"
    [[ $(file -b "$png") == "PNG image data, $size x $size,"* ]] || fail "${size}x${size} icon is $(file -b "$png")"
done

# The AppStream record validates and its launchable is the desktop entry above.
appstreamcli validate-tree --no-net --strict "$root" > "$work/appstream.log" 2>&1 \
    || { cat "$work/appstream.log"; fail "appstreamcli validate-tree"; }
metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" \
    || fail "the metainfo does not launch $app_id.desktop"

# A new version needs its release note and changelog entry, or the packages say one thing and
# the notes another.
newest_release=$(grep -o -m1 '<release version="[^"]*"' "$metainfo" | cut -d'"' -f2)
[ "$newest_release" = "$version" ] || fail "newest metainfo release is $newest_release, the build is $version"
for package in solvanta solvanta-service; do
    doc=$root/usr/share/doc/$package
    [ -f "$doc/copyright" ] || fail "$package has no copyright file"
    head_line=$(zcat "$doc/changelog.gz" | head -n 1)
    [[ $head_line == "solvanta ($version)"* ]] || fail "$package changelog starts with: $head_line"
done

# --version needs no display at all.
cd "$work"
for pair in "solvanta:Solvanta" "solvanta-service:solvanta-service"; do
    binary=${pair%%:*} name=${pair#*:}
    out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/bin/$binary" --version 2>&1) \
        || fail "$binary --version failed: $out"
    [ "$out" = "$name $version" ] || fail "$binary --version printed: $out"
done

# The installed app carries its QML and assets inside: started from an empty folder with a fresh
# home, it creates its window (main() returns 1 at once if the root view does not load).
home=$work/home
mkdir -p "$home" && mkdir -m 700 "$home/runtime"
HOME=$home XDG_DATA_HOME=$home/data XDG_CONFIG_HOME=$home/config XDG_CACHE_HOME=$home/cache \
    XDG_RUNTIME_DIR=$home/runtime QT_QPA_PLATFORM=offscreen QT_LOGGING_RULES="qt.scenegraph.general=true" \
    "$root/usr/bin/solvanta" > "$work/app.log" 2>&1 &
app_pid=$!
for _ in $(seq 300); do
    grep -q "Loading backend" "$work/app.log" && break
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null || { cat "$work/app.log"; fail "the installed app exited at start"; }
grep -q "Loading backend" "$work/app.log" || { cat "$work/app.log"; fail "the installed app showed no window in 30 s"; }
if grep -E "qrc:|QQmlApplicationEngine|is not installed" "$work/app.log"; then
    fail "the installed app reported QML errors"
fi
echo "packages: $(basename "$app_deb") $(basename "$service_deb")"
