/*
 * Keeps a number edit and its All box in step and turns them into an optional integer. setAll,
 * setValue and setState write both widgets together, and all() and value() read them back, so no
 * separate copy of the number is kept. Typing, focus loss, arrow clicks and ticks adjust the pair
 * as they happen; finishEditing is the last check before a caller relies on value().
 */
#include "ledger/inquiry/GLFilterNumberBox.h"

#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/TwoDigitYear.h"
#include "ui/Dialogs.h"
#include "ui/Formats.h"
#include "ui/Translate.h"
#include "ui/UpDownArrows.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QToolButton>
#include <algorithm>

namespace vorlix::ledger {

namespace {

int companyFiscalYear() {
    engine::Table& company = shell::shell().tblCompany();
    // An inactive or empty company table gives 0, which preferredOr reads as no preference.
    return company.active() && !company.isEmpty() ? int(company.fieldByName("FiscalYear").asInteger()) : 0;
}

}  // namespace

GLFilterNumberBox::Rules GLFilterNumberBox::yearRules() {
    // The function itself is stored, so the fiscal year is looked up at each use and a later
    // change of it takes effect.
    return {0, 2050, companyFiscalYear, 1997};
}

GLFilterNumberBox::Rules GLFilterNumberBox::periodRules() {
    return {1, 12, [] { return 1; }, 1};
}

GLFilterNumberBox::GLFilterNumberBox(const QString& name, Rules rules, QWidget* parent)
    : QWidget(parent), rules_(std::move(rules)) {
    edit = new QLineEdit(this);
    edit->setObjectName("edit" + name);
    // Wide enough for "<All>" in the user's language, with the frame's margins.
    edit->setFixedWidth(std::max(ui::scaled(48, shell::ScreenScale),
                                 edit->fontMetrics().horizontalAdvance(_("<All>")) + ui::scaled(12, shell::ScreenScale)));
    edit->installEventFilter(this);
    const ui::UpDownArrows arrows =
        ui::attachUpDownArrows(edit, "UpDown" + name, shell::ScreenScale, [this](int step) { arrowClick(step); });
    btnUp = arrows.up;
    btnDown = arrows.down;
    chkAll = new QCheckBox(_("All"), this);
    chkAll->setObjectName("chk" + name + "All");

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(edit);
    layout->addWidget(arrows.widget);
    layout->addSpacing(12);
    layout->addWidget(chkAll);
    layout->addStretch();

    // The clicked signal comes from the user, not from setChecked, so setAll and setValue do not
    // run the handler.
    connect(chkAll, &QCheckBox::clicked, this, &GLFilterNumberBox::chkAllClick);
    setAll();
}

bool GLFilterNumberBox::all() const {
    return chkAll->isChecked();
}

std::optional<int> GLFilterNumberBox::value() const {
    if (all())
        return std::nullopt;
    bool ok = false;
    const int number = edit->text().trimmed().toInt(&ok);
    // Blanks around the number are allowed: " 2024 " gives 2024, while "20a" gives no value.
    return ok ? std::optional<int>(number) : std::nullopt;
}

void GLFilterNumberBox::setValue(int number) {
    chkAll->setChecked(false);
    edit->setText(QString::number(number));
}

void GLFilterNumberBox::setAll() {
    chkAll->setChecked(true);
    edit->setText(_("<All>"));
}

GLFilterNumberBox::State GLFilterNumberBox::state() const {
    return {all(), edit->text()};
}

void GLFilterNumberBox::setState(const State& state) {
    chkAll->setChecked(state.all);
    edit->setText(state.all ? _("<All>") : state.text);
}

void GLFilterNumberBox::leave() {
    if (edit->text().trimmed().isEmpty())
        setAll();
}

bool GLFilterNumberBox::finishEditing() {
    // Comes first, so a blank edit counts as All instead of being refused as no number.
    leave();
    if (all() || value())
        return true;
    ui::dialogs().error(shell::notAnIntegerMessage(edit->text()));
    edit->setFocus();
    edit->selectAll();
    return false;
}

int GLFilterNumberBox::preferredOr(int fallback) const {
    // An empty function is allowed and counts as 0.
    const int preferred = rules_.preferred ? rules_.preferred() : 0;
    return preferred > 0 ? preferred : fallback;
}

void GLFilterNumberBox::arrowClick(int step) {
    const std::optional<int> shown = value();
    // The result stays in the range: with maximum 2050, a step up from 2050 gives 2050 again, and
    // a step from a typed 3000 also lands on 2050. Without a number the direction of the step does
    // not matter.
    const int next =
        shown ? std::clamp(*shown + step, rules_.minimum, rules_.maximum) : preferredOr(rules_.minimum);
    setValue(next);
    edit->setFocus();
    edit->selectAll();
}

void GLFilterNumberBox::chkAllClick() {
    // The box has already toggled when the signal arrives, so all() is the new state.
    if (all()) {
        setAll();
        return;
    }
    // With a fiscal year of 0 a year box shows 1997 here, whereas an arrow click would start at
    // the minimum, 0.
    edit->setText(QString::number(preferredOr(rules_.untickDefault)));
    edit->selectAll();
}

bool GLFilterNumberBox::eventFilter(QObject* watched, QEvent* event) {
    if (watched != edit)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::FocusOut) {
        leave();
    } else if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl combinations such as Ctrl+C yield control characters, which are not printable, so
        // they do not count as typing.
        const bool typing = (!key->text().isEmpty() && key->text().at(0).isPrint()) ||
                            key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Delete;
        if (typing && all()) {
            // "<All>" is no number to edit: the typed key starts a new one.
            chkAll->setChecked(false);
            edit->clear();
        }
    }
    // The key still goes to the edit, now empty, so typing 2 over "<All>" leaves "2".
    return QWidget::eventFilter(watched, event);
}

}  // namespace vorlix::ledger
