// Finish of the new company wizard: writes the company row, the default chart
// of accounts, the currency, the main bank and the card bank, the tax, a
// warehouse, three item types, five items, a cash customer and the item and
// customer numbering rows of a new, empty company, all in one transaction.
#pragma once

#include "shell/newcompany/GettingStartedSetup.h"

#include <QStringList>

namespace vorlix::engine {
class Database;
}

namespace vorlix::shell {

class GettingStartedWriter {
public:
    // `db` must be open on a company whose tables exist and hold none of these
    // rows yet; it must outlive the writer.
    explicit GettingStartedWriter(engine::Database& db);

    // Checks the setup (GettingStartedRules::checkAll) and writes every row.
    // A refused setup throws std::invalid_argument with the refusal's message
    // before anything is written; an engine error rolls every row back and
    // reaches the caller. Either way the company stays empty and the wizard
    // can run again.
    void write(const GettingStartedSetup& setup);

    // The tables written, in the transaction's table list.
    static QStringList tablesWritten();

    // The six lines of the company's default invoice message.
    static QString defaultInvoiceMessage();

private:
    engine::Database& db_;
};

}  // namespace vorlix::shell
