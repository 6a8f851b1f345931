// The selection controls as the sales history filter places them: the
// customer and item pickers, the dates with their keys and the calendar, the
// type and subtype lists, and the year and period that exclude the dates.
#include "sales_fixture.h"

#include "ledger/inquiry/GLFilterNumberBox.h"
#include "sales/history/SalesHistoryFilterForm.h"
#include "shell/services/RangeDateEdit.h"
#include "sales/selection/SalesSelectionControls.h"
#include "shell/Globals.h"
#include "shell/lists/ChoiceEdit.h"
#include "shell/lists/ListCombo.h"
#include "shell/services/CalendarForm.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/WindowRegistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>

namespace vorlix::sales {
namespace {

// Drives the selection controls inside a real sales history filter form by sending key events,
// clicks and focus changes, then reads back the chosen ids, dates and texts. The customer and item
// pickers are replaced by stubs that log each request in requests and return answer, so a test
// sets answer first, acts, and then checks both the log and the control. The short date format is
// a shared global, so the fixture saves it, fixes a day-first format for the typed dates, and puts
// the old one back on destruction.
class SelectionControls : public test::SalesTest {
  protected:
    SelectionControls() {
        format_ = shell::ShortDateFormat;
        shell::ShortDateFormat = "dd/MM/yyyy";
        // An empty answer plays the part of Cancel, and a filled one is the id the user picked.
        // Both kinds write to the same list, so requests keeps the order across customer and item.
        ui::registerPicker("Customer",
                           [this](const ui::PickRequest& request, const QRect&) -> std::optional<QVariant> {
                               requests << request;
                               return answer;
                           });
        ui::registerPicker("Item",
                           [this](const ui::PickRequest& request, const QRect&) -> std::optional<QVariant> {
                               requests << request;
                               return answer;
                           });
        dialog.show();
        QApplication::setActiveWindow(&dialog);  // focus moves only in the active window
    }
    ~SelectionControls() override { shell::ShortDateFormat = format_; }

    // sendEvent delivers the key at once and straight to the target, so its effect can be checked
    // on the next line and the target need not have the focus.
    static void key(QWidget* target, int code, const QString& text = {},
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QKeyEvent press(QEvent::KeyPress, code, modifiers, text);
        QApplication::sendEvent(target, &press);
    }
    SalesSelectionControls& controls() { return *dialog.controls; }

    TfrmSalesHistoryFilter dialog;
    QList<ui::PickRequest> requests;
    std::optional<QVariant> answer;

