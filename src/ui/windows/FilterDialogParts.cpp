#include "ui/windows/FilterDialogParts.h"

#include "ui/language/Translate.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>

namespace vorlix::ui {

QDialogButtonBox* makeFilterButtons(QDialog& dialog, const QString& resetText, std::function<void()> ok,
                                    std::function<void()> cancel, std::function<void()> reset) {
    auto* buttons = new QDialogButtonBox(&dialog);
    QPushButton* btnOK = buttons->addButton(_("OK"), QDialogButtonBox::AcceptRole);
    QPushButton* btnCancel = buttons->addButton(_("Cancel"), QDialogButtonBox::RejectRole);
    QPushButton* btnReset = buttons->addButton(resetText, QDialogButtonBox::ResetRole);
    btnOK->setDefault(true);
    QObject::disconnect(buttons, nullptr, &dialog, nullptr);
    QObject::connect(btnOK, &QPushButton::clicked, &dialog, [ok] { ok(); });
    QObject::connect(btnCancel, &QPushButton::clicked, &dialog, [cancel] { cancel(); });
    QObject::connect(btnReset, &QPushButton::clicked, &dialog, [reset] { reset(); });
    return buttons;
}

QGroupBox* makeYesNoAllBox(QWidget& parent, const QString& title, const QString& allText, QRadioButton*& yes,
                           QRadioButton*& no, QRadioButton*& all) {
    auto* box = new QGroupBox(title, &parent);
    yes = new QRadioButton(_("Yes"), box);
    no = new QRadioButton(_("No"), box);
    all = new QRadioButton(allText, box);
    all->setChecked(true);
    auto* row = new QHBoxLayout(box);
    for (QRadioButton* b : {yes, no, all})
        row->addWidget(b);
    return box;
}

}  // namespace vorlix::ui
