// The AR invoice entry window offscreen: numbering and captions through the
// opener, the year and period, the customer change, saving with its refusals,
// Cancel's write-back of the lines, the close question and the posted lock.
#include "invoice_fixture.h"

#include "receivables/invoices/ARInvoiceForm.h"
#include "receivables/invoices/ARInvoiceNotesForm.h"
#include "receivables/invoices/ARInvoicePOSPmtForm.h"
#include "receivables/invoices/InvoicePrintList.h"
#include "receivables/invoices/InvoicesRegistration.h"
#include "shell/services/YearEdit.h"
#include "ui/controls/DBGrid.h"
#include "ui/pickers/Pickers.h"
#include "ui/windows/SalesHistoryPreset.h"
#include "ui/windows/WindowRegistry.h"

#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QToolTip>

namespace vorlix::receivables {
namespace {

// Opens invoice windows through the window registry, as the program would, and replaces the
// customer picker with one that answers at once. The tests act on the window's own tables and
// buttons, then compare the dialog log and the stored rows.
class InvoiceWindow : public test::InvoiceTest {
  protected:
    InvoiceWindow() {
        addItemType(9, "Service", false);
        // Items 1 to 8 cost 33.33 each with tax code G, so three of them make 99.99, a sum on
        // which rounding the tax per line or on the total gives different cents.
        for (int id = 1; id <= 8; ++id)
            addItem(id, QString("Item %1").arg(id), 9, 1.00, 33.33, "G");
        registerInvoices();
        // Keeps the request in asked, so that a test can see what the window wanted, and returns
        // chosen, so that a test picks the customer beforehand. The lambda holds this fixture's
        // address and must not be called after the fixture is gone.
        ui::registerPicker("Customer",
                           [this](const ui::PickRequest& request, const QRect&) -> std::optional<QVariant> {
                               asked = request;
                               return chosen;
                           });
    }
    // Removes windows that a test left open or that a failed ASSERT abandoned. This runs before
    // the base fixture is destroyed, so the windows go while the company they work on still
    // exists.
    ~InvoiceWindow() override {
        for (QWidget* w : ui::windowRegistry().windows())
            delete w;
    }
    // Id 0 opens a new invoice, another id a stored one. The result is null when the registry did
    // not show a window; otherwise the window just opened is taken from the end of the registry's
    // list, so call this before anything else opens one.
    TfrmARInvoice* open(qint64 id) {
        if (ui::windowRegistry().openDocument("ARInvoice", id) != ui::WindowRegistry::OpenResult::Shown)
            return nullptr;
        return qobject_cast<TfrmARInvoice*>(ui::windowRegistry().windows().last());
    }
    // Goes through the window's table and not straight to the database, so the window's reactions
    // to the item, the quantity and the post all run. The item comes first because choosing one
    // fills in a quantity of 1, which the wanted quantity then replaces.
    static void addWindowLine(TfrmARInvoice& w, qint64 item, double quantity) {
        w.tblARInvDet.append();
        w.tblARInvDet.fieldByName("ItemID").setValue(item);
        w.tblARInvDet.fieldByName("Quantity").setValue(quantity);
        w.tblARInvDet.post();
    }
    // Delivers the press synchronously to the target, whether or not it has the focus, so its
    // effects can be checked on the next line. The text matters as well as the code: it is what
    // the pickers and the notes pop-up receive as the first character.
    static void key(QWidget* target, int code, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, code, {}, text);
        QApplication::sendEvent(target, &press);
    }
    ui::PickRequest asked;
    // Customer 1 unless a test sets another id before it calls chooseCustomer or types in the
    // customer box.
    std::optional<QVariant> chosen = QVariant(1);
};

TEST_P(InvoiceWindow, NewInvoiceIsNumberedCaptionedAndNamedPerInstance) {
    // The counters hold the next invoice id and the next invoice number, in that order.
    setCounters(40, 1500);
    TfrmARInvoice* w = open(0);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->objectName(), "frmARInvoice");
    EXPECT_EQ(w->windowTitle(), "New Invoice");
    EXPECT_EQ(w->tblARInv.fieldByName("ARInvoiceID").asInteger(), 40);
    EXPECT_EQ(w->tblARInv.fieldByName("InvoiceNo").asString(), "1500");
    EXPECT_EQ(w->tblARInv.fieldByName("WarehouseID").asInteger(), 1);
    EXPECT_EQ(w->shipToText(), "");

    key(w->customerNameBox(), Qt::Key_A, "a");  // a typed key opens the picker with it
    EXPECT_EQ(asked.firstKey, "a");
    EXPECT_FALSE(asked.allowSuspended);
    // The number was assigned on opening, but the caption shows it only once a customer has been
    // chosen.
    EXPECT_EQ(w->windowTitle(), "Invoice 1500");
    EXPECT_EQ(w->shipToText(), "Same");
    EXPECT_EQ(w->termsText(), "Net 0");
    EXPECT_EQ(w->taxLabelText(), "GST: 0.00     ");

