// The dialogs service of tests: answers questions, file choices and modal runs
// from queues a test fills beforehand, and records every call as a line of
// text ("error: Invoice no. must be unique", "yesNo: Delete this record?",
// "saveFile: Export", "runModal: frmAbout"). A question, choice or modal run
// with nothing scripted for it throws std::logic_error naming the call, so an
// unexpected dialog fails the test instead of hanging it.
#pragma once

#include "ui/dialogs/Dialogs.h"

#include <QDialog>
#include <deque>
#include <functional>

namespace vorlix::ui {

class ScriptedDialogs : public Dialogs {
public:
    // Queues the answer to the next question (okCancel, yesNo, yesNoCancel, retryCancel).
    ScriptedDialogs& answer(Answer a);
    // Queues the result of the next saveFile, openFile or chooseFolder ("" = cancelled).
    ScriptedDialogs& choose(const QString& path);
    // Queues the next runModal: `fill` may act on the dialog (type into it,
    // press its buttons) before `result` is returned.
    ScriptedDialogs& modal(int result, std::function<void(QDialog&)> fill = {});
    // Queues the next runModal whose result is the one `act` leaves the dialog
    // with (its own Enter, Esc or buttons); Rejected when it leaves none.
    ScriptedDialogs& modalActing(std::function<void(QDialog&)> act);

    const QStringList& log() const { return log_; }
    QString lastLine() const { return log_.isEmpty() ? QString() : log_.constLast(); }
    void clearLog() { log_.clear(); }
    // The title of the last message box or question shown.
    const QString& lastTitle() const { return lastTitle_; }
    // True when every scripted answer was used.
    bool scriptDone() const { return answers_.empty() && paths_.empty() && modals_.empty(); }

    // The defaults repeat those of Dialogs, for calls made on this type.
    void error(const QString& text, const QString& title = {}) override;
    void warning(const QString& text, const QString& title = {}) override;
    void information(const QString& text, const QString& title = {}) override;
    Answer okCancel(const QString& text, Answer defaultButton = Answer::Ok,
                    const QString& title = {}) override;
    Answer yesNo(const QString& text, Answer defaultButton = Answer::Yes, const QString& title = {}) override;
    Answer yesNoCancel(const QString& text, Answer defaultButton = Answer::Yes,
                       const QString& title = {}) override;
    Answer retryCancel(const QString& text, const QString& title = {}) override;
    QString saveFile(const FileChoice& choice) override;
    QString openFile(const FileChoice& choice) override;
    QString chooseFolder(const QString& title, const QString& initialFolder) override;
    int runModal(QDialog& dialog) override;

private:
    struct ModalRun {
        int result;
        std::function<void(QDialog&)> fill;
        bool dialogDecides = false;
    };
    Answer nextAnswer(const QString& line);
    QString nextPath(const QString& line);
    void noteTitle(const QString& title);

    std::deque<Answer> answers_;
    std::deque<QString> paths_;
    std::deque<ModalRun> modals_;
    QStringList log_;
    QString lastTitle_;
};

}  // namespace vorlix::ui
