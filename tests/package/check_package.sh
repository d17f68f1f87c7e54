#!/usr/bin/env bash
# Installs the built game as a player would get it, twice: with
# `cmake --install` into a scratch prefix, and from the Debian package that
# CPack makes, unpacked into a scratch root. Each time it checks the
# installed files (desktop file, metainfo and icons pass their validators,
# every icon size is there), then starts the installed binary from another
# folder, without GLEAMWISH_CONTENT: the simulator, and a headless script
# that reads texts of the shipped content in English and Russian. Under
# Xvfb the installed game's window must carry the icon and the desktop
# file's class.
#   tests/package/check_package.sh BUILD_DIR
set -euo pipefail
build="$(cd "$1" && pwd)"
app_id=org.gleamwish.Gleamwish
scratch="$(mktemp -d "${TMPDIR:-/tmp}/gleamwish-package.XXXXXX")"
xvfb_pid=""
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
unset GLEAMWISH_CONTENT

fail() { echo "check_package: $*" >&2; exit 1; }

# The width and height of a PNG, from its header.
png_size() { od -An -tu1 -j16 -N8 "$1" | awk '{ printf "%d x %d", ($1*2^24+$2*2^16+$3*2^8+$4), ($5*2^24+$6*2^16+$7*2^8+$8) }'; }

check_files() {
  local root="$1"  # the prefix: bin/, share/
  [ -x "$root/bin/gleamwish" ] || fail "no $root/bin/gleamwish"
  [ -f "$root/share/gleamwish/Languages/en_US.json" ] || fail "no content in $root/share/gleamwish"
  [ -f "$root/share/man/man6/gleamwish.6" ] || [ -f "$root/share/man/man6/gleamwish.6.gz" ] || fail "no manual page"
  [ -f "$root/share/doc/gleamwish/copyright" ] || fail "no copyright file"
  for shot in hub five_star_card results; do
    [ "$(png_size "$root/share/gleamwish/screenshots/$shot.png")" = "1920 x 1080" ] || fail "screenshot $shot is not 1920x1080"
  done
  for size in 48 64 128 256 512; do
    local icon="$root/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ "$(png_size "$icon")" = "$size x $size" ] || fail "$icon is $(png_size "$icon"), not $size x $size"
  done
  grep -q "<svg" "$root/share/icons/hicolor/scalable/apps/$app_id.svg" || fail "no scalable icon"
  desktop-file-validate "$root/share/applications/$app_id.desktop" || fail "the desktop file does not validate"
  appstreamcli validate --no-net --strict "$root/share/metainfo/$app_id.metainfo.xml" || fail "the metainfo does not validate"
}