    // The first invoice is still unsaved here, so getting 1501 shows that a number is used up when
    // the window opens, not when it is saved.
    TfrmARInvoice* second = open(0);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->objectName(), "frmARInvoice_1");
    EXPECT_EQ(second->tblARInv.fieldByName("InvoiceNo").asString(), "1501");
}

TEST_P(InvoiceWindow, HeldControlTableAndCancelLeavesNoWindowAndNoInvoice) {
    setCounters(40, 1500);
    // A second connection holds the control table exclusively, so the window cannot take its
    // numbers from it. The exclusive flag has to be set before the table is opened.
    engine::Table held(company.server().openAnother(), "ARInvCtl.DAT");
    held.exclusive = true;
    held.open();
    // Answers are queued ahead, because the retry question is asked inside openDocument.
    company.dialogs().answer(ui::Answer::Cancel);
    // Calls the registry directly because open() would turn every failure into null and hide that
    // the result is Refused.
    EXPECT_EQ(ui::windowRegistry().openDocument("ARInvoice", 0), ui::WindowRegistry::OpenResult::Refused);
    EXPECT_EQ(company.dialogs().lastLine(),
              "retryCancel: Unable to open AR Control table exclusively...\nPlease try again later.");
    // Runs the pending deferred deletes; until then a closed window could still be in the
    // registry's list.
    flushDeletes();
    EXPECT_TRUE(ui::windowRegistry().windows().isEmpty());
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARInv"), 0);
}

TEST_P(InvoiceWindow, DateSetsTheFiscalPeriodAndTheYearTakesTwoDigits) {
    engine::Table& c = company.context().tblCompany();
    c.edit();
    // With the year ending in June, July is period 1. October 2024 is therefore period 4, and it
    // belongs to the year named after its end, 2025.
    c.fieldByName("YearEndMonth").setValue(6);
    c.post();
    TfrmARInvoice* w = open(0);
    ASSERT_NE(w, nullptr);
    engine::Table& t = w->tblARInv;
    t.fieldByName("InvoiceDate").setValue(QDate(2024, 10, 3));
    EXPECT_EQ(t.fieldByName("GLPeriod").asInteger(), 4);
    EXPECT_EQ(t.fieldByName("GLYear").asInteger(), 2025);
    // The century turns between 49 and 50: 49 becomes 2049 and 50 becomes 1950. Three digits are
    // refused with an exception, and the field keeps the 1950 it had.
    t.fieldByName("GLYear").setText("49");
    EXPECT_EQ(t.fieldByName("GLYear").asInteger(), 2049);
    t.fieldByName("GLYear").setText("50");
    EXPECT_EQ(t.fieldByName("GLYear").asInteger(), 1950);
    try {
        t.fieldByName("GLYear").setText("100");
        FAIL() << "year 100 accepted";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString(e.what()),
                  "Period invalid...\nEnter year as 2 digits.\nExample: for 2017 enter 17");
    }
    EXPECT_EQ(t.fieldByName("GLYear").asInteger(), 1950);
}

TEST_P(InvoiceWindow, CustomerChangeKeepsTheLinesAndMovesTheAmountByTheTax) {
    addInvoice(7, "700", 100.00);
    addLine(7, 1, 5, 2.0);
    // Customer 2 has a tax assigned but also an exemption number for both taxes, so the exemption
    // has to win over Tax1ID.
    insert("Customer", {{"CustomerID", 2},
                        {"CustomerNo", "2"},
                        {"CustomerName", "Exempt"},
                        {"Tax1ID", 1},
                        {"Tax1ExemptionNo", "EX-1"},
                        {"Tax2ExemptionNo", "EX-2"},
                        {"ShipToCity", "Lima"},
                        {"ShipToName", "Dock 4"}});
    TfrmARInvoice* w = open(7);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Invoice 700");
    // 7 % on the line total of 100.00.
    EXPECT_DOUBLE_EQ(w->taxes().tax1, 7.00);
    EXPECT_EQ(w->taxLabelText(), "GST: 7.00     ");
    chosen = QVariant(2);
    w->chooseCustomer();
    EXPECT_EQ(w->taxLabelText(), "Tax exempt customer");
    // A customer with its own ship-to name shows that name; the first test's customer shows
    // "Same".
    EXPECT_EQ(w->shipToText(), "Dock 4");
    // The tax of 7.00 is gone and only the goods remain in the amount.
    EXPECT_DOUBLE_EQ(w->tblARInv.fieldByName("InvoiceAmount").asCurrency().toDouble(), 100.00);
    // Each entry of lines() reads invoice id, Seq, item and quantity.
    EXPECT_EQ(lines(), QStringList{"7 1 5 2"});

    // A suspended customer is refused and the previous one stays.
    insert("Customer",
           {{"CustomerID", 3}, {"CustomerNo", "3"}, {"CustomerName", "Held"}, {"Suspended", true}});
    // The stub picker returns the suspended customer although the window asks for none, so this
    // reaches the window's own check on the chosen record.
    chosen = QVariant(3);
    w->chooseCustomer();
    EXPECT_EQ(company.dialogs().lastLine(), "error: Customer '3: Held' has been suspended");
    EXPECT_EQ(w->tblARInv.fieldByName("CustomerID").asInteger(), 2);
}

