// The Backup dialog's checks on the typed target folder, before anything is
// touched: present, long enough, and not the company folder itself.
#pragma once

#include <QString>

namespace vorlix::maintenance {

struct BackupTarget {
    // The user's message refusing `text`, empty when accepted. The length is
    // tested before one trailing separator is taken off `text` (so "C:\x\" and
    // "/ab/" pass). The company folder is recognised in any letter case and
    // through links or a trailing separator, by comparing canonical paths.
    static QString refusal(QString& text, const QString& databaseFolder);
};

}  // namespace vorlix::maintenance
