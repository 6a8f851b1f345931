// The folder a test run shares between its processes: the company templates,
// the run's name for its server databases and the locks that let one process
// at a time build or borrow them. Under CTest it is $VORLIX_TEST_TMP/templates,
// emptied at the start of each run; a test program started by hand keeps its
// own, removed when it ends.
#pragma once

#include <QLockFile>
#include <QString>

namespace vorlix::test {

// Whether the processes of a CTest run share the folder (VORLIX_TEST_TMP is set).
bool sharedRun();

// The folder, made when missing. Throws std::runtime_error when it cannot be.
QString templatesFolder();

// A random word naming this run's server databases, the same in every process
// of the run.
QString runToken();

// Held while one process checks for something shared and builds it; the others wait.
class BuildLock {
public:
    explicit BuildLock(const QString& path);

private:
    QLockFile lock_;
};

}  // namespace vorlix::test