TEST_P(InvoiceWindow, SaveRefusesWithoutLinesAndADuplicateNumberThenStores) {
    addInvoice(7, "700", 100.00, true);
    addItem(30, "Sample", 9, 1.00, 0.00);
    // The next number, 700, is already used by the posted invoice 7, so the new invoice starts
    // with a duplicate number.
    setCounters(8, 700);
    // A QPointer turns null when the window is deleted, which is how the tests see that a save or
    // cancel really closed it. A plain pointer would dangle.
    QPointer<TfrmARInvoice> w = open(0);
    ASSERT_TRUE(w);
    w->chooseCustomer();
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Items have not been entered");
    // Each refusal also moves the focus to the control that has to be corrected.
    EXPECT_EQ(w->focusWidget(), w->controlAt(InvoiceFocus::Lines));
    addWindowLine(*w, 30, 1.0);
    // The zero amount question comes before the check for a unique number, so it needs an answer
    // even though this save is refused afterwards.
    company.dialogs().answer(ui::Answer::Ok);  // the zero amount
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_EQ(company.dialogs().lastLine(), "error: Invoice no. must be unique");
    EXPECT_EQ(w->focusWidget(), w->controlAt(InvoiceFocus::InvoiceNo));
    // The refused record is still being inserted, so the number can be corrected and the same
    // window saved again.
    EXPECT_EQ(w->tblARInv.state(), engine::DatasetState::Insert);
    w->tblARInv.fieldByName("InvoiceNo").setValue("701");
    // The second attempt runs all the checks again, including the zero amount question, so another
    // answer is needed.
    company.dialogs().answer(ui::Answer::Ok);
    EXPECT_TRUE(w->btnOKClick());
    EXPECT_EQ(
        company.dialogs().lastLine(),
        "okCancel: Invoice amount is zero.\nNote: It will not show on the invoices list if \"Outstanding\" "
        "is selected.");
    flushDeletes();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(rows("SELECT ARInvoiceID, InvoiceNo, CustomerID, WarehouseID, Posted FROM ARInv WHERE "
                   "ARInvoiceID = 8"),
              QStringList{"8 701 1 1 False"});
    EXPECT_EQ(lines(), QStringList{"8 1 30 1"});
}

TEST_P(InvoiceWindow, CancelRemovesNewLinesAndRestoresChangedOnes) {
    QPointer<TfrmARInvoice> fresh = open(0);
    ASSERT_TRUE(fresh);
    for (int item = 1; item <= 3; ++item)
        addWindowLine(*fresh, item, 1.0);
    // Lines are stored as soon as they are posted, while the invoice itself is still unsaved.
    // Cancel therefore has to delete them from the table and cannot just drop the header.
    EXPECT_EQ(lines().size(), 3);
    fresh->btnCancelClick();
    flushDeletes();
    EXPECT_TRUE(fresh.isNull());
    EXPECT_TRUE(lines().isEmpty());

    addInvoice(7, "700", 100.00);
    addLine(7, 3, 5, 2.0);
    addLine(7, 4, 6, 1.0);
    // The snapshot is taken before the window opens. Below, one line is changed from 2 to 9, one
    // is deleted and one is added, so that Cancel has to undo all three kinds of change.
    const QStringList before = lines();
    QPointer<TfrmARInvoice> stored = open(7);
    ASSERT_TRUE(stored);
    stored->tblARInvDet.first();
    stored->tblARInvDet.edit();
    stored->tblARInvDet.fieldByName("Quantity").setValue(9.0);
    stored->tblARInvDet.post();
    stored->tblARInvDet.last();
    stored->tblARInvDet.deleteRecord();
    addWindowLine(*stored, 8, 1.0);
    // The new line gets Seq 5 although Seq 4 has just been deleted, so it cannot collide with the
    // deleted line when Cancel puts that one back.
    EXPECT_EQ(lines(), (QStringList{"7 3 5 9", "7 5 8 1"}));  // numbered after the highest stored Seq
    stored->btnCancelClick();
    flushDeletes();
    EXPECT_TRUE(stored.isNull());
    EXPECT_EQ(lines(), before);
}

