// A workstation's voucher entry without its window, for the probes and
// benchmarks that save many vouchers: numbers taken (a refusal counted and
// tried again), lines entered through the line rules, header and lines saved
// in one transaction.
#pragma once

#include "engine/Database.h"
#include "engine/EngineError.h"
#include "engine/Table.h"
#include "ledger/vouchers/entry/JVLines.h"
#include "ledger/vouchers/entry/JVNumbering.h"
#include "ledger/vouchers/entry/JVSave.h"

#include <QDate>
#include <chrono>
#include <thread>
#include <vector>

namespace vorlix::test {

class VoucherEntry {
public:
    explicit VoucherEntry(engine::Database& db) : db_(db), header_(db, "JV"), lines_(db) {
        header_.open();
        lines_.enterHeaderEdit = [this] {
            if (header_.state() == engine::DatasetState::Browse)
                header_.edit();
        };
        lines_.headerDescription = [this] { return header_.fieldByName("TransDescription").asString(); };
        lines_.setHeaderAmount = [this](engine::Currency c) {
            header_.fieldByName("JVAmount").setValue(QVariant::fromValue(c));
        };
    }

    // Saves a manual voucher with `lines`; answers its numbers. When the save
    // is refused, nothing of it is kept and the entry is ready for the next.
    ledger::JVNumbers save(int year, int period, const QDate& date, const QString& text,
                           const std::vector<ledger::JVLineValues>& lines) {
        const ledger::JVNumbers n = numbers();
        try {
            header_.insert();
            header_.fieldByName("JVID").setValue(n.jvid);
            header_.fieldByName("GLYear").setValue(year);
            header_.fieldByName("GLPeriod").setValue(period);
            header_.fieldByName("JVNumber").setValue(n.jvNumber);
            header_.fieldByName("Source").setValue("GL");
            header_.fieldByName("TransType").setValue("JV");
            header_.fieldByName("TransDate").setValue(date);
            header_.fieldByName("TransDescription").setValue(text);
            header_.fieldByName("Posted").setValue(false);
            lines_.open(n.jvid, false);
            for (const auto& line : lines)
                lines_.appendLine(line);
            ledger::JVSave(db_, header_, lines_).write();
        } catch (...) {
            if (header_.state() != engine::DatasetState::Browse)
                header_.cancel();
            lines_.drop();
            throw;
        }
        lines_.drop();
        return n;
    }

    // How often the counter was refused after its wait.
    int refusals() const { return refusals_; }

private:
    ledger::JVNumbers numbers() {
        for (;;) {
            try {
                return ledger::takeNextJVNumbers(db_);
            } catch (const engine::EngineError& e) {
                if (e.code() != engine::TableInUse)
                    throw;
                ++refusals_;
                std::this_thread::sleep_for(std::chrono::milliseconds(5));
            }
        }
    }

    engine::Database& db_;
    engine::Table header_;
    ledger::JVLines lines_;
    int refusals_ = 0;
};

}  // namespace vorlix::test
