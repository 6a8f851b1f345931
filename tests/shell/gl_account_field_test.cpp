// The account boxes of an entry window: the account picker opens under the
// number box, in the order of the box the user typed in, whatever the key.
#include "shell/services/GLAccountFieldEditor.h"

#include "engine/Table.h"
#include "support/company/TestCompany.h"
#include "ui/dialogs/PopupPlacement.h"
#include "ui/pickers/Pickers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

namespace vorlix::shell {
namespace {

// Sends one key to each combination of box and character kind and records what the picker was
// asked. No entry is chosen, so the currency record is not the subject here.
TEST(GLAccountField, PickerOrderFollowsTheBoxTypedInNotTheKey) {
    test::TestCompany company;
    engine::Table currencies(company.db(), "Currency");
    currencies.open();
    engine::Table accounts(company.db(), "GLAccnt");
    accounts.open();
    ui::DataSource source;
    source.setDataset(&currencies);
    QWidget window;
    auto* number = new QLineEdit(&window);
    auto* name = new QLineEdit(&window);
    // Moves the name box away from the number box. If both lay in the same place, the anchor check
    // could not tell which one the picker opened under.
    name->move(0, 30);
    new GLAccountFieldEditor(source, "ARGLAccountID", accounts, number, name, new QPushButton(&window),
                             new QPushButton(&window));
    window.show();

    QStringList asked;
    QList<QRect> anchors;
    ui::registerPicker("GLAccount", [&](const ui::PickRequest& request, const QRect& anchor) {
        asked << request.firstKey + " " + request.order;
        anchors << anchor;
        return std::optional<QVariant>();
    });
    for (const auto& [box, key] : {std::pair{number, 'b'}, {number, '1'}, {name, '1'}, {name, 'b'}}) {
        // The key code is unknown on purpose; the character travels only in the event's text.
        QKeyEvent typed(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(key)));
        QApplication::sendEvent(box, &typed);
    }
    // The digit typed in the name box still asks for name order, and the letter typed in the
    // number box for number order.
    EXPECT_EQ(asked, QStringList({"b GLAccount", "1 GLAccount", "1 AccountName1", "b AccountName1"}));
    // All four requests are anchored at the number box, including the two typed in the name box.
    EXPECT_EQ(anchors, QList<QRect>(4, ui::globalRect(*number)));
    ui::registerPicker("GLAccount", {});
    source.setDataset(nullptr);
}

}  // namespace
}  // namespace vorlix::shell