# Runs the installed binary from a folder of its own, with private folders.
check_runs() {
  local binary="$1" home="$scratch/home-$2"
  mkdir -p "$home/cwd"
  local language=en_US  # a first start in each language: preferences of its own
  run() { (cd "$home/cwd" && env XDG_CONFIG_HOME="$home/config-$language" XDG_DATA_HOME="$home/data" \
             XDG_CACHE_HOME="$home/cache" XDG_PICTURES_DIR="$home/pictures" LANG="$language.UTF-8" LC_ALL= LANGUAGE= \
             SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$binary" "$@"); }
  # Each answer is read whole before it is searched.
  expect() {
    local says="$1" out; shift
    out="$(run "$@")" || fail "$binary $* failed: $out"
    grep -q "$says" <<<"$out" || fail "$binary $* does not say \"$says\": $out"
  }
  expect "^gleamwish [0-9]" --version
  expect "usage: gleamwish" --help
  expect "next five-star" sim odds --kind 0
  expect "^banner 1 (kind 0), 100000 wishes" sim simulate --banner 1 --wishes 100000
  # In both languages: the hub's texts come from the language file, the
  # banner's title from the banners and the catalogue.
  play() {
    language="$1"
    cat >"$home/cwd/check-$language.gwscript" <<SCRIPT
wait 4.2
click hub/disclaimer/Panel/closediscl
wait 0.5
click hub/UI/viewportbanners/List/Banner1
wait 0.3
expect-text hub/UI/gleam/Balance 8000
expect-text hub/UI/InfoPanel/Caption1 "$2"
expect-text hub/UI/InfoPanel/info "0\n90\n10\n50/50"
expect-text hub/UI/viewportbanners/List/Banner1/Title "$3"
quit
SCRIPT
    run --headless --script "check-$language.gwscript" || fail "$binary did not play the $language script with its content"
  }
  play en_US "Five-star within" "Hearthflame Vigil"
  play ru_RU "Пятизвёздочный через" "Бдение у очага"
}

# Under Xvfb, when it is at hand: the window's icon and class.
check_window() {
  local binary="$1"
  command -v Xvfb >/dev/null && command -v xprop >/dev/null || { echo "check_package: no Xvfb or xprop, window not checked"; return; }
  Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$scratch/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 50); do [ -s "$scratch/display" ] && break; sleep 0.1; done
  local display=":$(cat "$scratch/display")" home="$scratch/home-window"
  mkdir -p "$home"
  printf 'wait 4\nquit\n' >"$home/quit.gwscript"
  # A real window: the test suites' dummy video driver is put aside.
  env -u SDL_VIDEODRIVER DISPLAY="$display" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" \
    XDG_CACHE_HOME="$home/cache" XDG_PICTURES_DIR="$home/pictures" \
    SDL_AUDIODRIVER=dummy "$binary" --script "$home/quit.gwscript" >"$home/log" 2>&1 &
  local game=$! props=""
  for _ in $(seq 60); do
    props="$(DISPLAY="$display" xprop -name Gleamwish WM_CLASS _NET_WM_ICON 2>/dev/null | head -n 2)" && [ -n "$props" ] && break
    sleep 0.1
  done
  wait "$game" || fail "the windowed game failed: $(cat "$home/log")"
  kill "$xvfb_pid"; xvfb_pid=""
  echo "$props"
  grep -q 'WM_CLASS(STRING) = "gleamwish", "gleamwish"' <<<"$props" || fail "the window's class is not gleamwish"
  grep -q "_NET_WM_ICON(CARDINAL) = .*Icon (64 x 64)" <<<"$props" || fail "the window has no 64x64 icon"
  grep -q "StartupWMClass=gleamwish" "$2" || fail "the desktop file does not name the window's class"
}

echo "== cmake --install into a scratch prefix"
cmake --install "$build" --prefix "$scratch/prefix" >/dev/null
check_files "$scratch/prefix"
check_runs "$scratch/prefix/bin/gleamwish" prefix

echo "== the Debian package, unpacked into a scratch root"
(cd "$build" && cpack -G DEB -B "$scratch/cpack" >"$scratch/cpack.log" 2>&1) || { cat "$scratch/cpack.log"; fail "cpack failed"; }
deb="$(ls "$scratch"/cpack/gleamwish_*.deb)"
info="$(dpkg-deb --field "$deb" Package Section Depends Description)"
echo "$info" | head -n 4
grep -q "^Section: games" <<<"$info" || fail "the package's section is not games"
grep -q "libSDL2-2.0-0" <<<"$info" || grep -q "libsdl2-2.0-0" <<<"$info" || fail "the package does not depend on SDL2"
grep -q "fonts-dejavu-core" <<<"$info" || fail "the package does not depend on its font"
contents="$(dpkg-deb --contents "$deb")"
grep -q "./usr/share/doc/gleamwish/copyright" <<<"$contents" || fail "the package has no copyright file"
dpkg-deb -x "$deb" "$scratch/root"
check_files "$scratch/root/usr"
check_runs "$scratch/root/usr/bin/gleamwish" root
check_window "$scratch/root/usr/bin/gleamwish" "$scratch/root/usr/share/applications/$app_id.desktop"
echo "check_package: $(basename "$deb"), $(stat -c %s "$deb") bytes: all checks passed"
