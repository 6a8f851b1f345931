// The journal voucher entry window: the header of one voucher in "JV.DAT",
// edited directly, and its lines in a private memory table (JVLines) that
// is written back to "JVDet.DAT" only by OK, in one transaction with the
// header (JVSave). Created for each use, modeless, freed on close; up to three
// windows may hold one voucher.
#pragma once

#include "JVLines.h"
#include "engine/Table.h"

#include <QWidget>
#include <memory>

class QLabel;
class QPushButton;
class QCheckBox;
class QMenu;

namespace vorlix::ui {
class DataSource;
class DBEdit;
class DBGrid;
class DBCheckBox;
}  // namespace vorlix::ui

namespace vorlix::ledger {

class JVLineError;

class TfrmJV : public QWidget {
    Q_OBJECT

public:
    // A new voucher: inserts a header record, which takes the next JVID and
    // number from "JVCtl.DAT". Throws engine::EngineError when the control
    // table cannot be opened exclusively (no voucher is started then).
    // The window deletes itself on close; show() it.
    static TfrmJV* createNew(QWidget* parent = nullptr);
    // An existing voucher by JVID; nullptr when there is no such voucher.
    static TfrmJV* openExisting(qint64 jvid, QWidget* parent = nullptr);
    // A new voucher for a copy command: as createNew(), then the caller calls
    // OpenDetailMemoryTable(), fills tblJV's fields, appends lines with
    // appendCopiedLine(), sets DebitTotal, CreditTotal and NextLineSeq, calls
    // showTotals() and shows the window.
    static TfrmJV* createForCopy(QWidget* parent = nullptr);

    ~TfrmJV() override;

    // Creates (instance 1..3) and opens the line table and, unless the header is
    // being inserted, fills it from "JVDet.DAT". On failure shows the message
    // ("Maximum instances of this JV are already open." as information) and
    // answers false.
    bool OpenDetailMemoryTable();
    // Refills the line table from "JVDet.DAT".
    void LoadDetailMemoryTable();
    // Closes and drops the line table.
    void DropDetailMemoryTable();

    // Appends one line without the line events (for copy commands).
    void appendCopiedLine(int seq, const JVLineValues& line) { lines_.appendCopiedLine(seq, line); }
    // Shows the totals label (with the difference when out of balance) and
    // updates the caption.
    void showTotals();

    // The header and the line table; valid while the window lives.
    engine::Table& tblJV() { return *tblJV_; }
    engine::Table& tblJVDet() { return lines_.table(); }

    // The line table, its rules and totals (the members below are its state).
    JVLines& lines() { return lines_; }

    int MemoryTableInstance() const { return lines_.instance(); }  // 0 until the line table exists, then 1..3
    engine::Currency& DebitTotal;     // sum of the saved lines' positive amounts
    engine::Currency& CreditTotal;    // zero or negative
    int& NextLineSeq;                 // Seq for the next new line
    QString& LastLineDescription;     // proposed for new lines
    bool HeaderSaved = false;
    bool Unposting = false;          // header checks and the posted lock are off
    int FittedClientHeight = 0, FittedClientWidth = 0;

    // Buttons and handlers (public so that tests and the list window can drive them).
    // Both OK buttons; `andNew` starts the next voucher with the same date and period.
    void btnOKClick(bool andNew = false);
    void btnCancelClick();
    void btnNewClick();
    void btnDeleteClick();
    void mnuImportJVDataClick();
    void btnUnpostClick();
    void btnGLAccountsClick();
    void mnuHistoryClick();

    QLabel* lblTotals = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    explicit TfrmJV(QWidget* parent);
    struct Ui;
    JVLines lines_;  // the references above point into it
    std::unique_ptr<engine::Table> tblJV_;
    std::unique_ptr<Ui> ui_;
    void FormCreate();
    void FormShow();
    void tblJVNewRecord();
    void tblJVBeforeInsert();
    void tblJVBeforeEdit();
    void tblJVAfterEdit();
    void tblJVBeforePost();
    void dsJVDataChange();
    bool saveVoucher();
    void showLineError(const JVLineError& e);
    void enterHeaderEdit();
};

}  // namespace vorlix::ledger
