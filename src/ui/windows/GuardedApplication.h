// The application object of the program: the one place where an exception that
// an event handler let escape is caught. Its message (the engine's, translated,
// or the program's own) is shown in the error box and the event loop goes on,
// so a refusal never takes the program, or the document being typed, with it.
#pragma once

#include <QApplication>

namespace vorlix::ui {

class GuardedApplication : public QApplication {
    Q_OBJECT
  public:
    GuardedApplication(int& argc, char** argv);

    // QApplication::notify(); an exception escaping the handler is shown and
    // the event counts as not handled.
    bool notify(QObject* receiver, QEvent* event) override;

  private:
    bool showingError_ = false;
};

}  // namespace vorlix::ui
