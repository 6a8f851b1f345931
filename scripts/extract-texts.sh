#!/usr/bin/env bash
# Extracts every text of src/ marked for the catalogue into the template given
# as the only argument. The keywords name every function that takes an English
# text to show: the translator (C_ takes the sense of the text first, as its
# context), the Qt setters and constructors, and the program's own menu, window
# and message builders.
set -euo pipefail
cd "$(dirname "$0")/.."
keywords=(
  _ N_ C_:1c,2
  # Qt setters and constructors whose texts translateComponent translates.
  setText setWindowTitle setToolTip setTitle setPlaceholderText addAction addMenu addTab:2 addItem addRow
  addButton:2 QLabel QPushButton QCheckBox QRadioButton QGroupBox QAction QMenu:1
  # The program's builders: item(menu, name, caption), submenu(menu, name, caption),
  # popup(name, caption), module(name, caption), label(name, caption), sortItem(menu, order, name,
  # caption), newPage(parent, name, heading), newEdit(parent, name, length, hint), toolButton(caption,
  # name), yesNoAllGroup(parent, name, title, ...). Helpers whose caption is elsewhere get N_() texts.
  item:3 submenu:3 popup:2 module:2 label:2 sortItem:4 newPage:3 newEdit:4 toolButton:1 yesNoAllGroup:3
  # (lines2 and mustHaveValue take texts already passed through _())
)
args=()
for k in "${keywords[@]}"; do
  [[ $k == \#* ]] && continue
  args+=("--keyword=$k")
done
find src -name '*.cpp' -o -name '*.h' | LC_ALL=C sort |
    xgettext --files-from=- --language=C++ "${args[@]}" --from-code=UTF-8 \
        --package-name="Vorlix Contable" --no-wrap --sort-by-file -o "$1"
