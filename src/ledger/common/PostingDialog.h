// The base of the subledger posting dialogs: a count of what waits, a progress
// bar, OK and Cancel. OK refuses while an entry window of the documents is
// open, then runs the posting. Result: Accepted once the posting held its
// tables (the run then posted, or failed, was rolled back and reported),
// ResultAbort while an entry window is open, Rejected otherwise.
#pragma once

#include <QDialog>
#include <functional>

class QCloseEvent;
class QLabel;
class QProgressBar;
class QPushButton;

namespace vorlix::ui {
class DataSource;
}

namespace vorlix::ledger {

struct PostingDialogTexts {
    QString objectName;    // "frmInvReceiptsPost"
    QString title;         // translated caption
    QString countSuffix;   // translated, after the count: " receipt(s) to be posted"
    QString entryName;     // the entry windows' name: "frmInvReceipt" (further ones + "_" + n)
    QString entryCaption;  // translated, quoted: "'New/Edit Inventory Receipt'"
};

class PostingDialog : public QDialog {
    Q_OBJECT
  public:
    static constexpr int ResultAbort = 3;

    // The count taken at creation; OK does nothing when it is 0.
    int recordCount() const { return count_; }

    QLabel* lblRecordCount = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QPushButton* btnOK = nullptr;
    QPushButton* btnCancel = nullptr;

    void btnOKClick();

  protected:
    PostingDialog(QWidget* parent, PostingDialogTexts texts, int count);

    using Progress = std::function<void(int posted, int total)>;
    // Takes the posting's tables (false: the user gave up) and posts, telling
    // `progress`; throws after rolling back.
    virtual bool runPosting(const Progress& progress) = 0;

    void keyPressEvent(QKeyEvent* event) override;

  private:
    // The first open entry window of the documents, else nullptr.
    QWidget* openEntryWindow() const;
    PostingDialogTexts texts_;
    int count_ = 0;
};

// A list's posting command: shows `dialog` modally over `list` and, when it
// answers Accepted, the JV posting dialog over `list` when vouchers wait.
// With `skipWhenEmpty` (the list closing) nothing is shown when nothing waits
// and the answer is Rejected. Answers the posting dialog's result.
int runPostingThenVouchers(PostingDialog& dialog, QWidget& list, bool skipWhenEmpty);

// A list's closing with its posting offered: runs `offer` under `source`'s
// guard (an error is reported and counts as Rejected), then keeps the list
// open (ignores `event`) when the offer answered ResultAbort, else accepts it.
void closeAfterPostingOffer(QCloseEvent& event, ui::DataSource& source, const std::function<int()>& offer);

}  // namespace vorlix::ledger
