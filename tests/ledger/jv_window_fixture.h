// Base of the voucher window tests: the voucher test company, the open entry
// window and its line grid, the grid's columns by field and the focus on a
// cell. Every window goes at the end while the company it reads is still there.
#pragma once

#include "jv_entry_fixture.h"

#include "ledger/vouchers/entry/JVForm.h"
#include "ui/controls/DBGrid.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QPointer>
#include <gtest/gtest.h>

namespace vorlix::test {

class JVWindowTest : public ::testing::Test {
  protected:
    void TearDown() override {
        QList<QPointer<QWidget>> windows;
        for (QWidget* w : ui::windowRegistry().windows())
            windows << w;
        for (const QPointer<QWidget>& w : windows)
            delete w.data();
    }
    void open(ledger::TfrmJV* w) {
        ASSERT_NE(w, nullptr);
        window = w;
        window->show();
        window->activateWindow();
        QApplication::processEvents();
        grid = window->findChild<ui::DBGrid*>("DBGrid1");
    }
    int column(const QString& field) {
        for (int c = 0; c < grid->columnCount(); ++c)
            if (grid->columns()[c].fieldName == field)
                return c;
        ADD_FAILURE() << "no column " << field.toStdString();
        return 0;
    }
    // The focus in the grid, on `field` of line `row` (0-based).
    void focusCell(int row, const QString& field) {
        grid->setFocus();
        window->tblJVDet().setRecNo(row);
        grid->setCurrentIndex(grid->model()->index(row, column(field)));
    }

    JVEntryFixture f;
    QPointer<ledger::TfrmJV> window;
    ui::DBGrid* grid = nullptr;
};

}  // namespace vorlix::test
