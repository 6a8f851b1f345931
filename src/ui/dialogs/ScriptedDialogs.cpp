/*
 * Plays the user's part in tests. Answers, paths and modal runs wait in three separate queues,
 * each used up first in, first out, while the calls are logged in one common list. Plain messages
 * need no script and are only logged. A test fills the queues before running the code under test,
 * then checks the log and scriptDone().
 */
#include "ui/dialogs/ScriptedDialogs.h"

#include <stdexcept>

namespace vorlix::ui {

namespace {

[[noreturn]] void unscripted(const QString& line) {
    throw std::logic_error(("ScriptedDialogs: nothing scripted for \"" + line + "\"").toStdString());
}

}  // namespace

// Returns the object itself, so that a test can chain its script:
// answer(Answer::Yes).choose("a.csv").
ScriptedDialogs& ScriptedDialogs::answer(Answer a) {
    answers_.push_back(a);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::choose(const QString& path) {
    paths_.push_back(path);
    return *this;
}

ScriptedDialogs& ScriptedDialogs::modal(int result, std::function<void(QDialog&)> fill) {
    modals_.push_back({result, std::move(fill)});
    return *this;
}

ScriptedDialogs& ScriptedDialogs::modalActing(std::function<void(QDialog&)> act) {
    // The Rejected stored here is not what runModal returns; the flag makes it read the dialog's
    // own result.
    modals_.push_back({QDialog::Rejected, std::move(act), true});
    return *this;
}

Answer ScriptedDialogs::nextAnswer(const QString& line) {
    // Logged before the queue is checked, so the log shows the unexpected call even when it
    // throws.
    log_ << line;
    if (answers_.empty())
        unscripted(line);
    // The four kinds of question share this queue, so answers must be queued in the order the
    // questions come.
    const Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

QString ScriptedDialogs::nextPath(const QString& line) {
    log_ << line;
    if (paths_.empty())
        unscripted(line);
    QString path = paths_.front();
    paths_.pop_front();
    return path;
}

void ScriptedDialogs::error(const QString& text, const QString& title) {
    noteTitle(title);
    log_ << "error: " + text;
}

void ScriptedDialogs::warning(const QString& text, const QString& title) {
    noteTitle(title);
    log_ << "warning: " + text;
}

void ScriptedDialogs::information(const QString& text, const QString& title) {
    noteTitle(title);
    log_ << "information: " + text;
}

// The default button is ignored: the answer comes from the script alone.
Answer ScriptedDialogs::okCancel(const QString& text, Answer, const QString& title) {
    noteTitle(title);
    return nextAnswer("okCancel: " + text);
}

Answer ScriptedDialogs::yesNo(const QString& text, Answer, const QString& title) {
    noteTitle(title);
    return nextAnswer("yesNo: " + text);
}

Answer ScriptedDialogs::yesNoCancel(const QString& text, Answer, const QString& title) {
    noteTitle(title);
    return nextAnswer("yesNoCancel: " + text);
}

Answer ScriptedDialogs::retryCancel(const QString& text, const QString& title) {
    noteTitle(title);
    return nextAnswer("retryCancel: " + text);
}

void ScriptedDialogs::noteTitle(const QString& title) {
    lastTitle_ = title.isEmpty() ? applicationTitle() : title;
}

QString ScriptedDialogs::saveFile(const FileChoice& choice) {
    return nextPath("saveFile: " + choice.title);
}

QString ScriptedDialogs::openFile(const FileChoice& choice) {
    return nextPath("openFile: " + choice.title);
}

QString ScriptedDialogs::chooseFolder(const QString& title, const QString&) {
    return nextPath("chooseFolder: " + title);
}

int ScriptedDialogs::runModal(QDialog& dialog) {
    const QString line = "runModal: " + dialog.objectName();
    log_ << line;
    if (modals_.empty())
        unscripted(line);
    ModalRun run = std::move(modals_.front());
    // Removed before `fill` runs, so a dialog opened from inside it takes the next entry, not this
    // one again.
    modals_.pop_front();
    // Clears a result left by an earlier run; `act` changes it by accepting or finishing the
    // dialog.
    if (run.dialogDecides)
        dialog.setResult(QDialog::Rejected);
    if (run.fill)
        run.fill(dialog);
    if (run.dialogDecides)
        return dialog.result();
    // The scripted result wins over whatever `fill` did: modal(QDialog::Accepted) returns Accepted
    // even if `fill` pressed Cancel. The dialog is given the same result, so result() agrees with
    // the return value.
    dialog.setResult(run.result);
    return run.result;
}

}  // namespace vorlix::ui
