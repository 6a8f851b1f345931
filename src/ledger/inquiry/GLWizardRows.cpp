/*
 * Builds filter rows into a grid that the caller owns and hands back the created widgets so the
 * caller can read them. The page is the parent of the widgets and so deletes them, while the given
 * watcher sees the events of the edits and lists before they do. Rows are placed from the index
 * passed in, with labels in column 0 and inputs in column 1.
 */
#include "ledger/inquiry/GLWizardRows.h"

#include "ledger/inquiry/GLFilterSubAccountList.h"
#include "shell/services/LookUpsData.h"
#include "ui/language/Translate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

namespace vorlix::ledger {
namespace {

QLineEdit* edit(const char* name, int characters, QWidget& parent) {
    auto* e = new QLineEdit(&parent);
    e->setObjectName(name);
    e->setMaxLength(characters);
    // Room for two digits more than the limit plus 12 pixels: a year of 4 characters gets the
    // width of six zeros.
    e->setFixedWidth(e->fontMetrics().horizontalAdvance(QString(characters + 2, '0')) + 12);
    return e;
}

}  // namespace

GLPeriodRangeEdits addPeriodRangeRow(QGridLayout& grid, int row, QWidget& page, QObject& watcher) {
    // Callers pick edits by position, so this order is part of the result: from period, from year,
    // to period, to year.
    const GLPeriodRangeEdits edits{edit("editGLPeriod", 2, page), edit("editGLYear", 4, page),
                                   edit("editGLPeriodTo", 2, page), edit("editGLYearTo", 4, page)};
    auto* periodRow = new QHBoxLayout;
    periodRow->addWidget(edits[0]);
    periodRow->addWidget(edits[1]);
    periodRow->addSpacing(12);
    periodRow->addWidget(new QLabel(_("To:"), &page));
    periodRow->addWidget(edits[2]);
    periodRow->addWidget(edits[3]);
    // The stretch takes the spare width and keeps the edits together at the left.
    periodRow->addStretch();
    grid.addWidget(new QLabel(_("Period:"), &page), row, 0);
    grid.addLayout(periodRow, row, 1);
    for (QLineEdit* e : edits)
        e->installEventFilter(&watcher);
    return edits;
}

std::array<GLFilterSubAccountList*, 3> addSubAccountRows(QGridLayout& grid, int firstRow, QWidget& page,
                                                         QObject& watcher) {
    shell::TdmLookUps& lookups = shell::lookUps();
    ui::DataSource* lists[3] = {lookups.dsGLAcSub1, lookups.dsGLAcSub2, lookups.dsGLAcSub3};
    std::array<GLFilterSubAccountList*, 3> made{};
    for (int i = 0; i < 3; ++i) {
        // Creating a list also opens its lookup table when that is closed.
        auto* list = made[size_t(i)] = new GLFilterSubAccountList(*lists[i], &page);
        list->setObjectName(QString("cboSubAccount%1").arg(i + 1));
        list->installEventFilter(&watcher);
        // The number goes in after translation, so a translated text must keep its %1.
        grid.addWidget(new QLabel(_("Subaccount %1:").arg(i + 1), &page), firstRow + i, 0);
        grid.addWidget(list, firstRow + i, 1, Qt::AlignLeft);
    }
    return made;
}

}  // namespace vorlix::ledger
