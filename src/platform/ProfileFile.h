// The per-user settings file in the profile ("ini") format: [Section] lines
// followed by key=value lines. Section and key names compare without regard to
// case; a key keeps the spelling it was first written with, blanks included.
// A write rewrites only the line it changes, so comments, order and unknown
// entries written by hand survive (QSettings would reorder and re-escape them).
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace vorlix::platform {

class ProfileFile {
public:
    // Reads `path` now; a missing or unreadable file reads as empty. Nothing is
    // cached beyond this object: create one per use, as the program does.
    explicit ProfileFile(QString path);

    const QString& path() const { return path_; }

    // A missing section or key gives `defaultValue`.
    QString readString(const QString& section, const QString& key, const QString& defaultValue = {}) const;
    // A value that is not a whole number (after trimming blanks) gives `defaultValue`.
    int readInteger(const QString& section, const QString& key, int defaultValue) const;
    // A whole number other than 0 reads as true; anything that is not a whole
    // number ("yes", "True") gives `defaultValue`.
    bool readBool(const QString& section, const QString& key, bool defaultValue) const;
    QStringList readSection(const QString& section) const;  // key names, in file order
    QStringList sections() const;
    bool valueExists(const QString& section, const QString& key) const;

    // Writes take effect in the file at once (the file is created at the first
    // write). Booleans are written as 1 and 0. Throw std::runtime_error when the
    // file cannot be written.
    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value);
    void deleteKey(const QString& section, const QString& key);
    void eraseSection(const QString& section);

private:
    struct Line {
        QString text;     // the line as written back: as read, unless its value was written
        QString section;  // the section this line belongs to ("" before the first)
        QString key;      // empty for section headers, comments and blank lines
        QString value;
        bool isHeader = false;
    };
    int findKey(const QString& section, const QString& key) const;  // line index or -1
    int findHeader(const QString& section) const;
    void save() const;

    QString path_;
    std::vector<Line> lines_;
};

}  // namespace vorlix::platform
