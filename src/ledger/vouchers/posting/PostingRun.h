// What every subledger posting run shares: the tables it holds for the whole
// run (control tables opened exclusively, whole-table locks), taken in order
// with a Retry/Cancel question each and released, whatever happens, when the
// run ends or the object goes.
#pragma once

#include "ledger/vouchers/posting/TableLockHold.h"

#include <functional>
#include <initializer_list>
#include <memory>
#include <vector>

namespace vorlix::ledger {

class PostingRun {
  public:
    using Progress = std::function<void(int posted, int total)>;

    PostingRun(const PostingRun&) = delete;
    PostingRun& operator=(const PostingRun&) = delete;
    virtual ~PostingRun();  // releases whatever is still held

    virtual bool acquired() const { return held_; }
    virtual void release();

  protected:
    // One table the run holds: opened exclusively (a control table, kept open
    // for the run) or locked whole.
    struct Hold {
        QString table;
        QString refusedMessage;
        bool exclusive = false;
    };
    static Hold jvControl();  // "JVCtl.DAT" exclusively
    static Hold lock(const QString& table, const QString& refusedMessage) { return {table, refusedMessage}; }

    explicit PostingRun(engine::Database& db) : db_(db) {}

    // Takes `holds` in order. Cancel shows the engine's error, releases
    // everything taken and answers false.
    bool takeHolds(std::initializer_list<Hold> holds);

    // The control table named `table` among the holds taken.
    engine::Table& control(const QString& table);
    engine::Table& jvCtl() { return control("JVCtl.DAT"); }

    // Throws unless acquired(); the answer releases everything at the end of
    // the run.
    class ReleaseAtEnd {
      public:
        explicit ReleaseAtEnd(PostingRun& run) : run_(run) {}
        ReleaseAtEnd(const ReleaseAtEnd&) = delete;
        ReleaseAtEnd& operator=(const ReleaseAtEnd&) = delete;
        ~ReleaseAtEnd() { run_.release(); }

      private:
        PostingRun& run_;
    };
    [[nodiscard]] ReleaseAtEnd startRun();

    engine::Database& db_;

  private:
    struct Control {
        QString name;
        std::unique_ptr<engine::Table> table;
    };
    std::vector<Control> controls_;
    std::vector<std::unique_ptr<TableLockHold>> locks_;
    bool held_ = false;
};

}  // namespace vorlix::ledger
