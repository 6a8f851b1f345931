// The comma-separated file an import test reads, in a folder of its own that
// goes with the test.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

namespace vorlix::test {

class ImportFile {
  public:
    explicit ImportFile(QString name) : name_(std::move(name)) {}

    // Writes `text` over the file; returns its path.
    QString write(const QByteArray& text) const {
        const QString path = pathOf(name_);
        QFile f(path);
        f.open(QIODevice::WriteOnly);
        f.write(text);
        return path;
    }
    // A path beside the file, e.g. of one that is never written.
    QString pathOf(const QString& name) const { return dir_.filePath(name); }

  private:
    QTemporaryDir dir_;
    QString name_;
};

}  // namespace vorlix::test
