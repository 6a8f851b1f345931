/*
 * Edits one user of "Users.DAT" through a table cursor of the window's own, so that moving or
 * editing here does not move the shell's tblUsers. The name and the rights are bound to that
 * cursor through dsUser, whereas the password is a plain field handed over only on saving. The
 * caller shows a record with startNew or startEdit. OK and the save offered by closeRule both run
 * saveRecord, which also moves the users list to the saved name; Cancel drops the edit.
 */
#include "UserForm.h"

#include "UserSave.h"
#include "UsersForm.h"
#include "shell/services/EditError.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "ui/windows/EntryClose.h"
#include "ui/windows/ButtonPanel.h"
#include "ui/controls/DBCheckBox.h"
#include "ui/controls/DBEdit.h"
#include "ui/dialogs/Dialogs.h"
#include "ui/language/Translate.h"
#include "ui/windows/WindowRegistry.h"

#include <QCloseEvent>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace vorlix::maintenance {

namespace {

constexpr int kPasswordLength = 30;

// The stem of a tab's button names: "btnGeneralAll", "btnInvNone".
const char* buttonStem(RightsTab tab) {
    // There is no default case, so a compiler can warn when a new tab has no stem; the return
    // after the switch serves values outside the enumeration.
    switch (tab) {
        case RightsTab::General:
            return "General";
        case RightsTab::AP:
            return "AP";
        case RightsTab::AR:
            return "AR";
        case RightsTab::GL:
            return "GL";
        case RightsTab::Inventory:
            return "Inv";
        case RightsTab::SalesAnalysis:
            return "Sales";
    }
    return "";
}

}  // namespace