  private:
    QString format_;
};

TEST_P(SelectionControls, TypingInTheCustomerEditOpensThePickerByNameWithThatKeyAndDeleteClears) {
    answer = QVariant(qint64(1));
    key(controls().customer->edit, Qt::Key_3, "3");
    ASSERT_EQ(requests.size(), 1);
    EXPECT_EQ(requests[0].kind, "Customer");
    EXPECT_EQ(requests[0].firstKey, "3");
    EXPECT_TRUE(requests[0].allowSuspended);
    EXPECT_EQ(requests[0].order, "CustomerName1");
    EXPECT_EQ(controls().SelectedCustomerID(), 1);
    EXPECT_EQ(controls().customer->edit->text(), "Ann \"Big\" Shop");

    // Without a reset the stub would keep returning customer 1, and a cancelled pick could not be
    // told from a repeated one.
    answer.reset();  // Cancel leaves the customer
    controls().customer->button->click();
    EXPECT_EQ(requests.last().firstKey, "");
    EXPECT_EQ(requests.last().currentId.toLongLong(), 1);
    EXPECT_EQ(controls().SelectedCustomerID(), 1);

    answer = QVariant(qint64(4));
    key(controls().item->edit, Qt::Key_Return, "\r", Qt::ControlModifier);
    EXPECT_EQ(requests.last().kind, "Item");
    EXPECT_EQ(requests.last().order, "ItemDescription1");
    EXPECT_EQ(controls().item->edit->text(), "Unflagged thing");
    // Backspace must neither clear the item nor open the picker; only Delete empties it.
    key(controls().item->edit, Qt::Key_Backspace, "\b");
    EXPECT_EQ(controls().SelectedItemID(), 4);
    key(controls().item->edit, Qt::Key_Delete);
    EXPECT_EQ(controls().SelectedItemID(), 0);
    EXPECT_EQ(controls().item->edit->text(), "");
    // The three requests are the typed 3, the button click and Ctrl+Return; Backspace and Delete
    // added none.
    EXPECT_EQ(requests.size(), 3);
}

TEST_P(SelectionControls, DateKeysStepFromTodayReadTwoDigitYearsAndClearTheYearAndPeriod) {
    shell::RangeDateEdit& from = *controls().dateFrom;
    // A fixed today makes the steps predictable: the first plus gives 16 June, and two minuses
    // from there give 14 June.
    from.today = [] { return QDate(2021, 6, 15); };
    dialog.year->setValue(2021);
    dialog.period->setValue(3);
    from.edit->setFocus();
    key(from.edit, Qt::Key_Plus, "+");
    EXPECT_EQ(from.date(), QDate(2021, 6, 16));
    // Setting the date must release both the year and the period, since they and the dates exclude
    // each other.
    EXPECT_TRUE(dialog.year->all());
    EXPECT_TRUE(dialog.period->all());
    key(from.edit, Qt::Key_Minus, "-");
    key(from.edit, Qt::Key_Minus, "-");
    EXPECT_EQ(from.date(), QDate(2021, 6, 14));

    from.setDate(QDate(1999, 12, 31));
    key(from.edit, Qt::Key_Plus, "+");
    EXPECT_EQ(from.date(), QDate(2000, 1, 1));

    // The typed text is read day first, so 04/03 is 4 March. The years show the century rule: 75
    // goes back to 1975, while 50 and 00 go to 2050 and 2000.
    for (const auto& [typed, year] : {std::pair{"04/03/75", 1975}, {"04/03/50", 2050}, {"04/03/00", 2000}}) {
        from.edit->setFocus();
        from.edit->setText(typed);
        controls().editCountry->setFocus();  // leaving reads it
        EXPECT_EQ(from.date(), QDate(year, 3, 4)) << typed;
        EXPECT_EQ(from.edit->text(), QDate(year, 3, 4).toString("dd MMM yy"));
    }

    // A date that cannot be read keeps the focus and the date.
    from.edit->setFocus();
    from.edit->setText("31/02/21");
    controls().editCountry->setFocus();
    EXPECT_EQ(company.dialogs().lastLine(), "error: '31/02/21' is not a valid date");
    // The last pass of the loop left 4 March 2000, and the rejected text must not replace it.
    EXPECT_EQ(from.date(), QDate(2000, 3, 4));

    // Choosing a year clears both dates.
    controls().dateTo->setDate(QDate(2021, 1, 1));
    // The date To is filled just before and the date From still holds 2000, so both have something
    // to lose when the click switches the year from all to one year.
    dialog.year->chkAll->click();
    EXPECT_FALSE(dialog.year->all());
    EXPECT_FALSE(from.date().isValid());
    EXPECT_FALSE(controls().dateTo->date().isValid());
    EXPECT_EQ(controls().dateTo->edit->text(), "");
}

TEST_P(SelectionControls, TheCalendarSetsTheDateAndClearsThePeriod) {
    dialog.period->setValue(4);
    // The handler must be in place before the button is clicked, because the click opens the
    // calendar and the handler answers it. The cast to a reference throws if some other dialog
    // appears.
    company.dialogs().modal(QDialog::Accepted, [](QDialog& d) {
        auto& calendar = dynamic_cast<shell::TfrmCalendar&>(d);
        EXPECT_EQ(calendar.windowTitle(), "Date To");
        calendar.SetDate(QDate(2021, 2, 3));
    });
    controls().dateTo->button->click();
    EXPECT_EQ(controls().dateTo->date(), QDate(2021, 2, 3));
    EXPECT_TRUE(dialog.period->all());
}

TEST_P(SelectionControls, ATypeLimitsTheSubtypesAndChoosingAnotherClearsTheSubtype) {
    QComboBox& type = *controls().cboItemType;
    QComboBox& subtype = *controls().cboItemSubtype;
    EXPECT_EQ(subtype.count(), 2);
    shell::chooseId(type, 1);
    // Qt emits activated only for a choice made by the user, so after a choice made in code the
    // test emits it by hand to make the subtype list follow.
    Q_EMIT type.activated(type.currentIndex());
    ASSERT_EQ(subtype.count(), 1);
    EXPECT_EQ(subtype.itemText(0), "Small");
    // A subtype of type 1 is chosen first so that the change to type 2 has something to clear.
    shell::chooseId(subtype, 11);
    shell::chooseId(type, 2);
    Q_EMIT type.activated(type.currentIndex());
    EXPECT_EQ(controls().SelectedItemSubtypeID(), 0);
    EXPECT_EQ(subtype.itemText(0), "Cash");
    shell::chooseId(subtype, 21);
    // Deleting the type lifts the limit but keeps the subtype: 21 stays selected while the list
    // grows back to both entries.
    key(&type, Qt::Key_Delete);
    EXPECT_EQ(controls().SelectedItemTypeID(), 0);
    EXPECT_EQ(controls().SelectedItemSubtypeID(), 21);
    EXPECT_EQ(subtype.count(), 2);

    ASSERT_GE(controls().cboSalesman->count(), 1);
    EXPECT_EQ(controls().cboSalesman->itemText(0), "Lopez");  // no first name: the last name alone
    shell::chooseId(*controls().cboSalesman, 5);
    key(controls().cboSalesman, Qt::Key_Delete);
    EXPECT_EQ(controls().SelectedSalesmanID(), 0);
}

TEST_P(SelectionControls, TabGoesDownTheRowsAsLaidOut) {
    QStringList names;
    QWidget* at = controls().cboSalesman;
    // The focus chain is a ring, so the walk is ended by the count of 16 stops and not by a last
    // widget.
    for (int i = 0; i < 16; ++i, at = at->nextInFocusChain()) {
        // The chain also holds labels, containers and hidden widgets that Tab passes over, so
        // these are skipped before a name is taken.
        while (at->focusPolicy() == Qt::NoFocus || !at->isVisibleTo(&dialog))
            at = at->nextInFocusChain();
        names << at->objectName();
    }
    EXPECT_EQ(names,
              QStringList({"cboSalesman", "editCustomer", "cboItemType", "cboItemSubtype", "editItem",
                           "editCountry", "editYear", "chkYearAll", "editPeriod", "chkPeriodAll",
                           "editDateFrom", "editDateTo", "editInvoiceNo", "btnOK", "btnCancel", "btnReset"}));
}

VORLIX_BOTH_BACKENDS(SelectionControls);

}  // namespace
}  // namespace vorlix::sales
