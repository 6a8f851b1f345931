// translateComponent(): walks a window's objects and replaces every
// user-visible English text by the catalogue's. Data shown by data-aware
// controls and the names that bind them are left alone.
#include "ui/controls/DBComboBox.h"
#include "ui/controls/DBGrid.h"
#include "ui/language/Translate.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QSet>
#include <QTabWidget>
#include <QTableWidget>
#include <QTreeWidget>

namespace vorlix::ui {

namespace {

// Controls that show data rather than captions, and the binding object.
QSet<QString>& ignoredClasses() {
    // Names carry their namespace because ignored() compares them with QMetaObject::className(),
    // which gives the qualified name.
    static QSet<QString> names{"vorlix::ui::DataSource",       "vorlix::ui::DBText", "vorlix::ui::DBImage",
                               "vorlix::ui::DBLookupComboBox", "vorlix::ui::DBEdit", "vorlix::ui::DBMemo"};
    return names;
}

// Names here are compared exactly, case included. An empty entry would match each object that has
// no name and so cut off its whole subtree.
QSet<QString>& ignoredObjectNames() {
    static QSet<QString> names;
    return names;
}

// Climbs the superclass chain, so listing a class also covers what derives from it: a subclass of
// vorlix::ui::DBEdit is skipped although its own name is not in the set.
bool ignored(const QObject* o) {
    if (ignoredObjectNames().contains(o->objectName()))
        return true;
    for (const QMetaObject* m = o->metaObject(); m != nullptr; m = m->superClass())
        if (ignoredClasses().contains(QString::fromLatin1(m->className())))
            return true;
    return false;
}

// The title and tips are handled for any widget; after that the first matching cast in the chain
// decides which texts are replaced, so a new branch for a derived class must come before the
// branch of its base.
void translateWidgetTexts(QWidget* w) {
    if (!w->windowTitle().isEmpty() && w->isWindow())
        w->setWindowTitle(_(w->windowTitle()));
    if (!w->toolTip().isEmpty())
        w->setToolTip(_(w->toolTip()));
    if (!w->statusTip().isEmpty())
        w->setStatusTip(_(w->statusTip()));

    if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(_(b->text()));
    else if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(_(l->text()));
    else if (auto* g = qobject_cast<QGroupBox*>(w))
        g->setTitle(_(g->title()));
    else if (auto* m = qobject_cast<QMenu*>(w))
        m->setTitle(_(m->title()));
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setPlaceholderText(_(e->placeholderText()));
    else if (auto* c = qobject_cast<QComboBox*>(w)) {
        // A DBComboBox must still know the English text once its list shows the translation, so
        // that text is kept as the item's data.
        const bool keepSource = qobject_cast<DBComboBox*>(c) != nullptr;
        for (int i = 0; i < c->count(); ++i) {
            // Has to run before setItemText, while itemText() is still the source. An item "Open"
            // without data gets the data "Open" and then shows the translation. Items that already
            // have data keep it, so a second walk does not store translated text over the source.
            if (keepSource && !c->itemData(i).isValid())
                c->setItemData(i, c->itemText(i));  // the value the field stores
            c->setItemText(i, _(c->itemText(i)));
        }
    } else if (auto* t = qobject_cast<QTabWidget*>(w)) {
        for (int i = 0; i < t->count(); ++i) {
            t->setTabText(i, _(t->tabText(i)));
            t->setTabToolTip(i, _(t->tabToolTip(i)));
        }
    } else if (auto* grid = qobject_cast<DBGrid*>(w)) {
        for (int i = 0; i < grid->columnCount(); ++i)
            grid->setColumnTitle(i, _(grid->columns()[i].title));
    } else if (auto* table = qobject_cast<QTableWidget*>(w)) {
        for (int i = 0; i < table->columnCount(); ++i)
            if (QTableWidgetItem* item = table->horizontalHeaderItem(i))
                item->setText(_(item->text()));
    } else if (auto* tree = qobject_cast<QTreeWidget*>(w)) {
        // Only the header is translated; the tree's rows are left as they are.
        QTreeWidgetItem* header = tree->headerItem();
        for (int i = 0; i < header->columnCount(); ++i)
            header->setText(i, _(header->text(i)));
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i)
            list->item(i)->setText(_(list->item(i)->text()));
    }
}

void translateAction(QAction* a) {
    // An action without a tool tip of its own derives one from its text.
    const bool ownToolTip = a->toolTip() != QString(a->text()).remove('&');
    // ownToolTip was worked out first because it compares against the old text. For "&Save" with
    // the derived tip "Save" the two agree, so no tip is set and it goes on following the new
    // text.
    a->setText(_(a->text()));
    if (ownToolTip)
        a->setToolTip(_(a->toolTip()));
    a->setStatusTip(_(a->statusTip()));
}

// Depth first, an object before its children. Objects that are neither widgets nor actions change
// nothing themselves but are still descended into. An ignored object ends the walk for its whole
// branch.
void translateTree(QObject* o) {
    if (ignored(o))
        return;
    if (auto* w = qobject_cast<QWidget*>(o))
        translateWidgetTexts(w);
    else if (auto* a = qobject_cast<QAction*>(o))
        translateAction(a);
    // Follows ownership: an action that is merely added to a widget but owned elsewhere is not
    // reached through that widget.
    for (QObject* child : o->children())
        translateTree(child);
}

}  // namespace

void translateComponent(QWidget* root) {
    if (root != nullptr)
        translateTree(root);
}

// Affects later walks only; texts already translated are not put back.
void ignoreClass(const QString& className) {
    ignoredClasses().insert(className);
}

void ignoreObjectName(const QString& objectName) {
    ignoredObjectNames().insert(objectName);
}

}  // namespace vorlix::ui
