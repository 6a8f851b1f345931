#!/usr/bin/env bash
# Extracts every _("...") text of src/ and merges it into the Spanish catalogue.
# New texts arrive untranslated; translate them in default.po before committing
# (the build refuses nothing, but an untranslated text shows in English).
set -euo pipefail
cd "$(dirname "$0")/.."
po=locale/es/LC_MESSAGES/default.po
pot=$(mktemp --suffix=.pot)
trap 'rm -f "$pot"' EXIT
find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort |
    xgettext --files-from=- --language=C++ --keyword=_ --keyword=N_ --keyword=setText --keyword=setWindowTitle --keyword=setToolTip --keyword=addAction --keyword=addMenu --keyword=setTitle --keyword=addTab:2 --keyword=addItem --keyword=addRow --keyword=setPlaceholderText --keyword=QLabel --keyword=QPushButton --keyword=QCheckBox --keyword=QRadioButton --keyword=QGroupBox --keyword=QAction --keyword=addButton:2 --from-code=UTF-8 \
        --package-name="Vorlix Contable" --no-wrap --sort-by-file -o "$pot"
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
