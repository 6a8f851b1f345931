#include "payables/VendorSearchForm.h"

#include "engine/Query.h"
#include "payables/VendorPickerRules.h"
#include "shell/Globals.h"
#include "shell/ShellContext.h"
#include "shell/services/LookUpsData.h"
#include "ui/DBGrid.h"
#include "ui/Dialogs.h"
#include "ui/PickerParts.h"
#include "ui/Translate.h"
#include "ui/WindowRegistry.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

namespace vorlix::payables {

namespace {

constexpr int kNameWidth = 217, kNumberWidth = 69, kTypeWidth = 163;

}  // namespace

TfrmVendorSearch::TfrmVendorSearch(QWidget* parent)
    : QDialog(parent), tblVendor(shell::shell().database(), "Vendor") {
    setObjectName("frmVendorSearch");
    setWindowTitle(_("Vendor"));
    tblVendor.name = "tblVendor";
    tblVendor.readOnly = true;
    engine::Table& types = shell::TdmLookUps::ensureOpen(shell::lookUps().tblVendType);
    tblVendor.addLookupField({"TypeName", engine::FieldType::String, 40}, {"VendorTypeID"}, types,
                             {"VendorTypeID"}, "TypeName");
    tblVendor.setIndexName("VendorNo");
    tblVendor.open();
    dsVendor = new ui::DataSource(this);
    dsVendor->setDataset(&tblVendor);

    editFindVendorName = ui::makeFindBox(*this, "editFindVendorName");
    editFindVendorNo = ui::makeFindBox(*this, "editFindVendorNo");
    cboVendorType = new QComboBox(this);
    cboVendorType->setObjectName("cboVendorType");
    cboVendorType->setMaxVisibleItems(8);
    cboVendorType->installEventFilter(this);
    btnVendors = new QPushButton("...", this);
    btnVendors->setObjectName("btnVendors");
    btnVendors->setToolTip(_("Add or edit vendors"));
    DBGrid1 = ui::makePickerGrid(*this, dsVendor,
                                 {{"VendorName", {}, kNameWidth},
                                  {"VendorNo", {}, kNumberWidth},
                                  {"TypeName", {}, kTypeWidth}});
    DBGrid1->verticalHeader()->hide();  // the columns stand under their find boxes
    ui::makeHiddenOkCancel(*this, btnOK, btnCancel);

    auto* layout = new QGridLayout(this);
    layout->setSpacing(2);
    layout->addWidget(editFindVendorName, 0, 0);
    layout->addWidget(editFindVendorNo, 0, 1);
    layout->addWidget(cboVendorType, 0, 2);
    layout->addWidget(btnVendors, 0, 3);
    layout->addWidget(DBGrid1, 1, 0, 1, 4);
    layout->setColumnMinimumWidth(0, kNameWidth);
    layout->setColumnMinimumWidth(1, kNumberWidth);
    layout->setColumnMinimumWidth(2, kTypeWidth);
    resize(kNameWidth + kNumberWidth + kTypeWidth + 40,
           10 * DBGrid1->verticalHeader()->defaultSectionSize() + 13 + 30);

    connect(cboVendorType, &QComboBox::activated, this, &TfrmVendorSearch::cboVendorTypeClick);
    connect(btnVendors, &QPushButton::clicked, this, &TfrmVendorSearch::btnVendorsClick);
}

TfrmVendorSearch::~TfrmVendorSearch() {
    dsVendor->setDataset(nullptr);
}

TfrmVendorSearch& TfrmVendorSearch::instance() {
    return ui::singleInstance<TfrmVendorSearch>("frmVendorSearch");
}

void TfrmVendorSearch::SetVendorID(qint64 id) {
    ui::locateOrFirst(tblVendor, "VendorID", id);
}

qint64 TfrmVendorSearch::GetVendorID() {
    return ui::currentKey(tblVendor, "VendorID", 0).toLongLong();
}

void TfrmVendorSearch::setBaseFilter(const QString& filter) {
    BaseFilter = filter;
    ui::filterTable(tblVendor, filter);
}

void TfrmVendorSearch::setOrder(const QString& indexName) {
    ui::orderTable(tblVendor, indexName);
}

void TfrmVendorSearch::FormShow() {
    cboVendorType->clear();
    engine::Query types(shell::shell().database());
    types.setSql("SELECT VendorTypeID, TypeName FROM VendType ORDER BY TypeName NOCASE");
    types.open();
    for (types.first(); !types.eof(); types.next())
        cboVendorType->addItem(types.field(1).asString(), types.field(0).asInteger());
    cboVendorType->setCurrentIndex(-1);
    // The hint tells what the empty combo is for while there is nothing to choose.
    cboVendorType->setToolTip(cboVendorType->count() == 0 ? _("Vendor Type Filter") : QString());
    editFindVendorName->clear();
    editFindVendorNo->clear();
    QLineEdit* box = tblVendor.indexName().compare("VendorNo", Qt::CaseInsensitive) == 0 ? editFindVendorNo
                                                                                         : editFindVendorName;
    box->setFocus();
    if (!FirstKey.isNull() && FirstKey.unicode() > 27)
        findKeyPress(box, FirstKey.toUpper());
}

void TfrmVendorSearch::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    FormShow();
}

void TfrmVendorSearch::cboVendorTypeClick() {
    const qint64 id = cboVendorType->currentIndex() < 0 ? 0 : cboVendorType->currentData().toLongLong();
    ui::filterTable(tblVendor, vendorPickerFilter(BaseFilter, id));
}

bool TfrmVendorSearch::findKeyPress(QLineEdit* box, QChar c) {
    const bool byNumber = box == editFindVendorNo;
    setOrder(byNumber ? "VendorNo" : "VendorName1");
    const QString text = box->text() + c;
    if (!ui::locateTyped(tblVendor, byNumber ? "VendorNo" : "VendorName", text, true))
        return false;
    box->setText(text);
    return true;
}

void TfrmVendorSearch::accept() {
    if (GetVendorID() == 0)
        return QDialog::reject();
    if (const auto refusal =
            suspendedRefusal(AllowSuspended, tblVendor.fieldByName("Suspended").asBoolean(),
                             tblVendor.fieldByName("VendorNo").asString(),
                             tblVendor.fieldByName("VendorName").asString())) {
        ui::dialogs().error(*refusal);
        return;
    }
    QDialog::accept();
}

void TfrmVendorSearch::btnVendorsClick() {
    if (!shell::shell().HasAccess("Vendors", _("Vendors")))
        return;
    const qint64 id = GetVendorID();
    reject();
    ui::windowRegistry().openDocument("VendorsList", id);
}

bool TfrmVendorSearch::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    const bool combo = watched == cboVendorType;
    if (event->type() == QEvent::FocusIn) {
        if (box)
            (box == editFindVendorNo ? editFindVendorName : editFindVendorNo)->clear();
        else if (combo) {
            editFindVendorName->clear();
            editFindVendorNo->clear();
        }
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return false;
    auto* key = static_cast<QKeyEvent*>(event);
    if (combo) {
        if (key->key() != Qt::Key_Delete)
            return false;
        cboVendorType->setCurrentIndex(-1);
        cboVendorTypeClick();
        return true;
    }
    if (!box)
        return false;
    // The name box is the left one, the number box the right one.
    return ui::findBoxKey(*key, *box, *editFindVendorName, *editFindVendorNo, *DBGrid1,
                          [this](QLineEdit& b, QChar c) { findKeyPress(&b, c); });
}

}  // namespace vorlix::payables
