/*
 * Holds a settings file in memory as a list of lines, each with its text and the section, key and
 * value parsed from it. The constructor fills the list, lookups search it through findKey, and a
 * change edits the list and then has save write the whole file again from the texts. Integers and
 * booleans travel as strings through readString and writeString. Since a line's section is worked
 * out from the header above it when the file is read, a new key must be inserted within its
 * section.
 */
#include "ProfileFile.h"

#include "Gettext.h"

#include <QFile>
#include <QSaveFile>
#include <QTextStream>
#include <stdexcept>

namespace vorlix::platform {

namespace {

bool sameName(const QString& a, const QString& b) {
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

}  // namespace

ProfileFile::ProfileFile(QString path) : path_(std::move(path)) {
    QFile file(path_);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return;
    QTextStream in(&file);
    QString section;
    while (!in.atEnd()) {
        // Trimming serves the parsing only; the text keeps the line as read, because that is what
        // save writes back.
        Line line;
        line.text = in.readLine();
        const QString trimmed = line.text.trimmed();
        if (trimmed.startsWith('[') && trimmed.endsWith(']')) {
            section = trimmed.mid(1, trimmed.size() - 2).trimmed();
            line.isHeader = true;
        } else if (!trimmed.startsWith(';')) {
            // Only the first "=" splits the line: "a = b=c" gives key "a" and value "b=c". A line
            // with no "=", or with nothing before it such as "=5", gets no key, so lookups pass it
            // by while save still writes it.
            const qsizetype eq = trimmed.indexOf('=');
            if (eq > 0) {
                line.key = trimmed.left(eq).trimmed();
                line.value = trimmed.mid(eq + 1).trimmed();
            }
        }
        line.section = section;
        lines_.push_back(std::move(line));
    }
}

int ProfileFile::findHeader(const QString& section) const {
    for (size_t i = 0; i < lines_.size(); ++i)
        if (lines_[i].isHeader && sameName(lines_[i].section, section))
            return int(i);
    return -1;
}

// The first match wins: a later duplicate stays in the file but is not read. A section whose
// header appears twice is searched as one.
int ProfileFile::findKey(const QString& section, const QString& key) const {
    for (size_t i = 0; i < lines_.size(); ++i) {
        const Line& l = lines_[i];
        if (!l.key.isEmpty() && sameName(l.section, section) && sameName(l.key, key))
            return int(i);
    }
    return -1;
}

QString ProfileFile::readString(const QString& section, const QString& key,
                                const QString& defaultValue) const {
    const int i = findKey(section, key);
    return i < 0 ? defaultValue : lines_[i].value;
}

int ProfileFile::readInteger(const QString& section, const QString& key, int defaultValue) const {
    bool ok = false;
    // A missing key reads as an empty text, on which toInt fails, so missing and malformed values
    // both end at the default.
    const int value = readString(section, key).trimmed().toInt(&ok);
    return ok ? value : defaultValue;
}

bool ProfileFile::readBool(const QString& section, const QString& key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

QStringList ProfileFile::readSection(const QString& section) const {
    QStringList keys;
    for (const Line& l : lines_)
        if (!l.key.isEmpty() && sameName(l.section, section))
            keys << l.key;
    return keys;
}

QStringList ProfileFile::sections() const {
    QStringList names;
    for (const Line& l : lines_)
        if (l.isHeader)
            names << l.section;
    return names;
}

bool ProfileFile::valueExists(const QString& section, const QString& key) const {
    return findKey(section, key) >= 0;
}

void ProfileFile::writeString(const QString& section, const QString& key, const QString& value) {
    const int existing = findKey(section, key);
    if (existing >= 0) {
        lines_[existing].value = value;
        // Rebuilt from the stored key, not the caller's spelling: writing "de" under "LANG" turns
        // "Lang = en" into "Lang=de".
        lines_[existing].text = lines_[existing].key + "=" + value;
    } else {
        int header = findHeader(section);
        if (header < 0) {
            lines_.push_back({"[" + section + "]", section, {}, {}, true});
            header = int(lines_.size()) - 1;
        }
        // After the section's last key, so blank lines before the next section stay put.
        int at = header + 1;
        // With the header at 4, keys at 5 and 6 and a blank line at 7, this ends at 7 and the new
        // key goes in before the blank. In a section without keys it stays directly below the
        // header.
        for (int i = header + 1; i < int(lines_.size()) && !lines_[i].isHeader; ++i)
            if (!lines_[i].key.isEmpty())
                at = i + 1;
        // Takes the section name from the header, so the new line carries the file's spelling even
        // when the caller's differs in case.
        lines_.insert(lines_.begin() + at,
                      Line{key + "=" + value, lines_[header].section, key, value, false});
    }
    save();
}

void ProfileFile::writeInteger(const QString& section, const QString& key, int value) {
    writeString(section, key, QString::number(value));
}

void ProfileFile::writeBool(const QString& section, const QString& key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

void ProfileFile::deleteKey(const QString& section, const QString& key) {
    const int i = findKey(section, key);
    if (i < 0)
        return;
    lines_.erase(lines_.begin() + i);
    save();
}

void ProfileFile::eraseSection(const QString& section) {
    const auto before = lines_.size();
    // Comments and blank lines of the section are kept. With their header gone, the next reading
    // of the file counts them to the section above.
    std::erase_if(lines_, [&](const Line& l) {
        return sameName(l.section, section) && (l.isHeader || !l.key.isEmpty());
    });
    // Erasing a section that is not there leaves the file untouched and does not create it.
    if (lines_.size() != before)
        save();
}

void ProfileFile::save() const {
    // QSaveFile writes to a temporary file and replaces the real one on commit, so the old
    // settings survive a write that fails midway.
    QSaveFile file(path_);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Text))
        throw std::runtime_error(_("Could not write %1").arg(path_).toStdString());
    QTextStream out(&file);
    for (const Line& l : lines_)
        out << l.text << '\n';
    // The stream buffers its text; what it still held at the commit would be missing from the
    // file.
    out.flush();
    if (!file.commit())
        throw std::runtime_error(_("Could not write %1").arg(path_).toStdString());
}

}  // namespace vorlix::platform
