#include "Gettext.h"

#include <libintl.h>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QTranslator>
#include <clocale>
#include <cstdlib>
#include <memory>

namespace vorlix {

namespace {

constexpr const char* kDomain = "default";

// The translator's language; "en" means the English source texts.
QString& language() {
    static QString code = "en";
    return code;
}

// Qt's translations of its standard dialogs ("Look in", "File name"), from the
// folder the system's Qt translations package fills.
void loadQtTranslations(const QString& code) {
    static std::unique_ptr<QTranslator> qt;
    if (qt) {
        QCoreApplication::removeTranslator(qt.get());
        qt.reset();
    }
    if (code == "en" || QCoreApplication::instance() == nullptr)
        return;
    auto translator = std::make_unique<QTranslator>();
    if (translator->load("qt_" + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator.get());
        qt = std::move(translator);
    }
}

}  // namespace

QString _(const char* english) {
    // gettext("") answers the catalogue header, never what a caller means.
    if (english == nullptr || *english == '\0' || platform::currentLanguage() == "en")
        return QString::fromUtf8(english);
    return QString::fromUtf8(dgettext(kDomain, english));
}

QString _(const QString& english) {
    return _(english.toUtf8().constData());
}

QString C_(const char* context, const char* english) {
    if (english == nullptr || *english == '\0' || platform::currentLanguage() == "en")
        return QString::fromUtf8(english);
    // The catalogue keys an entry with a context as "context\004text"; gettext
    // answers the key itself when there is no such entry.
    const QByteArray key = QByteArray(context) + '\004' + english;
    const char* found = dgettext(kDomain, key.constData());
    return found == key.constData() ? QString::fromUtf8(english) : QString::fromUtf8(found);
}

namespace platform {

QString localeFolder() {
    return QCoreApplication::applicationDirPath() + "/locale";
}

QStringList catalogueLanguages(const QString& folder) {
    QStringList codes;
    const QDir dir(folder);
    for (const QString& code : dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (QFileInfo::exists(dir.filePath(code + "/LC_MESSAGES/" + kDomain + ".mo")))
            codes << code;
    return codes;
}

void setLanguage(const QString& code) {
    language() = (code.isEmpty() || code == "en") ? QString("en") : code;
    loadQtTranslations(language());
    if (language() == "en")
        return;
    // glibc ignores LANGUAGE under the plain "C" locale; C.UTF-8 keeps the
    // program's number and date handling while letting the catalogue apply.
    const char* current = std::setlocale(LC_MESSAGES, nullptr);
    if (current == nullptr || qstrcmp(current, "C") == 0 || qstrcmp(current, "POSIX") == 0)
        std::setlocale(LC_MESSAGES, "C.UTF-8");
    setenv("LANGUAGE", code.toUtf8().constData(), 1);
    bindtextdomain(kDomain, QFile::encodeName(localeFolder()).constData());
    bind_textdomain_codeset(kDomain, "UTF-8");
    textdomain(kDomain);  // also drops texts cached under the previous language
}

QString currentLanguage() {
    return language();
}

QLocale languageLocale() {
    return QLocale(language());
}

}  // namespace platform

}  // namespace vorlix
