// The program's dialogs service: real Qt message boxes and file dialogs, titled
// with the application title, with translated button captions.
#pragma once

#include "Dialogs.h"

#include <QMessageBox>

namespace vorlix::ui {

class QtDialogs : public Dialogs {
public:
    void error(const QString& text) override;
    void warning(const QString& text) override;
    void information(const QString& text) override;
    Answer okCancel(const QString& text, Answer defaultButton) override;
    Answer yesNo(const QString& text, Answer defaultButton) override;
    Answer yesNoCancel(const QString& text, Answer defaultButton) override;
    Answer retryCancel(const QString& text) override;
    QString saveFile(const FileChoice& choice) override;
    QString openFile(const FileChoice& choice) override;
    QString chooseFolder(const QString& title, const QString& initialFolder) override;
    int runModal(QDialog& dialog) override;

private:
    Answer ask(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
               Answer defaultButton);
    QString chooseFile(const FileChoice& choice, bool save);
};

}  // namespace vorlix::ui
