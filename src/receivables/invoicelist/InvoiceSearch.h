// The find of the invoices list: a number found exactly, or a text stepped
// through the invoices' description, purchase order number or line notes.
// Each of the three keeps its own search: the text last sought, whether the
// next press starts again from the first invoice, and how many matched so far.
//
//   InvoiceSearch search(list.tblARInv);
//   search.findNext(InvoiceSearch::Description, "pipe");   // on the 1st match
//   search.findNext(InvoiceSearch::Description, "pipe");   // the 2nd
//   search.findNext(InvoiceSearch::Description, "pipe");   // throws "No more ...", back on the 2nd
#pragma once

#include <QString>
#include <array>

namespace vorlix::engine {
class Table;
}

namespace vorlix::receivables {

class InvoiceSearch {
  public:
    enum Field { Description, PurchaseOrder, Notes };

    // `invoices` ("ARInv") must outlive the search; its order and filter are the search's.
    explicit InvoiceSearch(engine::Table& invoices) : invoices_(invoices) {}

    // Every next search starts from the first invoice.
    void restart();

    // Stands on the invoice numbered exactly `number` (case and blanks as
    // typed); false, not moved, when there is none.
    bool findNumber(const QString& number);

    // Stands on the next invoice whose field contains `text` in any letter
    // case (for Notes: any of its lines). A text other than the last one
    // sought starts again from the first invoice. At the end the invoices
    // return to where they stood, the next call starts anew, and
    // std::runtime_error says "No more invoices with 'text' ..." (or "No
    // invoices with" when nothing matched), in description, PO or notes.
    void findNext(Field field, const QString& text);

  private:
    bool matches(Field field, const QString& text);
    struct State {
        QString text;
        bool restart = true;
        int matches = 0;
    };
    engine::Table& invoices_;
    std::array<State, 3> states_;
};

}  // namespace vorlix::receivables
