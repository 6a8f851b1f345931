// The journal voucher entry window: the header of one voucher in "JV.DAT",
// edited directly, and its lines in a private memory table (JVLines) that
// is written back to "JVDet.DAT" only by OK, in one transaction with the
// header (JVSave). Created for each use, modeless, freed on close; up to three
// windows may hold one voucher.
#pragma once

#include "ledger/vouchers/entry/JVHeaderRules.h"
#include "ledger/vouchers/entry/JVLines.h"
#include "engine/Table.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <memory>

class QLabel;
class QLayout;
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

struct JVFormUi;
class JVLineError;
class JVLineGrid;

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

    // Holds the voucher (instance 1..3) and opens the line table and, unless the header is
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

    int MemoryTableInstance() const { return lines_.instance(); }  // 0 until the voucher is held, then 1..3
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
    // The calendar pop-up for the date (also the date edit's double click and
    // Ctrl+Enter, see shell::DateEdit); OK puts the header in edit and takes the chosen day.
    void btnTransDateClick();
    // The picker of the current grid column: the GL account picker from
    // "GL Account" and "Name", the sub-account picker from "Sub1".."Sub3",
    // with `firstKey` (a typed key, or null) as its first key; OK writes the
    // choice into the line. Other columns: nothing.
    void DBGrid1EditButtonClick(QChar firstKey = {});
    // Back to the size fitted at the first show.
    void Panel2DblClick();

    // Keys of the window and of the line grid; each answers whether it took the key.
    bool FormKeyPress(QKeyEvent* event);  // Enter moves on (next control, next cell, next line)
    bool FormKeyDown(QKeyEvent* event);   // Page Down, Delete on the account columns, Alt alone
    bool DBGrid1KeyDown(QKeyEvent* event);
    bool DBGrid1KeyPress(QKeyEvent* event);

    QLabel* lblTotals = nullptr;

protected:
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit TfrmJV(QWidget* parent);
    JVLines lines_;  // the references above point into it
    std::unique_ptr<engine::Table> tblJV_;
    std::unique_ptr<JVFormUi> ui_;
    QMetaObject::Connection leavingGrid_;
    // Date, year and period OK & New gives the next voucher.
    std::optional<JVNextStart> nextStart_;
    void FormCreate();
    QLayout* buildLines();
    void connectButtons();
    void FormShow();
    void tblJVNewRecord();
    void tblJVBeforeInsert();
    void tblJVBeforeEdit();
    void dsJVDataChange();
    void setUpHeaderFields();
    QString tblJVTransDescriptionGetText(const QString& description);
    bool saveVoucher();
    // OK without closing: saves, drops the line table and shows the voucher in the list.
    bool finishVoucher();
    void showLineError(const JVLineError& e);
    void enterHeaderEdit();
    void fitToGrid();

    // The line grid.
    JVLineGrid& lineGrid() const;
    // Writes the cell being edited; false when its text was refused (the
    // message was shown, the editor stays with the text).
    bool commitCellEditor();
    // Runs a line action; a refused line shows its message with its column selected.
    bool guardedLine(const std::function<void()>& action);
    void moveToNextCell();
    void DBGrid1Exit();
    void pickAccount(bool byName, QChar firstKey);
    void pickSubAccount(int list, QChar firstKey);
    void placeUnderCurrentLine(QWidget& picker, int column);
};

}  // namespace vorlix::ledger
