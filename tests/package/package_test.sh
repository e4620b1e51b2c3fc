#!/usr/bin/env bash
# The Debian package as a user gets it: built from a copy of the work tree
# with Debian's tools (lintian clean), installed with apt-get, then the
# installed files where Debian's games go, murvello-lab from PATH writing the
# build's own trace, the menu entry's command showing the title under Xvfb,
# the desktop entry and AppStream data valid; purged at the end, leaving no
# file of it, and a game installed from source under /usr/local as it was.
# Usage: package_test.sh SOURCE_DIR BUILD_DIR XTOOL   (exit 77: skipped)
set -uo pipefail
SOURCE=$1 BUILD=$2 XTOOL=$3
SKIP=77
# A user's PATH, the packaged programs first (a game installed from source
# stays in /usr/local).
USER_PATH=/usr/games:/usr/bin:/bin
TRACE_ARGUMENTS=(trace --seed 1 --officers 3 --thieves 20 --frames 600)
INSTALLED=(
  /usr/games/murvello /usr/games/murvello-lab
  /usr/share/games/murvello/data/title.png /usr/share/games/murvello/data/glyphs.bin
  /usr/share/applications/murvello.desktop /usr/share/metainfo/net.murvello.murvello.metainfo.xml
  /usr/share/icons/hicolor/48x48/apps/murvello.png /usr/share/icons/hicolor/512x512/apps/murvello.png
  /usr/share/man/man6/murvello.6.gz /usr/share/man/man6/murvello-lab.6.gz
  /usr/share/doc/murvello/copyright /usr/share/doc/murvello/examples/slurm/murvello-sweep.sbatch
)
# Folders that hold nothing but the package's.
OWN_FOLDERS=(/usr/share/games/murvello /usr/share/doc/murvello)

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || { echo "SKIPPED: installing a package needs root or sudo without a password"; exit $SKIP; }
  sudo=(sudo -n)
fi
if dpkg-query -W -f='${Status}' murvello 2>/dev/null | grep -q 'install ok'; then
  echo "SKIPPED: the murvello package is installed on this machine already; the test would replace it"
  exit $SKIP
fi

work=$(mktemp -d)
installed=0
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
apt() {
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 -y -qq "$@"
}
finish() {
  [ "$installed" -eq 0 ] || apt purge murvello >/dev/null
  rm -rf "$work"
}
trap finish EXIT
# A stop from outside (ctest's time limit) still purges.
trap 'exit 1' INT TERM HUP

from_source() { find /usr/local -path '*murvello*' \( -type f -o -type l \) -exec sha256sum {} + 2>/dev/null | sort; }
before=$(from_source)

started=$SECONDS
deb=$(JOBS=2 "$SOURCE/scripts/build-deb" "$SOURCE" "$work" | grep '/murvello_.*\.deb$') ||
  { echo "FAIL: the package did not build (or lintian found faults)" >&2; exit 1; }
echo "package built and lintian clean in $((SECONDS - started)) s: ${deb##*/}"

# Purged even when the install stops half way (unpacked, not configured).
installed=1
apt install --no-install-recommends "$deb" >/dev/null || { echo "FAIL: apt-get install $deb" >&2; exit 1; }
for file in "${INSTALLED[@]}"; do
  [ -e "$file" ] || fail "$file is not installed"
done

lab=$(PATH=$USER_PATH command -v murvello-lab)
[ "$lab" = /usr/games/murvello-lab ] || fail "murvello-lab from PATH is '$lab', not /usr/games/murvello-lab"
(cd "$work" && PATH=$USER_PATH murvello-lab "${TRACE_ARGUMENTS[@]}" >installed.csv) || fail "the installed murvello-lab trace failed"
"$BUILD/murvello-lab" "${TRACE_ARGUMENTS[@]}" >"$work/built.csv"
cmp -s "$work/installed.csv" "$work/built.csv" || fail "the installed lab's trace differs from the build's"

for check in "desktop-file-validate /usr/share/applications/murvello.desktop" \
             "appstreamcli validate --no-net --pedantic /usr/share/metainfo/net.murvello.murvello.metainfo.xml"; do
  output=$($check 2>&1) || fail "$check: $output"
  remarks=$(grep -v -e '^$' -e 'Validation was successful\.$' <<<"$output")
  [ -z "$remarks" ] || fail "$check: $remarks"
done

# The menu entry's command (its field codes dropped), as the menu starts it.
command=$(sed -n 's/^Exec=//p' /usr/share/applications/murvello.desktop | sed 's/ *%[a-zA-Z]//g')
program=$(PATH=$USER_PATH command -v "${command%% *}")
[ "$program" = /usr/games/murvello ] || fail "the menu entry starts '$program', not /usr/games/murvello"
xvfb-run -a -s "-screen 0 1024x768x24" "$SOURCE/tests/install/window_test.sh" "$program" \
  /usr/share/games/murvello/data/title.png "$XTOOL" "$BUILD/tests/package/shots/packaged-title.png" ||
  fail "the menu entry's command did not show the title"

files=$(dpkg-query -L murvello | while read -r path; do [ -d "$path" ] || echo "$path"; done)
apt purge murvello >/dev/null || fail "apt-get purge murvello"
installed=0
left=$(while read -r path; do [ ! -e "$path" ] || echo "$path"; done <<<"$files")
[ -z "$left" ] || fail "files left after the purge: $left"
for folder in "${OWN_FOLDERS[@]}"; do
  [ ! -e "$folder" ] || fail "$folder is left after the purge"
done
[ "$(from_source)" = "$before" ] || fail "the game installed from source under /usr/local changed"

[ "$failures" -eq 0 ] || exit 1
echo "package test passed in $((SECONDS - started)) s"
