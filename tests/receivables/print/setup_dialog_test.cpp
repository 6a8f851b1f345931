// The invoice print setup: the logo loaded, cleared or created only on OK,
// kept on Cancel, and the copy count saved as typed.
#include "print_fixture.h"

#include "receivables/print/ARInvoiceSetupForm.h"
#include "ui/controls/DBEdit.h"

#include <QImage>
#include <QTemporaryDir>

namespace vorlix::receivables {
namespace {

// Drives the print setup dialog through its button methods and then reads the Logo and Company
// tables to see what was stored. The picture dialog is scripted, so choose() has to come before
// btnLoadClick(). Each step uses a new dialog in its own block, which makes it start from stored
// data and not from what the last one held.
class SetupDialog : public test::PrintTest {
  protected:
    QTemporaryDir dir;

    // A bitmap file of `color`, and its bytes.
    QString bitmap(const QString& name, QColor color) {
        QImage image(8, 8, QImage::Format_RGB32);
        image.fill(color);
        const QString path = dir.filePath(name);
        image.save(path, "BMP");
        return path;
    }
    static QByteArray fileBytes(const QString& path) {
        QFile file(path);
        file.open(QIODevice::ReadOnly);
        return file.readAll();
    }
    // One entry for each row: the logo's size in bytes, or a dash for null. This tells a missing
    // row from a row whose logo was cleared.
    QStringList logoRows() {
        engine::Table logo(db(), "Logo");
        logo.open();
        QStringList out;
        for (logo.first(); !logo.eof(); logo.next())
            out << (logo.fieldByName("Logo").isNull()
                        ? QString("-")
                        : QString::number(logo.fieldByName("Logo").asBytes().size()));
        return out;
    }
    // Reads the first row, and gives an invalid QVariant when the table is empty.
    QVariant storedLogo() {
        engine::Table logo(db(), "Logo");
        logo.open();
        return logo.eof() ? QVariant() : logo.fieldByName("Logo").value();
    }
};

TEST_P(SetupDialog, LoadCreatesTheRowOnlyOnOkAndCancelKeepsTheStoredLogo) {
    const QString blue = bitmap("blue.bmp", Qt::blue), red = bitmap("red.bmp", Qt::red);
    EXPECT_TRUE(logoRows().isEmpty());
    {
        TfrmARInvoiceSetup dialog;
        company.dialogs().choose(blue);
        dialog.btnLoadClick();
        dialog.btnOKClick();
        EXPECT_EQ(dialog.result(), QDialog::Accepted);
    }
    // The file is stored byte for byte, so the bytes are compared and not the decoded pictures.
    EXPECT_EQ(storedLogo().toByteArray(), fileBytes(blue));
    EXPECT_FALSE(InvoiceLayoutSettings::load().company.logo.isNull());
    {
        TfrmARInvoiceSetup dialog;
        company.dialogs().choose(red);
        dialog.btnLoadClick();
        dialog.reject();
    }
    EXPECT_EQ(storedLogo().toByteArray(), fileBytes(blue));
    EXPECT_EQ(logoRows().size(), 1);
    {
        TfrmARInvoiceSetup dialog;
        company.dialogs().choose("");  // the picture dialog cancelled
        dialog.btnLoadClick();
        // Cancelling the picture dialog has changed nothing, so it is Clear that empties the logo.
        // The row itself stays, with null in it.
        dialog.btnClearClick();
        dialog.btnOKClick();
    }
    EXPECT_EQ(logoRows(), QStringList({"-"}));
    EXPECT_TRUE(InvoiceLayoutSettings::load().company.logo.isNull());  // invoices print without it
    // Each scripted choice was used, so all three Load clicks did open the picture dialog.
    EXPECT_TRUE(company.dialogs().scriptDone());
}

TEST_P(SetupDialog, CopyCountIsSavedAsTyped) {
    // An empty edit reads back as a dash and 0 as 0, so no count and a count of zero stay
    // different values.
    for (const char* typed : {"0", "3", ""}) {
        TfrmARInvoiceSetup dialog;
        dialog.editARInvoiceCopies->setText(typed);
        // Qt sends textEdited for typing but not for setText(), so the signal is sent by hand.
        Q_EMIT dialog.editARInvoiceCopies->textEdited(typed);
        dialog.btnOKClick();
        EXPECT_EQ(rows("SELECT ARInvoiceCopies FROM Company"), QStringList({*typed ? typed : "-"})) << typed;
    }
}

VORLIX_BOTH_BACKENDS(SetupDialog);

}  // namespace
}  // namespace vorlix::receivables