TEST_P(InvoiceWindow, CloseQuestionCancelKeepsTheWindowAndThePendingEdit) {
    addInvoice(7, "700", 100.00);
    addLine(7, 1, 5, 2.0);
    QPointer<TfrmARInvoice> w = open(7);
    ASSERT_TRUE(w);
    // The open edit is what makes close() ask; the change is not posted at any point in this test.
    w->tblARInv.edit();
    w->tblARInv.fieldByName("Description").setValue("Changed");
    company.dialogs().answer(ui::Answer::Cancel);
    w->close();
    EXPECT_EQ(company.dialogs().lastLine(), "yesNoCancel: Do you want to save changes?");
    // Without this the next check would prove nothing, since a window waiting for its deferred
    // delete is not null yet either.
    flushDeletes();
    ASSERT_FALSE(w.isNull());
    EXPECT_EQ(w->tblARInv.state(), engine::DatasetState::Edit);
    EXPECT_EQ(w->tblARInv.fieldByName("Description").asString(), "Changed");
    company.dialogs().answer(ui::Answer::No);
    w->close();
    flushDeletes();
    EXPECT_TRUE(w.isNull());
    // After the answer No the stored description is the earlier one, not "Changed".
    EXPECT_EQ(rows("SELECT Description FROM ARInv"), QStringList{"-"});
}

TEST_P(InvoiceWindow, PostedInvoiceRefusesEveryChange) {
    addInvoice(7, "700", 100.00, true);
    addLine(7, 1, 5, 2.0);
    TfrmARInvoice* w = open(7);
    ASSERT_NE(w, nullptr);
    const QString refusal =
        "error: Posted invoices cannot be changed...\n\nPara hacer cambios, Ud debe deregistrar "
        "el factura usando el botón en el extremo superior derecho.";
    // guarded runs the change and, when the table throws, shows the message as an error dialog and
    // returns false. The refusal thus comes from the table, whichever control starts the change.
    EXPECT_FALSE(w->dsARInv.guarded([&] { w->tblARInv.edit(); }));
    EXPECT_EQ(company.dialogs().lastLine(), refusal);
    EXPECT_FALSE(w->dsARInvDet.guarded([&] { w->tblARInvDet.deleteRecord(); }));
    EXPECT_EQ(company.dialogs().lastLine(), refusal);
    // The refusal text is the same as before, so the log is emptied to make sure that
    // chooseCustomer produced its own.
    company.dialogs().clearLog();
    w->chooseCustomer();
    EXPECT_EQ(company.dialogs().lastLine(), refusal);
    // The amount box answers with its own explanation and not with the posted refusal, because it
    // cannot be typed in on an unposted invoice either.
    key(w->findChild<QLineEdit*>("editInvoiceAmount"), Qt::Key_1, "1");
    EXPECT_EQ(company.dialogs().lastLine(),
              "information: Invoice Amount is read-only...\n\nThe invoice amount is "
              "calculated based on the item totals and any taxes.");
    EXPECT_EQ(w->tblARInv.state(), engine::DatasetState::Browse);
    EXPECT_EQ(lines(), QStringList{"7 1 5 2"});
    // Customer 1 is still on the record: the refused choice changed nothing.
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARInv WHERE Posted = true AND CustomerID = 1"), 1);
}

TEST_P(InvoiceWindow, LinesMoveBucketsAndAmountAndAFourthTaxCodeIsRefusedBeforeItIsStored) {
    engine::Query rate(db());
    // The rate is changed before the window opens. At 5 %, each 33.33 line would be taxed 1.6665,
    // rounded 1.67, and three of them would give 5.01. On the sum 99.99 the tax is 4.9995, rounded
    // 5.00.
    rate.setSql("UPDATE Tax SET Rate = 5 WHERE TaxID = 1");
    rate.execSql();
    addItem(20, "Paper", 9, 1.00, 10.00, "P");
    addItem(21, "Hat", 9, 1.00, 10.00, "H");
    addItem(22, "Extra", 9, 1.00, 10.00, "X");
    QPointer<TfrmARInvoice> w = open(0);
    ASSERT_TRUE(w);
    w->chooseCustomer();
    for (int i = 0; i < 3; ++i)
        addWindowLine(*w, 1, 1.0);
    engine::Table& h = w->tblARInv;
    EXPECT_DOUBLE_EQ(h.fieldByName("TaxableAmount1").asCurrency().toDouble(), 99.99);
    EXPECT_DOUBLE_EQ(w->taxes().tax1, 5.00);  // on the bucket, not 3 x 1.67
    EXPECT_DOUBLE_EQ(h.fieldByName("InvoiceAmount").asCurrency().toDouble(), 104.99);
    // Codes P and H fill the second and third bucket and add no tax: 104.99 plus twice 10.00 is
    // 124.99, the amount checked below.
    addWindowLine(*w, 20, 1.0);
    addWindowLine(*w, 21, 1.0);
    w->tblARInvDet.append();
    w->tblARInvDet.fieldByName("ItemID").setValue(22);
    try {
        // The refusal has to come from post itself. Setting the item is still accepted, and the
        // line must not reach the table with a fourth code.
        w->tblARInvDet.post();
        FAIL() << "a fourth tax code was stored";
    } catch (const std::exception& e) {
        EXPECT_EQ(QString(e.what()),
                  "Too many taxes...\nMore than 3 tax codes were encountered while processing "
                  "the items on this invoice. \nPlease check the items to ensure the tax codes "
                  "are correct");
    }
    // Drops the refused line, which is still being inserted; the five stored lines and the amount
    // stay as they were.
    w->tblARInvDet.cancel();
    EXPECT_EQ(lines().size(), 5);
    EXPECT_DOUBLE_EQ(h.fieldByName("InvoiceAmount").asCurrency().toDouble(), 124.99);
    const qint64 id = h.fieldByName("ARInvoiceID").asInteger();
    EXPECT_TRUE(w->btnOKClick());
    // The codes are stored in the order in which they first appeared on the lines, not
    // alphabetically. Owing equals the amount because nothing has been paid.
    EXPECT_EQ(rows(QString("SELECT InvoiceAmount, Owing, TaxableAmtCode1, TaxableAmtCode2, TaxableAmtCode3 "
                           "FROM ARInv WHERE ARInvoiceID = %1")
                       .arg(id)),
              QStringList{"124.99 124.99 G P H"});

    // Deleting the last line empties the amount, the buckets and both taxes.
    QPointer<TfrmARInvoice> again = open(id);
    ASSERT_TRUE(again);
    while (!again->tblARInvDet.isEmpty()) {
        again->tblARInvDet.first();
        again->tblARInvDet.deleteRecord();
    }
    engine::Table& e = again->tblARInv;
    // An invoice without lines has null and not zero in these fields, so isNull is checked here.
    EXPECT_TRUE(e.fieldByName("InvoiceAmount").isNull());
    EXPECT_TRUE(e.fieldByName("TaxableAmtCode1").isNull());
    EXPECT_TRUE(e.fieldByName("TaxableAmount3").isNull());
    EXPECT_DOUBLE_EQ(again->taxes().total(), 0);
}

