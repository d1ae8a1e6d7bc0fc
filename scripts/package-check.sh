#!/usr/bin/env bash
# Checks the desktop integration and the Debian package on this machine:
# validates the desktop entry, the AppStream metadata and the MIME
# definition, builds the package in a configured release build folder,
# installs it, runs the installed programs (the window under a virtual X
# server), removes the package and checks that none of its files is left.
#   scripts/package-check.sh [BUILD_DIR]     (default build-test; as root)
# Needs what scripts/install-deps.sh installs. The window program runs with
# a home of its own in a temporary directory, never the user's.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(cd "${1:-build-test}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

echo "== validating the desktop files"
# The generated files are current with their sources.
python3 scripts/gen_mime.py "$work/mime.xml"
cmp resources/desktop/vellumix-mime.xml "$work/mime.xml"
python3 scripts/gen_tool_images.py "$work/images.cpp"
cmp qoaui/qoAuiImageData.cpp "$work/images.cpp"
desktop-file-validate resources/desktop/vellumix.desktop
# The file managers' actions: their keys, the validator, and the arguments
# their command lines give the program.
python3 scripts/check-file-actions.py "$build/vellumix"
appstreamcli validate --no-net "$build/org.vellumix.vellumix.metainfo.xml"
xmllint --noout resources/desktop/vellumix-mime.xml
# The MIME database compiler reports what it can't use on standard error
# (the data home is set so that it has no note on the search path to add).
mkdir -p "$work/mime/packages"
cp resources/desktop/vellumix-mime.xml "$work/mime/packages/vellumix.xml"
XDG_DATA_HOME="$work" update-mime-database "$work/mime" 2>"$work/mime.err" || { cat "$work/mime.err"; exit 1; }
if [ -s "$work/mime.err" ]; then cat "$work/mime.err"; exit 1; fi
grep -q "text/x-checksum-md5:md5sum$" "$work/mime/globs2"

if dpkg-query -W -f='${Status}' vellumix 2>/dev/null | grep -q "install ok installed"; then
  echo "a vellumix package is installed already; this check would replace and remove it"
  exit 1
fi

echo "== building the package"
rm -f "$build"/vellumix_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/vellumix_*.deb)
dpkg-deb --info "$deb"

echo "== installing it"
export DEBIAN_FRONTEND=noninteractive
apt-get install -y -qq "$deb"
dpkg -L vellumix > "$work/files"
for f in /usr/bin/vellumix /usr/bin/vellumix-cli \
         /usr/share/applications/vellumix.desktop \
         /usr/share/metainfo/org.vellumix.vellumix.metainfo.xml \
         /usr/share/mime/packages/vellumix.xml \
         /usr/share/kio/servicemenus/vellumix-compute.desktop \
         /usr/share/kio/servicemenus/vellumix-verify.desktop \
         /usr/share/nemo/actions/vellumix-compute.nemo_action \
         /usr/share/nemo/actions/vellumix-verify.nemo_action \
         /usr/share/icons/hicolor/48x48/apps/vellumix.png \
         /usr/share/icons/hicolor/scalable/apps/vellumix.svg \
         /usr/share/man/man1/vellumix.1.gz /usr/share/man/man1/vellumix-cli.1.gz; do
  [ -e "$f" ] || { echo "missing after install: $f"; exit 1; }
done
# The package's triggers brought the MIME database up to date.
grep -q "^text/x-checksum-sha256:" /usr/share/mime/globs || { echo "the MIME types were not registered"; exit 1; }

echo "== running the installed programs"
/usr/bin/vellumix-cli selftest | tail -n 2
mkdir -p "$work/home"
HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" timeout 120 xvfb-run -a -s "-screen 0 1024x700x24" sh -c '
  /usr/bin/vellumix &
  pid=$!
  win=$(timeout 30 xdotool search --sync --onlyvisible --name "^vellumix$" | head -n 1)
  if [ -z "$win" ]; then echo "the window did not appear"; kill $pid; exit 1; fi
  # The window carries the program icon.
  xprop -id "$win" _NET_WM_ICON | grep -q "Icon (" || { echo "the window has no icon"; kill $pid; exit 1; }
  kill $pid
  wait $pid || true
'

echo "== removing it"
apt-get remove -y -qq vellumix
left=0
while read -r f; do
  if [ -f "$f" ] || [ -L "$f" ]; then echo "left after removal: $f"; left=1; fi
done < "$work/files"
[ "$left" = 0 ]
! grep -q "^text/x-checksum-sha256:" /usr/share/mime/globs || { echo "the MIME types stayed registered"; exit 1; }
echo "package check passed"
