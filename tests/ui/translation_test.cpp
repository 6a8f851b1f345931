// Language choice and window translation against the real catalogue, which the
// build compiles into locale/ beside the test program.
#include "PrintQString.h"
#include "platform/ProfileFile.h"
#include "ui/controls/DBComboBox.h"
#include "ui/controls/DBGrid.h"
#include "ui/language/LanguageSetup.h"
#include "ui/language/Translate.h"

#include <gtest/gtest.h>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>

namespace ui = vorlix::ui;
using vorlix::_;
using vorlix::platform::ProfileFile;

namespace {

// Each test gets its own directory and therefore its own settings file, but the chosen language
// outlives the fixture.
class TranslationTest : public ::testing::Test {
  protected:
    // The language is shared by the whole process, so it goes back to English for whichever test
    // runs next.
    void TearDown() override { ui::setLanguage("en"); }

    // Stores the language in the settings file, then lets setUpLanguage choose from the given
    // catalogue list; the result is the language picked, which is also made active. A null
    // language writes nothing, so a key left by an earlier call in the same test would still be
    // there.
    QString runWithLanguage(const char* language, const QStringList& catalogue) {
        ProfileFile settings(dir.filePath("Vorlix.ini"));
        if (language != nullptr)
            settings.writeString("General", "Language", language);
        return ui::setUpLanguage(settings, catalogue);
    }
    QTemporaryDir dir;
};

TEST_F(TranslationTest, TheBuiltCatalogueOffersSpanish) {
    EXPECT_EQ(ui::catalogueLanguages(), QStringList{"es"});
}

TEST_F(TranslationTest, LanguageRules) {
    // The row with nullptr has to stay first: the rows share one settings file, and a later
    // position would find the key written by the row before it. Only the exact text en selects
    // English here; ES matches the catalogue es without regard to case, and the remaining values
    // end up at es too.
    struct Case {
        const char* language;  // nullptr: no key in the file
        const char* expected;
        const char* deleteText;
    } const cases[] = {
        {nullptr, "es", "¿Eliminar registro?"}, {"", "es", "¿Eliminar registro?"},
        {"fr", "es", "¿Eliminar registro?"},  // no French catalogue
        {"EN", "es", "¿Eliminar registro?"},  // not the literal "en", and no such catalogue
        {"ES", "es", "¿Eliminar registro?"},    {"en", "en", "Delete record?"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(runWithLanguage(c.language, {"es"}), c.expected) << (c.language ? c.language : "(none)");
        // Looks up a real text as well, so the language is shown to be in effect and not merely
        // returned.
        EXPECT_EQ(_("Delete record?"), QString::fromUtf8(c.deleteText))
            << (c.language ? c.language : "(none)");
    }
}

TEST_F(TranslationTest, QtStandardDialogsFollowTheLanguage) {
    const char* fileName = "File &name:";
    ui::setLanguage("es");
    // translate() hands back the source text when it finds no translation, so a difference is
    // enough to prove Qt's own texts are loaded, without depending on their wording.
    EXPECT_NE(QCoreApplication::translate("QFileDialog", fileName), fileName);
    ui::setLanguage("en");
    EXPECT_EQ(QCoreApplication::translate("QFileDialog", fileName), fileName);
}

TEST_F(TranslationTest, LanguageAvailableComparesWithoutCase) {
    // An empty language and the exact en are available even with no catalogues. Other values must
    // match a listed catalogue, so EN fails against es while Es passes.
    EXPECT_TRUE(ui::languageAvailable("", {}));
    EXPECT_TRUE(ui::languageAvailable("en", {}));
    EXPECT_FALSE(ui::languageAvailable("EN", {"es"}));
    EXPECT_TRUE(ui::languageAvailable("Es", {"es"}));
}

TEST_F(TranslationTest, UntranslatedAndEmptyTextsComeBackAsGiven) {
    ui::setLanguage("es");
    EXPECT_EQ(_("A text nobody translated"), "A text nobody translated");
    EXPECT_EQ(_(""), "");  // gettext would answer the catalogue header
}

// One English text, two senses: the context picks the translation, and a
// context the catalogue lacks gives the English text, not the other sense's.
TEST_F(TranslationTest, AContextPicksTheSenseOfAText) {
    ui::setLanguage("es");
    EXPECT_EQ(_("To: "), "Hasta: ");
    EXPECT_EQ(vorlix::C_("e-mail addressee", "To: "), "Para: ");
    EXPECT_EQ(vorlix::C_("customer payment", "Find Payment"), "Buscar cobro");
    EXPECT_EQ(vorlix::C_("vendor payment", "Find Payment"), "Buscar pago");
    EXPECT_EQ(vorlix::C_("a sense nobody wrote", "To: "), "To: ");
    EXPECT_EQ(vorlix::C_("e-mail addressee", ""), "");
    ui::setLanguage("en");
    EXPECT_EQ(vorlix::C_("e-mail addressee", "To: "), "To: ");
}

// A window whose captions are catalogue texts, and data-bound names spelled like them.
TEST_F(TranslationTest, WindowCaptionsTranslateWhileDataBoundNamesStay) {
    ui::setLanguage("es");
    // Lives on the stack and is the parent of the controls below, so it deletes them when the test
    // ends.
    QWidget window;
    window.setWindowTitle("Delete record");
    auto* button = new QPushButton("Cancel", &window);
    button->setToolTip("Refresh data");
    auto* label = new QLabel("OK", &window);
    auto* fixedLabel = new QLabel("OK", &window);
    fixedLabel->setObjectName("lblCompanyName");
    // Exempts the label by object name, before the translation runs. Both labels read OK, so the
    // name alone explains why one becomes Aceptar and the other stays.
    ui::ignoreObjectName("lblCompanyName");
    auto* tabs = new QTabWidget(&window);
    tabs->addTab(new QWidget, "Next record");
    auto* menu = new QMenu("Edit record", &window);
    QAction* action = menu->addAction("Post edit");
    auto* combo = new ui::DBComboBox(&window);
    combo->addItems({"Cancel", "OK"});
    auto* grid = new ui::DBGrid(&window);
    // Field name and title are deliberately the same catalogue text, to show that only the title
    // is translated.
    grid->setColumns({{"Cancel", "Cancel", 0}});

    // One call on the window reaches its title, the nested controls, the tab captions and the menu
    // with its action.
    ui::translateComponent(&window);

    EXPECT_EQ(window.windowTitle(), "Eliminar registro");
    EXPECT_EQ(button->text(), "Cancelar");
    EXPECT_EQ(button->toolTip(), "Actualizar datos");
    EXPECT_EQ(label->text(), "Aceptar");
    EXPECT_EQ(fixedLabel->text(), "OK");
    EXPECT_EQ(tabs->tabText(0), "Registro siguiente");
    EXPECT_EQ(menu->title(), "Modificar registro");
    EXPECT_EQ(action->text(), "Guardar cambios");
    // The shown text changes while the original moves to, or stays in, the item data, so a stored
    // value does not depend on the language.
    EXPECT_EQ(combo->itemText(0), "Cancelar");
    EXPECT_EQ(combo->itemData(0).toString(), "Cancel");  // the value the field stores
    EXPECT_EQ(grid->columns()[0].title, "Cancelar");
    EXPECT_EQ(grid->columns()[0].fieldName, "Cancel");
    // Asks the model too, since the header must show the translated title and not just the column
    // list.
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "Cancelar");
}

}  // namespace