TEST_P(InvoiceWindow, GridKeysJumpToNotesAppendLinesAndExplainReadOnlyCells) {
    QPointer<TfrmARInvoice> w = open(0);
    ASSERT_TRUE(w);
    w->chooseCustomer();
    ui::DBGrid* grid = w->grid();
    // Looks the column up by field name, so the test does not depend on the column order. It gives
    // -1 when the grid has no such column, which makes an invalid index.
    const auto columnOf = [&](const QString& field) {
        for (size_t i = 0; i < grid->columns().size(); ++i)
            if (grid->columns()[i].fieldName == field)
                return int(i);
        return -1;
    };
    addWindowLine(*w, 1, 2.0);
    w->tblARInvDet.edit();
    w->tblARInvDet.fieldByName("Notes").setValue(QString(120, 'n') + "\nsecond line");
    w->tblARInvDet.post();
    // The cell shows only the first line of the notes, cut to 100 of its 120 characters.
    EXPECT_EQ(w->tblARInvDet.fieldByName("Notes").displayText(), QString(100, 'n'));
    const QRect notesCell = grid->visualRect(grid->model()->index(0, columnOf("Notes")));
    // The event goes to the viewport, because that is where a Qt item view receives tool tip
    // events, with the position in the viewport's coordinates.
    QHelpEvent hover(QEvent::ToolTip, notesCell.center(), grid->viewport()->mapToGlobal(notesCell.center()));
    QApplication::sendEvent(grid->viewport(), &hover);
    EXPECT_EQ(QToolTip::text(), QString(120, 'n') + "\nsecond line");  // the hint shows the notes whole
    grid->setFocus();
    // Return in the discount cell goes to the notes of the same line, skipping the columns in
    // between.
    grid->setCurrentIndex(grid->model()->index(0, columnOf("PercentDiscount")));
    key(grid, Qt::Key_Return);
    EXPECT_EQ(grid->currentIndex().column(), columnOf("Notes"));
    key(grid, Qt::Key_Return);  // from the last line's notes: a new line
    EXPECT_EQ(w->tblARInvDet.state(), engine::DatasetState::Insert);
    w->tblARInvDet.cancel();

    // The messages use the column captions, which differ from the field names: UnitPrice is called
    // "Adjusted Price" and ExtAmount "Amount".
    const struct {
        const char* field;
        QString first;
    } readOnly[] = {{"UnitPrice", "information: Adjusted Price is read-only..."},
                    {"TaxCodes", "information: Tax is read-only..."},
                    {"ExtAmount", "information: Amount is read-only..."}};
    for (const auto& cell : readOnly) {
        grid->setCurrentIndex(grid->model()->index(0, columnOf(cell.field)));
        key(grid, Qt::Key_5, "5");
        EXPECT_TRUE(company.dialogs().lastLine().startsWith(cell.first)) << cell.field;
    }
    // Neither the cancelled new line nor the digits typed in read-only cells have been stored.
    EXPECT_EQ(lines(), QStringList{"1 1 1 2"});

    // Static, so that the lambda can write to it without a capture and the registered picker does
    // not refer to a local that is gone after the test.
    static ui::PickRequest item;
    ui::registerPicker("Item", [](const ui::PickRequest& request, const QRect&) -> std::optional<QVariant> {
        item = request;
        return QVariant(2);
    });
    // Typing in the description column opens the item picker sorted by description, with the typed
    // letter as its first key.
    grid->setCurrentIndex(grid->model()->index(0, columnOf("ItemDescription")));
    key(grid, Qt::Key_W, "w");
    EXPECT_EQ(item.firstKey, "w");
    EXPECT_EQ(item.order, "ItemDescription1");
    EXPECT_EQ(w->tblARInvDet.fieldByName("ItemID").asInteger(), 2);
    // Delete in the same cell clears the item of the line; the cancel below then undoes both
    // changes.
    key(grid, Qt::Key_Delete);
    EXPECT_TRUE(w->tblARInvDet.fieldByName("ItemID").isNull());
    w->tblARInvDet.cancel();
    // Back-tab in the first cell leaves the grid for the control before it, the warehouse.
    grid->setCurrentIndex(grid->model()->index(0, 0));
    key(grid, Qt::Key_Backtab);
    EXPECT_EQ(w->focusWidget(), w->controlAt(InvoiceFocus::Warehouse));
}

