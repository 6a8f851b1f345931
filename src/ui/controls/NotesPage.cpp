/*
 * Builds a page filled by one memo bound to a field, whose context menu holds a checkable action
 * switching word wrap. The page owns the memo, which the caller also gets through the reference.
 */
#include "ui/controls/NotesPage.h"

#include "ui/controls/DBMemo.h"

#include <QAction>
#include <QVBoxLayout>

namespace vorlix::ui {

QWidget* makeNotesPage(DataSource& source, const QString& field, DBMemo*& memo) {
    auto* page = new QWidget;
    memo = new DBMemo;
    memo->setObjectName("memoNotes");
    memo->setDataSource(&source);
    memo->setDataField(field);
    memo->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* popWordWrap = new QAction("Word Wrap", memo);
    popWordWrap->setObjectName("popWordWrap");
    popWordWrap->setCheckable(true);
    // Checked before the connect below, so the handler does not run for it.
    popWordWrap->setChecked(true);
    memo->addAction(popWordWrap);
    // The handler outlives this call, so it captures a copy of the pointer, not the caller's
    // variable.
    DBMemo* notes = memo;
    QObject::connect(popWordWrap, &QAction::toggled, memo, [notes](bool wrap) {
        notes->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
        notes->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded);
    });
    auto* layout = new QVBoxLayout(page);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(memo);
    return page;
}

}  // namespace vorlix::ui
