// The stand-in reader of an old company folder: one SQLite file per table,
// named as the old table files ("Customer.DAT"), each holding one table of that
// name whose declared column types are the TableDef type names. Internal to the
// engine; callers use openOldCompanyFolder() of OldCompanySource.h.
#pragma once

#include "../OldCompanySource.h"

namespace vorlix::engine::sqlite {

class OldTableFiles : public OldCompanySource {
  public:
    explicit OldTableFiles(QString folder) : folder_(std::move(folder)) {}
    QStringList tableFiles() const override;
    std::unique_ptr<OldTable> openTable(const QString& fileName) override;

  private:
    QString folder_;
};

}  // namespace vorlix::engine::sqlite