TEST_P(InvoiceWindow, PointOfSalePaymentFillsClearsAndIsCheckedByTheSave) {
    addCurrency(1, "Peso");
    // The bank has the same currency as the customer, and the payment dialog is expected to offer
    // it without being asked.
    insert("Bank", {{"BankID", 4}, {"BankName", "Cash box"}, {"BankGLAccountID", 1}, {"CurrencyID", 1}});
    engine::Query cod(db());
    cod.setSql("UPDATE Customer SET CurrencyID = 1, COD = true WHERE CustomerID = 1");
    cod.execSql();
    QPointer<TfrmARInvoice> w = open(0);
    ASSERT_TRUE(w);
    w->chooseCustomer();
    addWindowLine(*w, 1, 3.0);  // 99.99 and 7 % tax: 106.99

    // C.O.D. with a partial payment: the short text, then the payment dialog.
    company.dialogs().modal(QDialog::Accepted, [](QDialog& d) {
        auto& p = static_cast<TfrmARInvoicePOSPmt&>(d);
        p.editPOSPmtAmount->setText("abc");  // not a number: 0, so choosing Visa fills the invoice amount
        // setText does not emit editingFinished, so the signal is sent by hand to make the dialog
        // read the text.
        Q_EMIT p.editPOSPmtAmount->editingFinished();
        p.cboPOSPmtPaidBy->setCurrentText("Visa");
        EXPECT_DOUBLE_EQ(p.GetPmtAmount(), 106.99);
        EXPECT_EQ(p.cboPOSPmtBank->currentText(), "Cash box");
        p.SetPmtAmount(50);
        EXPECT_TRUE(p.btnOKClick());
    });
    // The save fails although the dialog was accepted: a missing payment stops it, the dialog
    // fills one in, and the user has to press OK again.
    EXPECT_TRUE(w->btnOKClick() == false);
    EXPECT_EQ(company.dialogs().log().mid(company.dialogs().log().size() - 2),
              (QStringList{
                  "error: This customer has terms C.O.D. (Cash on Delivery)\nso POS Payment must be entered."
                  "\n\nTo allow invoice to be entered without payment,\nuncheck C.O.D. on the customer terms "
                  "tab\n(click the folder icon above or menu File | AR | Customers)\nand reselect the "
                  "customer to get the latest terms for this invoice.",
                  "runModal: frmARInvoicePOSPmt"}));
    engine::Table& h = w->tblARInv;
    EXPECT_DOUBLE_EQ(h.fieldByName("PaidAmount").asCurrency().toDouble(), 50);
    // 106.99 less the payment of 50 leaves 56.99.
    EXPECT_DOUBLE_EQ(h.fieldByName("Owing").asCurrency().toDouble(), 56.99);
    EXPECT_EQ(h.fieldByName("POSPmtPaidBy").asInteger(), 4);

    // The dialog is accepted unchanged, so the payment stays at 50. It is no longer missing but
    // differs from 106.99, which brings the second C.O.D. message.
    company.dialogs().modal(QDialog::Accepted, [](QDialog& d) {
        auto& p = static_cast<TfrmARInvoicePOSPmt&>(d);
        EXPECT_TRUE(p.btnOKClick());
    });
    EXPECT_FALSE(w->btnOKClick());
    EXPECT_TRUE(
        company.dialogs().log().contains("error: This customer has terms C.O.D. (Cash on Delivery)\nso POS "
                                         "Payment must be the same as Invoice Amount."));

    // Amount 0: paid by, reference and bank are cleared, the invoice has no payment.
    company.dialogs().modal(QDialog::Accepted, [](QDialog& d) {
        auto& p = static_cast<TfrmARInvoicePOSPmt&>(d);
        p.SetPmtAmount(0);
        EXPECT_TRUE(p.btnOKClick());
    });
    w->btnPOSPmtClick();
    // Without a payment the fields are null, not zero, and the whole 106.99 is owed again.
    EXPECT_TRUE(h.fieldByName("PaidAmount").isNull());
    EXPECT_TRUE(h.fieldByName("POSPmtPaidBy").isNull());
    EXPECT_TRUE(h.fieldByName("POSPmtBankID").isNull());
    EXPECT_DOUBLE_EQ(h.fieldByName("Owing").asCurrency().toDouble(), 106.99);
}

