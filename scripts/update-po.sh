#!/usr/bin/env bash
# Extracts every marked text of src/ (scripts/extract-texts.sh) and merges it
# into the Spanish catalogue. New texts arrive untranslated; translate them in
# default.po before committing: the catalogue check of the test run fails on a
# marked text that is missing or untranslated.
set -euo pipefail
cd "$(dirname "$0")/.."
po=locale/es/LC_MESSAGES/default.po
pot=$(mktemp --suffix=.pot)
trap 'rm -f "$pot"' EXIT
scripts/extract-texts.sh "$pot"
if [[ -f $po ]]; then
    msgmerge --quiet --update --backup=none --no-fuzzy-matching --no-wrap --sort-by-file "$po" "$pot"
else
    mkdir -p "$(dirname "$po")"
    msginit --no-translator --locale=es --no-wrap -i "$pot" -o "$po"
    sed -i 's/charset=ASCII/charset=UTF-8/' "$po"
fi
# Texts no longer in the sources are dropped rather than kept as obsolete entries.
msgattrib --no-obsolete --no-wrap --sort-by-file -o "$po" "$po"
msgfmt --check --statistics -o /dev/null "$po"
