/*
 * Builds parts for entry pages and hands them back without a parent, so the caller has to place
 * them in a layout or widget that takes ownership. Widgets given to rowOf become children of the
 * row it returns.
 */
#include "ui/controls/EntryParts.h"

#include "ui/controls/DBEdit.h"

#include <QHBoxLayout>

namespace vorlix::ui {

DBEdit* boundEdit(DataSource& source, const char* name, const char* field, int chars) {
    auto* edit = new DBEdit;
    edit->setObjectName(name);
    edit->setDataSource(&source);
    edit->setDataField(field);
    // A minimum, not a fixed width: at 7 pixels a character, 10 characters give 7 * 10 + 12 = 82.
    edit->setMinimumWidth(edit->fontMetrics().averageCharWidth() * chars + 12);
    return edit;
}

QToolButton* smallButton(const char* name, const char* text) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(text);
    return button;
}

QWidget* rowOf(std::initializer_list<QWidget*> widgets, bool stretch) {
    auto* line = new QWidget;
    auto* row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    for (QWidget* w : widgets)
        row->addWidget(w);
    if (stretch)
        row->addStretch();
    return line;
}

void makeBold(QWidget* w) {
    QFont font = w->font();
    font.setBold(true);
    w->setFont(font);
}

}  // namespace vorlix::ui
