#!/usr/bin/env bash
# Extracts every translatable text of the window program into the template
# resources/locale/vellumix.pot and merges it into each catalogue there
# (resources/locale/<lang>.po), so that new texts appear as entries to
# translate and texts no longer used become obsolete ones.
#
#   update-translations.sh            rewrite the template and the catalogues
#   update-translations.sh --check    change nothing; fail when the template
#                                     differs from a fresh extraction (the
#                                     creation date aside), or when a catalogue
#                                     lacks a text of it, holds a fuzzy or an
#                                     empty translation, or fails msgfmt -c
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
dir=$root/resources/locale
template=$dir/vellumix.pot

check=0
case "${1:-}" in
  --check) check=1 ;;
  "") ;;
  *) echo "usage: $0 [--check]" >&2; exit 2 ;;
esac

for tool in xgettext msgmerge msgfmt msgattrib; do
  command -v "$tool" >/dev/null || { echo "$0: $tool not found (install gettext)" >&2; exit 2; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The sources of the program in a fixed order, as paths from the top folder,
# so that the template does not change with the machine or the checkout.
# The tests, benchmarks, fuzz targets and generators show no text to a user.
cd "$root"
sources=$work/sources
find app cli hash qol qoaui tools filelist checksum textout settings \
     -type f \( -name '*.cpp' -o -name '*.h' \) | LC_ALL=C sort >"$sources"

# The keywords are the toolkit's translation macros as the sources use them;
# wxGetTranslation takes its text from a table marked with wxTRANSLATE, but a
# literal handed to it directly is a text to translate too. The locations
# name the file only: a line number would change the template at every edit
# that moves a text without changing it.
xgettext --language=C++ --from-code=UTF-8 \
  --keyword=_ --keyword=wxTRANSLATE --keyword=wxGetTranslation:1 \
  --keyword=wxPLURAL:1,2 \
  --keyword=wxGETTEXT_IN_CONTEXT:1c,2 --keyword=wxTRANSLATE_IN_CONTEXT:1c,2 \
  --keyword=wxGETTEXT_IN_CONTEXT_PLURAL:1c,2,3 \
  --flag=wxPLURAL:1:c-format --flag=wxPLURAL:2:c-format \
  --add-comments=TRANSLATORS: --add-location=file \
  --package-name=vellumix --copyright-holder="the vellumix authors" \
  --files-from="$sources" --output="$work/vellumix.pot"

# The header's fields that xgettext leaves as placeholders.
sed -i -e 's/^"Content-Type: text\/plain; charset=CHARSET\\n"$/"Content-Type: text\/plain; charset=UTF-8\\n"/' \
  "$work/vellumix.pot"

without_date() { grep -v '^"POT-Creation-Date:' "$1"; }

if [ "$check" = 0 ]; then
  mkdir -p "$dir"
  if [ -f "$template" ] && diff -q <(without_date "$template") <(without_date "$work/vellumix.pot") >/dev/null; then
    echo "template unchanged"
  else
    cp "$work/vellumix.pot" "$template"
    echo "template written: $template"
  fi
  for po in "$dir"/*.po; do
    [ -e "$po" ] || continue
    msgmerge --quiet --update --backup=none --previous --add-location=file "$po" "$template"
    echo "merged: $po ($(msgfmt --statistics -o /dev/null "$po" 2>&1))"
  done
  exit 0
fi

status=0
if [ ! -f "$template" ]; then
  echo "missing template: $template (run scripts/update-translations.sh)" >&2
  exit 1
fi
if ! diff -u <(without_date "$template") <(without_date "$work/vellumix.pot") >"$work/template.diff"; then
  echo "the template is not current: run scripts/update-translations.sh and commit the result" >&2
  cat "$work/template.diff" >&2
  status=1
fi

for po in "$dir"/*.po; do
  [ -e "$po" ] || continue
  name=${po#"$root"/}
  if ! msgfmt --check --output-file=/dev/null "$po"; then
    echo "$name: msgfmt --check fails" >&2
    status=1
  fi
  # Merged with the fresh template, the catalogue shows the texts it lacks
  # as empty entries.
  msgmerge --quiet --no-fuzzy-matching --output-file="$work/merged.po" "$po" "$work/vellumix.pot"
  stats=$(msgfmt --statistics --output-file=/dev/null "$work/merged.po" 2>&1)
  if grep -qE 'fuzzy|untranslated' <<<"$stats"; then
    echo "$name: $stats" >&2
    for kind in --only-fuzzy --untranslated; do
      # Everything after the header entry.
      msgattrib "$kind" --no-obsolete --no-location "$work/merged.po" | sed '1,/^$/d' >&2
    done
    status=1
  fi
done
exit $status
