// The sample company generator: fills a freshly created, empty company with a
// complete small business (settings, chart of accounts, budget, currencies,
// banks, taxes, customers, vendors, items, stock, posted invoices, unposted
// journal vouchers and two statement layouts), dated relative to "today" and
// worded for the chosen country profile.
//
// Start with this header; the fillers (Fillers.h) and their data are internal.
#pragma once

#include "SampleLogo.h"

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

namespace vorlix::engine {
class Database;
}

namespace vorlix::sample {

class SampleCompany {
  public:
    // userCountry: the country text of the new company dialog ("United States",
    // "Argentina", anything else for the generic profile). logoBitmap: the
    // picture stored as the company logo.
    SampleCompany(engine::Database& db, QString userCountry, QByteArray logoBitmap = sampleLogoBitmap());

    // REQUIRES: db is open on the new company, all its tables exist and are empty.
    // Writes the tables of tablesWritten() in one transaction: on success all of
    // them are filled; on any error nothing is written and the engine's error
    // reaches the caller. The caller refreshes its own view of the company row.
    void CreateSampleData(const QDate& today = QDate::currentDate());

    // The tables the generator fills, in the order their fillers run.
    static QStringList tablesWritten();

  private:
    engine::Database& db_;
    QString userCountry_;
    QByteArray logoBitmap_;
};

}  // namespace vorlix::sample