TfrmUser::TfrmUser(QWidget* parent)
    : ui::EntryWindow(parent, Qt::Window), tblUsers(shell::shell().database(), "Users.DAT") {
    // Several user windows may be open, so the object name is asked from the registry and not
    // fixed.
    setObjectName(ui::windowRegistry().nextEntryName("frmUser"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle("User");
    tblUsers.name = "tblUsers";
    tblUsers.open();
    shell::installEditError(tblUsers);
    // Set before startNew can insert, so that a new user begins with the rights cleared.
    tblUsers.onNewRecord = [](engine::Dataset& users) { UserRights::clearAll(users); };  // tblUsersNewRecord
    dsUser.setDataset(&tblUsers);
    // Title updates hang on all three signals, as a change of values, of state or of the current
    // record can each make the caption stale.
    connect(&dsUser, &ui::DataSource::recordChanged, this, &TfrmUser::dsUserDataChange);
    connect(&dsUser, &ui::DataSource::stateChanged, this, &TfrmUser::dsUserDataChange);
    connect(&dsUser, &ui::DataSource::scrolled, this, &TfrmUser::dsUserDataChange);

    editUserName = new ui::DBEdit;
    editUserName->setObjectName("editUserName");
    editUserName->setDataSource(&dsUser);
    editUserName->setDataField("UserName");
    editPassword = new QLineEdit;
    editPassword->setObjectName("editPassword");
    editPassword->setEchoMode(QLineEdit::Password);
    editPassword->setMaxLength(kPasswordLength);
    // textEdited reports typing only, so the clear() after a save doesn't set the flag again. The
    // field is not bound to the table, hence the explicit edit(), which makes pending() see a
    // change of the password alone.
    connect(editPassword, &QLineEdit::textEdited, this, [this] {
        passwordTyped_ = true;
        dsUser.edit();
    });
    auto* names = new QFormLayout;
    names->addRow("User Name:", editUserName);
    names->addRow("Password:", editPassword);

    PageControl1 = new QTabWidget(this);
    PageControl1->setObjectName("PageControl1");
    for (RightsTab tab : UserRights::tabs())
        PageControl1->addTab(buildTab(tab), UserRights::tabCaption(tab));
    btnOK = new QPushButton("&OK");
    btnOK->setObjectName("btnOK");
    btnCancel = new QPushButton("&Cancel");
    btnCancel->setObjectName("btnCancel");
    QWidget* Panel2 = ui::makeButtonPanel({btnOK, btnCancel}, [this] { Panel2DblClick(); });
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(names);
    layout->addWidget(PageControl1, 1);
    layout->addWidget(Panel2);
    connect(btnOK, &QPushButton::clicked, this, &TfrmUser::btnOKClick);
    connect(btnCancel, &QPushButton::clicked, this, &TfrmUser::btnCancelClick);
    ui::translateComponent(this);
    // Shown as it stands in every language.
    findChild<QWidget*>("chkInvReports")->setProperty("text", "Reportes Inventario");
    ui::windowRegistry().add(this);
    setDesignSize(QSize(qRound(420 * shell::ScreenScale), qRound(400 * shell::ScreenScale)));
}

TfrmUser::~TfrmUser() {
    // Detaches the source from the table before the members are destroyed, so that it holds no
    // pointer to a table that is going away.
    dsUser.setDataset(nullptr);
}

QWidget* TfrmUser::buildTab(RightsTab tab) {
    auto* page = new QWidget;
    auto* box = new QGroupBox("Allow access to", page);
    auto* grid = new QGridLayout(box);
    const QStringList fields = UserRights::fieldsOf(tab);
    // Half the rights, rounded up, fill the first column from the top: 7 rights make 4 rows, and
    // index 4 lands in row 0 of column 1.
    const int rows = (int(fields.size()) + 1) / 2;
    int index = 0;
    for (const UserRight& right : UserRights::all()) {
        if (right.tab != tab)
            continue;
        auto* check = new ui::DBCheckBox;
        check->setObjectName(QString("chk") + right.field);
        check->setText(right.caption);
        check->setDataSource(&dsUser);
        check->setDataField(right.field);
        grid->addWidget(check, index % rows, index / rows);
        ++index;
    }
    auto* all = new QPushButton("&All");
    all->setObjectName(QString("btn%1All").arg(buttonStem(tab)));
    auto* none = new QPushButton("&None");
    none->setObjectName(QString("btn%1None").arg(buttonStem(tab)));
    // The lambda copies tab, as the click comes long after this call has returned.
    connect(all, &QPushButton::clicked, this, [this, tab] { setTabRights(tab, true); });
    connect(none, &QPushButton::clicked, this, [this, tab] { setTabRights(tab, false); });
    auto* buttons = new QVBoxLayout;
    buttons->addWidget(all);
    buttons->addWidget(none);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(page);
    layout->addWidget(box, 1);
    layout->addLayout(buttons);
    return page;
}

void TfrmUser::startNew() {
    dsUser.guarded([&] { tblUsers.insert(); });
}

void TfrmUser::startEdit(const QString& userName) {
    dsUser.guarded([&] {
        // The search by locate is tried first; the scan from the first record runs only when it
        // finds nothing or stops at another spelling.
        if (tblUsers.locate({"UserName"}, {userName}) &&
            tblUsers.fieldByName("UserName").asString() == userName)
            return;
        // Locate may stop at the name in another letter case; the user is the exact name.
        for (tblUsers.first(); !tblUsers.eof(); tblUsers.next())
            if (tblUsers.fieldByName("UserName").asString() == userName)
                return;
    });
}

void TfrmUser::setTabRights(RightsTab tab, bool allowed) {
    dsUser.guarded([&] {
        // The record must be in an edit state before fields are set; when edit() declines, the
        // rights stay as they are.
        if (!dsUser.edit())
            return;
        UserRights::setTab(tblUsers, tab, allowed);
    });
}

void TfrmUser::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    FormShow();
}

void TfrmUser::FormShow() {
    PageControl1->setCurrentIndex(0);
    editUserName->setFocus();
}

void TfrmUser::dsUserDataChange() {
    const engine::Field& name = tblUsers.fieldByName("UserName");
    // Both fields have to be Null for the new-user title, so a record that has a password but no
    // name shows an empty name instead.
    if (name.isNull() && tblUsers.fieldByName("Password").isNull())
        setWindowTitle(_("New User"));
    else
        setWindowTitle(name.asString());
}

bool TfrmUser::pending() const {
    return tblUsers.state() == engine::DatasetState::Edit || tblUsers.state() == engine::DatasetState::Insert;
}

void TfrmUser::focusUserName() {
    // A minimized window can't show the field that needs correcting, so it is restored before the
    // focus moves.
    if (isMinimized())
        showNormal();
    editUserName->setFocus();
}

bool TfrmUser::btnOKClick() {
    // After a failed save the window stays open with the user's entries.
    if (!saveRecord())
        return false;
    finish();
    return true;
}

bool TfrmUser::saveRecord() {
    // With nothing being edited there is nothing to write, and the result is true so that OK still
    // closes the window.
    if (!pending())
        return true;
    try {
        dsUser.updateRecord();
        saveUser(tblUsers, editPassword->text());
    } catch (const UserNameRefused& e) {
        // Only a refused name moves the focus; other errors are shown and leave it where it is.
        focusUserName();
        ui::dialogs().error(QString::fromUtf8(e.what()));
        return false;
    } catch (const std::exception& e) {
        ui::dialogs().error(ui::errorMessage(e));
        return false;
    }
    // Reached only after a successful save. Both resets are needed, or closeRule would go on
    // treating the saved password as fresh typing.
    editPassword->clear();
    passwordTyped_ = false;
    locateInList();
    return true;
}

// The list shows the saved user; a failure here leaves it where it was.
void TfrmUser::locateInList() {
    // The user is already stored at this point, so a failure here is swallowed and saveRecord
    // still reports success.
    try {
        const QString name = tblUsers.fieldByName("UserName").asString();
        engine::Table& users = shell::shell().tblUsers();
        if (!users.active())
            users.open();
        // The row was written through this window's own cursor; the shared one is refreshed before
        // it looks for the name.
        users.refresh();
        users.locate({"UserName"}, {name});
        // The cast gives null when no users list is open, and the focus is then left alone.
        if (auto* list = qobject_cast<TfrmUsers*>(ui::windowRegistry().find("frmUsers")))
            list->focusGrid();
    } catch (const std::exception&) {
    }
}

void TfrmUser::btnCancelClick() {
    dsUser.cancel();
    finish();
}

ui::EntryCloseRule TfrmUser::closeRule() {
    // The second value marks a new record nobody has touched. The table's modified() knows nothing
    // of the unbound password field, so passwordTyped_ is tested as well: a new user with only a
    // password typed does not count as untouched.
    return {pending(),
            tblUsers.state() == engine::DatasetState::Insert && !tblUsers.modified() && !passwordTyped_,
            [this] { return saveRecord(); }, [this] { dsUser.cancel(); }};
}

}  // namespace vorlix::maintenance
