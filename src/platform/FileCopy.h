// Copying files with a progress window, as the backups need it: the files of
// one folder (no subfolders) into a target folder that is created when
// missing, overwriting what is there.
#pragma once

#include <QString>

class QWidget;

namespace vorlix::platform {

struct FileCopyRequest {
    // A file, a folder, or a folder followed by a wildcard ("/data/*.*", "/data/*.DAT").
    QString source;
    QString targetFolder;
    QString progressTitle;       // the progress window's title
    QString cancelText;          // its Cancel button
    QWidget* parent = nullptr;   // owner of the progress window
    bool showProgress = true;    // off in tests and without a display
};

// True when every file was copied. A cancelled copy, a missing source or a
// file that cannot be written is a failure; files copied before it stay.
bool copyFiles(const FileCopyRequest& request);

}  // namespace vorlix::platform
