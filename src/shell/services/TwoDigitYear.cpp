/*
 * Converts between full years and their two typed digits. bindTwoDigitYear hangs the conversion on
 * a field: setting text goes through yearFromTwoDigits, whose exceptions pass on to the caller,
 * and blank text clears the field.
 */
#include "shell/services/TwoDigitYear.h"

#include "engine/Field.h"
#include "ui/language/Translate.h"

#include <stdexcept>

namespace vorlix::shell {

QString notAnIntegerMessage(const QString& text) {
    return _("'%1' is not a valid integer value").arg(text);
}

std::optional<int> yearFromTwoDigits(const QString& text, const QString& firstLine) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    bool ok = false;
    const int n = trimmed.toInt(&ok);
    if (!ok)
        throw std::runtime_error(notAnIntegerMessage(text).toStdString());
    if (n < 0 || n > 99)
        throw std::runtime_error(
            (firstLine + "\n" + _("Enter year as 2 digits.") + "\n" + _("Example: for 2017 enter 17")).toStdString());
    // 49 gives 2049 and 50 gives 1950.
    return n >= 50 ? 1900 + n : 2000 + n;
}

void bindTwoDigitYear(engine::Field& field, const QString& firstLine) {
    field.onGetText = [](const engine::Field& f, bool forDisplay) {
        if (f.isNull())
            return QString();
        const QString year = QString::number(f.asInteger());
        // Editing starts from two digits because onSetText refuses numbers above 99: 2017 is
        // edited as "17" and reads back as 2017.
        return forDisplay ? year : year.right(2);
    };
    field.onSetText = [firstLine](engine::Field& f, const QString& text) {
        const std::optional<int> year = yearFromTwoDigits(text, firstLine);
        if (year)
            f.setValue(*year);
        else
            f.clear();
    };
}

}  // namespace vorlix::shell
