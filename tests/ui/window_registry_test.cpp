/*
 * Checks how WindowRegistry names, finds and closes top-level windows and how it opens documents
 * by kind. Tests name a plain widget, add it, and then query the registry, which also has to
 * notice when a widget is destroyed. Documents go through openers registered per kind, and a kind
 * without one is refused with an error dialog. That dialog is captured by scripted dialogs
 * installed for the duration of the test.
 */
#include "PrintQString.h"
#include "ui/dialogs/ScriptedDialogs.h"
#include "ui/windows/WindowRegistry.h"

#include <gtest/gtest.h>
#include <QCloseEvent>

namespace ui = vorlix::ui;

namespace {

// Ignoring the close event makes QWidget::close() fail and leaves the window visible, like an
// entry window that will not let go.
class RefusingWindow : public QWidget {
protected:
    void closeEvent(QCloseEvent* e) override { e->ignore(); }
};

// Hands the widget back so that it can be named and added in one expression.
QWidget* named(QWidget* w, const QString& name) {
    w->setObjectName(name);
    return w;
}

TEST(WindowRegistry, ComponentNamesDropTheLeadingT) {
    EXPECT_EQ(ui::WindowRegistry::componentName("TfrmJV"), "frmJV");
    EXPECT_EQ(ui::WindowRegistry::componentName("TfrmGLAccountSearch"), "frmGLAccountSearch");
}

TEST(WindowRegistry, EntryWindowsAreCountedPerKindAndNamesComeFreeWhenClosed) {
    ui::WindowRegistry registry;
    EXPECT_EQ(registry.nextEntryName("frmJV"), "frmJV");
    auto first = std::make_unique<QWidget>();
    // Asking for a name does not reserve it: the same frmJV comes back until a window carrying it
    // is added.
    registry.add(named(first.get(), registry.nextEntryName("frmJV")));
    auto second = std::make_unique<QWidget>();
    registry.add(named(second.get(), registry.nextEntryName("frmJV")));
    EXPECT_EQ(second->objectName(), "frmJV_1");
    EXPECT_EQ(registry.nextEntryName("frmJV"), "frmJV_2");
    EXPECT_EQ(registry.nextEntryName("frmARInvoice"), "frmARInvoice");
    EXPECT_EQ(registry.find("FRMJV_1"), second.get());

    // Destroying the widget is enough to take it out of the registry. Its plain name is then
    // handed out again, although frmJV_1 is still open.
    first.reset();
    EXPECT_EQ(registry.find("frmJV"), nullptr);
    EXPECT_EQ(registry.nextEntryName("frmJV"), "frmJV");
    EXPECT_EQ(registry.windows(), QList<QWidget*>{second.get()});
}

TEST(WindowRegistry, AnyEntryWindowOfAKindIsFoundButNotItsList) {
    ui::WindowRegistry registry;
    auto list = std::make_unique<QWidget>();
    registry.add(named(list.get(), "frmARInvoices"));
    // The list's name begins with the entry name, so a bare prefix match would wrongly find it; a
    // suffix such as _1 does count.
    EXPECT_EQ(registry.findEntry("frmARInvoice"), nullptr);
    auto entry = std::make_unique<QWidget>();
    registry.add(named(entry.get(), "frmARInvoice_1"));
    EXPECT_EQ(registry.findEntry("frmARInvoice"), entry.get());
    EXPECT_EQ(registry.findEntry("frmJV"), nullptr);
}

TEST(WindowRegistry, DocumentsOpenThroughTheirKindsOpener) {
    ui::WindowRegistry registry;
    // Keeps the dialogs that were installed before, to be put back at the end. The reference to
    // the scripted ones must not be used after that.
    auto previous = ui::installDialogs(std::make_unique<ui::ScriptedDialogs>());
    using OpenResult = ui::WindowRegistry::OpenResult;
    qint64 opened = 0;
    registry.registerOpener("ARInvoice", [&](qint64 id) {
        opened = id;
        return id == 42 ? OpenResult::Shown : OpenResult::NotFound;
    });
    EXPECT_EQ(registry.openDocument("ARInvoice", 42), OpenResult::Shown);
    EXPECT_EQ(opened, 42);
    EXPECT_EQ(registry.openDocument("ARInvoice", 43), OpenResult::NotFound);
    EXPECT_EQ(registry.openDocument("APPayment", 7), OpenResult::Refused);
    auto& scripted = static_cast<ui::ScriptedDialogs&>(ui::dialogs());
    // Exactly one line after three calls: NotFound from an opener is passed on without a message,
    // while a kind with no opener reports an error.
    EXPECT_EQ(scripted.log(), QStringList{"error: The APPayment window is not available."});

    // A test's stand-in replaces the opener and gives it back; an empty one removes the kind's.
    auto real = registry.registerOpener("ARInvoice", [](qint64) { return OpenResult::Refused; });
    EXPECT_EQ(registry.openDocument("ARInvoice", 42), OpenResult::Refused);
    EXPECT_TRUE(registry.registerOpener("ARInvoice", std::move(real)));  // gave back the stand-in
    EXPECT_EQ(registry.openDocument("ARInvoice", 42), OpenResult::Shown);
    registry.registerOpener("ARInvoice", nullptr);
    EXPECT_EQ(registry.openDocument("ARInvoice", 42), OpenResult::Refused);
    EXPECT_EQ(scripted.lastLine(), "error: The ARInvoice window is not available.");
    ui::installDialogs(std::move(previous));
}

TEST(WindowRegistry, CloseAllReportsAWindowThatStaysOpen) {
    ui::WindowRegistry registry;
    QWidget main, list;
    RefusingWindow entry;
    // The first element spells out the pair type because the braced ones cannot be deduced, and it
    // lets the RefusingWindow pointer convert to QWidget.
    for (auto [w, name] :
         {std::pair<QWidget*, const char*>{&main, "frmVorlix"}, {&list, "frmCustomers"}, {&entry, "frmJV"}}) {
        registry.add(named(w, name));
        w->show();
    }
    // The names passed in are windows to leave open. The refusing entry makes the result false,
    // yet the list is still closed.
    EXPECT_FALSE(registry.closeAll({"frmVorlix"}));
    EXPECT_TRUE(main.isVisible());
    EXPECT_FALSE(list.isVisible());
    EXPECT_TRUE(entry.isVisible());
    // Once hidden, the entry no longer counts as open, and the exempt main window does not spoil
    // the result although it is still visible.
    entry.hide();
    EXPECT_TRUE(registry.closeAll({"frmVorlix"}));
}

}  // namespace
