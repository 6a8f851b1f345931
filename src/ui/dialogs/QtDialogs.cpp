/*
 * Shows the program's messages, questions and file choices with Qt's own dialogs. Message boxes
 * and questions funnel into ask, which translates between Answer and Qt's buttons in both
 * directions; open and save funnel into chooseFile. These calls block until the user closes the
 * dialog, and take the active window as parent so that it stays behind them.
 */
#include "ui/dialogs/QtDialogs.h"

#include "ui/dialogs/FileFilter.h"
#include "ui/language/Translate.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>

namespace vorlix::ui {

namespace {

QMessageBox::StandardButton toButton(Answer a) {
    switch (a) {
        case Answer::Ok:
            return QMessageBox::Ok;
        case Answer::Cancel:
            return QMessageBox::Cancel;
        case Answer::Yes:
            return QMessageBox::Yes;
        case Answer::No:
            return QMessageBox::No;
        case Answer::Retry:
            return QMessageBox::Retry;
    }
    // Reached only by a value outside the enumeration; with no default label, compilers can warn
    // about a forgotten enumerator.
    return QMessageBox::Ok;
}

// In a box without Cancel, Escape gives the button Qt picks for it: OK when it stands alone, No
// when beside Yes.
Answer toAnswer(int button) {
    switch (button) {
        case QMessageBox::Yes:
            return Answer::Yes;
        case QMessageBox::No:
            return Answer::No;
        case QMessageBox::Retry:
            return Answer::Retry;
        case QMessageBox::Ok:
            return Answer::Ok;
        default:
            return Answer::Cancel;  // also Escape and the close box
    }
}

void captionButtons(QMessageBox& box) {
    const std::pair<QMessageBox::StandardButton, QString> captions[] = {
        {QMessageBox::Ok, _("OK")},  {QMessageBox::Cancel, _("Cancel")}, {QMessageBox::Yes, _("&Yes")},
        {QMessageBox::No, _("&No")}, {QMessageBox::Retry, _("&Retry")},
    };
    // button() returns null for a button the box does not have, so one table serves every
    // combination.
    for (const auto& [button, caption] : captions)
        if (QAbstractButton* b = box.button(button))
            b->setText(caption);
}

}  // namespace

Answer QtDialogs::ask(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
                      Answer defaultButton, const QString& title) {
    QMessageBox box(icon, title.isEmpty() ? applicationTitle() : title, text, buttons,
                    QApplication::activeWindow());
    // Takes effect only if the default is among `buttons`, so yesNo needs Yes or No here.
    box.setDefaultButton(toButton(defaultButton));
    captionButtons(box);
    return toAnswer(box.exec());
}

void QtDialogs::error(const QString& text, const QString& title) {
    ask(QMessageBox::Critical, text, QMessageBox::Ok, Answer::Ok, title);
}

void QtDialogs::warning(const QString& text, const QString& title) {
    ask(QMessageBox::Warning, text, QMessageBox::Ok, Answer::Ok, title);
}

void QtDialogs::information(const QString& text, const QString& title) {
    ask(QMessageBox::Information, text, QMessageBox::Ok, Answer::Ok, title);
}

Answer QtDialogs::okCancel(const QString& text, Answer defaultButton, const QString& title) {
    return ask(QMessageBox::Question, text, QMessageBox::Ok | QMessageBox::Cancel, defaultButton, title);
}

Answer QtDialogs::yesNo(const QString& text, Answer defaultButton, const QString& title) {
    return ask(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, defaultButton, title);
}

Answer QtDialogs::yesNoCancel(const QString& text, Answer defaultButton, const QString& title) {
    return ask(QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel,
               defaultButton, title);
}

// Retry is fixed as the default, so Enter tries again.
Answer QtDialogs::retryCancel(const QString& text, const QString& title) {
    return ask(QMessageBox::Warning, text, QMessageBox::Retry | QMessageBox::Cancel, Answer::Retry, title);
}

QString QtDialogs::chooseFile(const FileChoice& choice, bool save) {
    QFileDialog dialog(QApplication::activeWindow(),
                       choice.title.isEmpty() ? applicationTitle() : choice.title);
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving accepts a name that does not exist yet; opening insists on an existing file.
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    // Added to a name typed without an extension: with "csv", "ventas" becomes "ventas.csv".
    dialog.setDefaultSuffix(choice.defaultExtension);
    if (!choice.filter.isEmpty())
        dialog.setNameFilter(toQtFileFilter(choice.filter));
    // An absolute path also takes the dialog to its folder, besides proposing the file name.
    if (!choice.initialPath.isEmpty())
        dialog.selectFile(choice.initialPath);
    // Cancelling gives an empty string, the sign of cancellation that Dialogs promises its
    // callers.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

QString QtDialogs::saveFile(const FileChoice& choice) {
    return chooseFile(choice, true);
}

QString QtDialogs::openFile(const FileChoice& choice) {
    return chooseFile(choice, false);
}

// The title goes to Qt as given, without the application title standing in for an empty one.
// Cancelling gives an empty string here too.
QString QtDialogs::chooseFolder(const QString& title, const QString& initialFolder) {
    return QFileDialog::getExistingDirectory(QApplication::activeWindow(), title, initialFolder);
}

int QtDialogs::runModal(QDialog& dialog) {
    return dialog.exec();
}

}  // namespace vorlix::ui
