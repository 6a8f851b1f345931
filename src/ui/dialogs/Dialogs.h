// Every message, question, file or folder choice and modal run of the program
// goes through one service. The program installs QtDialogs (real Qt dialogs);
// tests install ScriptedDialogs, which answers from a script and records every
// text it was shown.
#pragma once

#include <QString>
#include <QStringList>
#include <memory>

class QDialog;
class QWidget;

namespace vorlix::ui {

enum class Answer { Ok, Cancel, Yes, No, Retry };

struct FileChoice {
    QString title;
    QString defaultExtension;  // "csv"
    QString filter;            // "CSV (delimitado por comas) (*.csv)|*.csv" or Qt's "CSV (*.csv)"
    QString initialPath;
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Message boxes and questions are titled `title`; an empty title means the
    // application title, which most boxes carry.
    virtual void error(const QString& text, const QString& title = {}) = 0;    // error box, OK only
    virtual void warning(const QString& text, const QString& title = {}) = 0;  // warning box, OK only
    virtual void information(const QString& text, const QString& title = {}) = 0;
    // Questions; defaultButton is the answer Enter gives.
    virtual Answer okCancel(const QString& text, Answer defaultButton = Answer::Ok,
                            const QString& title = {}) = 0;
    virtual Answer yesNo(const QString& text, Answer defaultButton = Answer::Yes,
                         const QString& title = {}) = 0;
    virtual Answer yesNoCancel(const QString& text, Answer defaultButton = Answer::Yes,
                               const QString& title = {}) = 0;
    virtual Answer retryCancel(const QString& text, const QString& title = {}) = 0;
    // Empty text when the user cancels.
    virtual QString saveFile(const FileChoice& choice) = 0;
    virtual QString openFile(const FileChoice& choice) = 0;
    virtual QString chooseFolder(const QString& title, const QString& initialFolder) = 0;
    // Runs a dialog modally; returns its result code (QDialog::Accepted / Rejected,
    // or a custom code). The scripted form answers from its script without showing it.
    virtual int runModal(QDialog& dialog) = 0;
};

// The service in force. Defaults to QtDialogs; tests replace it.
Dialogs& dialogs();
// Installs `d` and returns the previous service (so a test can put it back).
std::unique_ptr<Dialogs> installDialogs(std::unique_ptr<Dialogs> d);

// The title of a message box given none: the application title.
QString applicationTitle();

}  // namespace vorlix::ui