TEST_P(InvoiceWindow, ShortStockWarnsAndCancelRefusesOrStopsTheScan) {
    addItemType(1, "Stock", true);
    addItem(100, "Widget", 1, 5.00, 10.00, "G");
    insert("Warehse", {{"WarehouseID", 2}, {"WarehouseName", "Shop"}});
    // Two pieces are on hand in warehouse 1. Warehouse 2 has no balance row at all, which has to
    // count as none on hand.
    insert("IBalance", {{"ItemID", 100}, {"WarehouseID", 1}, {"QtyOnHand", 2.0}});
    QPointer<TfrmARInvoice> w = open(0);
    ASSERT_TRUE(w);
    w->chooseCustomer();
    w->tblARInvDet.append();
    // The quantity is set first, so that choosing the item finds 5 wanted against 2 on hand and
    // warns about 3 missing.
    w->tblARInvDet.fieldByName("Quantity").setValue(5.0);
    company.dialogs().answer(ui::Answer::Cancel);
    EXPECT_FALSE(w->dsARInvDet.guarded([&] { w->tblARInvDet.fieldByName("ItemID").setValue(100); }));
    EXPECT_EQ(company.dialogs().lastLine(),
              "okCancel: No hay suficiente 'Widget' en Main...\n2 disponible "
              "(excluyendo facturas no registradas)\n3 faltante");
    EXPECT_EQ(company.dialogs().lastTitle(), "Warning");
    // Cancel takes the item back but leaves the line open, so the same line is used again below
    // with the answer Ok.
    EXPECT_TRUE(w->tblARInvDet.fieldByName("ItemID").isNull());
    company.dialogs().answer(ui::Answer::Ok);
    w->tblARInvDet.fieldByName("ItemID").setValue(100);
    w->tblARInvDet.post();
    // With these two there are three lines short of stock, one more than the scan further down is
    // allowed to reach.
    for (int i = 0; i < 2; ++i) {
        company.dialogs().answer(ui::Answer::Ok);
        addWindowLine(*w, 100, 5.0);
    }
    addWindowLine(*w, 1, 0.0);  // a service item never warns

    // Another warehouse with none on hand: three warnings, the first Cancel stops the scan.
    company.dialogs().clearLog();
    company.dialogs().answer(ui::Answer::Ok).answer(ui::Answer::Cancel);
    w->tblARInv.fieldByName("WarehouseID").setValue(2);
    // Two entries and not three: Ok went on to the second line, and Cancel ended the scan there.
    ASSERT_EQ(company.dialogs().log().size(), 2);
    EXPECT_TRUE(company.dialogs().log()[1].endsWith("\n\n¿Continuar revisando items en este factura?"));
    EXPECT_TRUE(company.dialogs().log()[1].contains("en Shop..."));
    // The scan leaves the cursor on the line where it was stopped, so the user sees which item was
    // short.
    EXPECT_EQ(w->tblARInvDet.fieldByName("Seq").asInteger(), 2);
}

