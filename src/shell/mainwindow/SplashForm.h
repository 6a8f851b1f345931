// The splash window shown while the program starts: a borderless framed panel
// centred on the screen with the product block. The program block shows it and
// the main window's first show hides and frees it.
#pragma once

#include <QWidget>

namespace vorlix::shell {

class TfrmSplash : public QWidget {
    Q_OBJECT
public:
    // `screenScale` multiplies the design size of 298 x 178 pixels.
    explicit TfrmSplash(double screenScale, QWidget* parent = nullptr);
};

}  // namespace vorlix::shell
