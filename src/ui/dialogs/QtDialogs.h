// The program's dialogs service: real Qt message boxes and file dialogs, titled
// as asked (the application title by default), with translated button captions.
#pragma once

#include "ui/dialogs/Dialogs.h"

#include <QMessageBox>

namespace vorlix::ui {

class QtDialogs : public Dialogs {
public:
  // The defaults repeat those of Dialogs, for calls made on this type.
  void error(const QString& text, const QString& title = {}) override;
  void warning(const QString& text, const QString& title = {}) override;
  void information(const QString& text, const QString& title = {}) override;
  Answer okCancel(const QString& text, Answer defaultButton = Answer::Ok, const QString& title = {}) override;
  Answer yesNo(const QString& text, Answer defaultButton = Answer::Yes, const QString& title = {}) override;
  Answer yesNoCancel(const QString& text, Answer defaultButton = Answer::Yes,
                     const QString& title = {}) override;
  Answer retryCancel(const QString& text, const QString& title = {}) override;
  QString saveFile(const FileChoice& choice) override;
  QString openFile(const FileChoice& choice) override;
  QString chooseFolder(const QString& title, const QString& initialFolder) override;
  int runModal(QDialog& dialog) override;

private:
  Answer ask(QMessageBox::Icon icon, const QString& text, QMessageBox::StandardButtons buttons,
             Answer defaultButton, const QString& title);
  QString chooseFile(const FileChoice& choice, bool save);
};

}  // namespace vorlix::ui
