// The product block the splash window and the about box share: program icon,
// maker, product name in bold Arial, version and the maker's notice line.
#pragma once

#include <QFrame>

namespace vorlix::shell {

inline constexpr const char* kMakerName = "Quenmar Software";
inline constexpr const char* kVersionStamp = "2023.0S";

class ProductPanel : public QFrame {
    Q_OBJECT
public:
    explicit ProductPanel(QWidget* parent = nullptr);
};

}  // namespace vorlix::shell