TEST_P(InvoiceWindow, ItemChoiceConvertsThePriceAndRefusesBadItems) {
    addCurrency(2, "Dollar");
    engine::Query q(db());
    q.setSql("UPDATE Currency SET ExchangeRate = 1.25 WHERE CurrencyID = 2");
    q.execSql();
    q.setSql("UPDATE Customer SET CurrencyID = 2 WHERE CustomerID = 1");
    q.execSql();
    addItem(40, "Widget", 9, 1.00, 100.00, "G");
    insert("Item", {{"ItemID", 41},
                    {"ItemNo", "100"},
                    {"ItemDescription", "Old"},
                    {"SalesGLAccountID", 1},
                    {"ItemTypeID", 9},
                    {"Suspended", true}});
    QPointer<TfrmARInvoice> w = open(0);
    ASSERT_TRUE(w);
    w->chooseCustomer();
    const struct {
        ui::Answer answer;
        double price;
    } cases[] = {{ui::Answer::Yes, 80.00}, {ui::Answer::No, 100.00}};
    for (const auto& c : cases) {
        company.dialogs().answer(c.answer);
        w->tblARInvDet.append();
        w->tblARInvDet.fieldByName("ItemID").setValue(40);
        EXPECT_EQ(
            company.dialogs().lastLine(),
            "yesNo: Convert 'Widget' default unit price to customer currency?\n(Exchange rate is 1.25)");
        EXPECT_DOUBLE_EQ(w->tblARInvDet.fieldByName("UnitPrice").asCurrency().toDouble(), c.price);
        // No quantity was entered, so choosing the item filled in 1.
        EXPECT_DOUBLE_EQ(w->tblARInvDet.fieldByName("Quantity").asFloat(), 1);
        w->tblARInvDet.cancel();
    }
    w->tblARInvDet.append();
    EXPECT_FALSE(w->dsARInvDet.guarded([&] { w->tblARInvDet.fieldByName("ItemID").setValue(41); }));
    EXPECT_EQ(company.dialogs().lastLine(), "error: Item '100: Old' has been suspended");
    // The suspended item was not taken, so the line has no item and post refuses it as well.
    EXPECT_FALSE(w->dsARInvDet.guarded([&] { w->tblARInvDet.post(); }));
    EXPECT_EQ(company.dialogs().lastLine(),
              "error: Field 'Item no.' must have a value...\nMake changes or press Esc to undo");
    w->tblARInvDet.cancel();

    // The notes pop-up takes the key typed in the notes cell at the end of the text.
    company.dialogs().answer(ui::Answer::No);
    addWindowLine(*w, 40, 1.0);
    company.dialogs().modal(QDialog::Accepted,
                            [](QDialog& d) { EXPECT_EQ(static_cast<TfrmARInvoiceNotes&>(d).notes(), "x"); });
    ui::DBGrid* grid = w->grid();
    // The notes are the last column of the grid.
    grid->setCurrentIndex(grid->model()->index(0, int(grid->columns().size()) - 1));
    key(grid, Qt::Key_X, "x");
    // Accepting the pop-up writes its text back to the line.
    EXPECT_EQ(w->tblARInvDet.fieldByName("Notes").asString(), "x");
}

// A stand-in for the invoices list.
class FakeInvoicesList : public QWidget, public InvoicePrintList {
  public:
    // The name is the one under which the test registers the window.
    FakeInvoicesList() { setObjectName("frmARInvoices"); }
    void printInvoiceLater(qint64 invoiceId) override { printed = invoiceId; }
    // Static, because the registry creates the window through the factory and the test holds no
    // pointer to it. The value outlives a test, so it is reset before use.
    static inline qint64 printed = 0;
};

TEST_P(InvoiceWindow, OkAndPrintSavesThenHandsTheInvoiceToTheList) {
    ui::windowRegistry().registerWindow("frmARInvoices", [] { return new FakeInvoicesList; });
    setCounters(40, 1500);
    QPointer<TfrmARInvoice> w = open(0);
    ASSERT_TRUE(w);
    w->chooseCustomer();
    addWindowLine(*w, 1, 1.0);
    FakeInvoicesList::printed = 0;
    EXPECT_TRUE(w->btnOKClick(TfrmARInvoice::SaveButton::Print));
    // The list receives the id of the saved invoice, 40, and not its number, 1500.
    EXPECT_EQ(FakeInvoicesList::printed, 40);
    EXPECT_EQ(count("SELECT COUNT(*) FROM ARInv WHERE ARInvoiceID = 40"), 1);
}

// A stand-in for the sales history filter.
class FakeSalesHistoryFilter : public QWidget, public ui::SalesHistoryPreset {
  public:
    FakeSalesHistoryFilter() { setObjectName("frmSalesHistoryFilter"); }
    void presetAndApply(qint64 customerId, qint64 itemId) override { preset = {customerId, itemId}; }
    // Static for the same reason as in the list above: the test never sees the instance.
    static inline std::pair<qint64, qint64> preset;
};

TEST_P(InvoiceWindow, LineCommandsReachTheirWindowsOrSayTheyAreMissing) {
    QPointer<TfrmARInvoice> w = open(0);
    ASSERT_TRUE(w);
    w->chooseCustomer();
    addWindowLine(*w, 3, 1.0);
    w->btnInventoryTotalsClick();
    // No ItemTotals window is registered here, so the command has to report that and not fail
    // silently.
    EXPECT_EQ(company.dialogs().lastLine(), "error: The ItemTotals window is not available.");
    ui::windowRegistry().registerWindow("frmSalesHistoryFilter", [] { return new FakeSalesHistoryFilter; });
    w->btnSalesHistoryClick();
    // Customer 1 comes from the invoice and item 3 from the current line.
    EXPECT_EQ(FakeSalesHistoryFilter::preset, std::make_pair(qint64(1), qint64(3)));
}

// Supplies the parameters for the TEST_P cases above; googletest does not run such cases without
// an instantiation.
VORLIX_BOTH_BACKENDS(InvoiceWindow);

}  // namespace
}  // namespace vorlix::receivables
