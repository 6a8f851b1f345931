// The voucher entry window's widgets: see JVFormUi.h.
#include "ledger/vouchers/entry/JVFormUi.h"

#include "shell/services/DateEdit.h"
#include "ui/controls/DBCheckBox.h"
#include "ui/controls/DBEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/language/Translate.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>

namespace vorlix::ledger {

// Builds the two widget groups of the window, the header rows and the bottom panel. The window
// owns the widgets through Qt parentage, and the struct keeps bare pointers to those that are used
// later. The header's edits and check boxes reach the voucher only through dsJV and a field name,
// so one data source feeds them all. No signal is connected here; the caller wires the commands.
// The caller also has to place what each function returns, the header layout and the panel, in its
// own layout.
QLayout* JVFormUi::buildHeader(QWidget& window) {
    JVFormUi& u = *this;
    auto edit = [&](const QString& field, int chars) {
        auto* e = new ui::DBEdit(&window);
        e->setObjectName("edit" + field);
        e->setDataSource(&u.dsJV);
        e->setDataField(field);
        // The width follows the window's font: with digits 7 pixels wide, 8 characters give 7 * 8
        // + 12 = 68 pixels.
        const int width = window.fontMetrics().horizontalAdvance('0') * chars + 12;
        // Of the edits made here only the description, with 50 characters, passes 20: it may grow
        // with the window, while the short ones keep their size.
        if (chars > 20)
            e->setMinimumWidth(width);
        else
            e->setFixedWidth(width);
        return e;
    };
    u.editJVNumber = edit("JVNumber", 8);
    u.editTransDate = new shell::DateEdit(&window);
    u.editTransDate->setObjectName("editTransDate");
    u.editTransDate->setDataSource(&u.dsJV);
    u.editTransDate->setDataField("TransDate");
    // DateEdit is not made by edit(), so the same width formula is repeated here for 11
    // characters.
    u.editTransDate->setFixedWidth(window.fontMetrics().horizontalAdvance('0') * 11 + 12);
    u.editTransDate->calendarCaption = _("Transaction Date");
    u.btnTransDate = new QToolButton(&window);
    u.btnTransDate->setObjectName("btnTransDate");
    u.btnTransDate->setText("...");
    // Without a focus policy the button is skipped by Tab, and a click on it leaves the focus
    // where it was.
    u.btnTransDate->setFocusPolicy(Qt::NoFocus);
    u.editGLPeriod = edit("GLPeriod", 3);
    u.editGLYear = edit("GLYear", 5);
    u.editTransDescription = edit("TransDescription", 50);
    u.chkRecurring = new ui::DBCheckBox(&window);
    u.chkRecurring->setText("Periódico");  // fixed Spanish caption
    u.chkRecurring->setObjectName("chkRecurring");
    u.chkRecurring->setDataSource(&u.dsJV);
    u.chkRecurring->setDataField("Recurring");
    u.chkAutoReverse = new ui::DBCheckBox(&window);
    u.chkAutoReverse->setText(_("Auto-Reverse"));
    u.chkAutoReverse->setToolTip(_("Create reversing JV in next period"));
    u.chkAutoReverse->setDataSource(&u.dsJV);
    u.chkAutoReverse->setDataField("AutoReverse");
    u.lblPosted = new QLabel(_("POSTED"), &window);
    u.lblPosted->setObjectName("lblPosted");
    u.lblPosted->setStyleSheet("color: red; font-weight: bold");
    u.btnUnpost = new QPushButton(_("Unpost this JV"), &window);
    u.btnUnpost->setObjectName("btnUnpost");

    auto* header = new QGridLayout;
    header->addWidget(new QLabel(_("JV no.:"), &window), 0, 0);
    header->addWidget(u.editJVNumber, 0, 1);
    header->addWidget(new QLabel(_("Date:"), &window), 0, 2);
    auto* date = new QHBoxLayout;
    date->setSpacing(0);
    date->addWidget(u.editTransDate);
    date->addWidget(u.btnTransDate);
    header->addLayout(date, 0, 3);
    header->addWidget(new QLabel(_("Period:"), &window), 0, 4);
    header->addWidget(u.editGLPeriod, 0, 5);
    header->addWidget(u.editGLYear, 0, 6);
    header->addWidget(u.chkRecurring, 0, 7);
    header->addWidget(u.chkAutoReverse, 0, 8);
    header->addWidget(u.lblPosted, 0, 9, Qt::AlignRight);
    header->addWidget(new QLabel(_("Description:"), &window), 1, 0);
    header->addWidget(u.editTransDescription, 1, 1, 1, 8);
    header->addWidget(u.btnUnpost, 1, 9, Qt::AlignRight);
    // Column 9 alone has a stretch factor, so it takes the spare width and its right-aligned label
    // and button stay at the right edge.
    header->setColumnStretch(9, 1);
    return header;
}

QWidget* JVFormUi::buildBottomPanel(QWidget& window) {
    JVFormUi& u = *this;
    u.lblTotals = new QLabel(&window);
    u.lblTotals->setObjectName("lblTotals");
    u.btnOK = new QPushButton(_("&OK"), &window);
    u.btnOK->setDefault(true);
    // "&&" shows one ampersand; the single "&" makes N the shortcut key.
    u.btnOKNew = new QPushButton(_("OK && &New"), &window);
    u.btnCancel = new QPushButton(_("&Cancel"), &window);
    u.btnHelp = new QPushButton(_("&Help"), &window);
    u.Panel2 = new QWidget(&window);
    u.Panel2->setObjectName("Panel2");
    // As the panel's own layout it makes the label and the buttons children of Panel2 when they
    // are added, although they were created on the window.
    auto* bottom = new QHBoxLayout(u.Panel2);
    bottom->setContentsMargins(0, 0, 0, 0);
    // The stretch of 1 gives the totals all the spare width and keeps the buttons together on the
    // right.
    bottom->addWidget(u.lblTotals, 1);
    for (auto* b : {u.btnOK, u.btnOKNew, u.btnCancel, u.btnHelp})
        bottom->addWidget(b);
    u.btnHelp->setEnabled(false);  // no help pages are installed
    return u.Panel2;
}

}  // namespace vorlix::ledger
