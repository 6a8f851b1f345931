#!/usr/bin/env bash
# The catalogue check of the test run: fails when a text marked in src/ is
# missing from the Spanish catalogue, untranslated or fuzzy.
set -euo pipefail
cd "$(dirname "$0")/.."
po=locale/es/LC_MESSAGES/default.po
pot=$(mktemp --suffix=.pot)
trap 'rm -f "$pot"' EXIT
scripts/extract-texts.sh "$pot" 2>/dev/null
msgfmt --check -o /dev/null "$po"
# msgcmp counts an untranslated or fuzzy entry of the catalogue as missing.
msgcmp "$po" "$pot"
