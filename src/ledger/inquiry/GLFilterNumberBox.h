// A whole-number criterion of the inquiry filters (the year, the history's
// period): an edit with up and down arrows and an "All" box. While All is
// ticked the edit shows "<All>"; typing in it unticks All, leaving it empty
// ticks All again, and an arrow click on "<All>" starts from the preferred
// value (the company's fiscal year, period 1) or, without one, the minimum.
#pragma once

#include <QWidget>
#include <functional>
#include <optional>

class QCheckBox;
class QLineEdit;
class QToolButton;

namespace vorlix::ledger {

class GLFilterNumberBox : public QWidget {
    Q_OBJECT
public:
    struct Rules {
        int minimum = 0;
        int maximum = 0;
        std::function<int()> preferred;  // 0 (or below): none
        int untickDefault = 0;           // shown on unticking All when there is no preferred value
    };
    // The years 0..2050, preferring the company's fiscal year, 1997 without one.
    static Rules yearRules();
    // The periods 1..12, preferring 1.
    static Rules periodRules();

    // What the box shows; Cancel of a filter puts it back.
    struct State {
        bool all = true;
        QString text;
    };

    // `name` names the children as the filters do: "Year" gives editYear,
    // UpDownYear (with btnUp, btnDown) and chkYearAll.
    GLFilterNumberBox(const QString& name, Rules rules, QWidget* parent);

    QLineEdit* edit;
    QToolButton *btnUp, *btnDown;
    QCheckBox* chkAll;

    bool all() const;
    // The whole number in the edit; nullopt while All is ticked or when the
    // text is not a whole number.
    std::optional<int> value() const;
    // Unticks All and shows `number`.
    void setValue(int number);
    // Ticks All and shows "<All>".
    void setAll();
    State state() const;
    void setState(const State& state);

    // The rule of leaving the edit: an empty edit shows "<All>" and ticks All.
    void leave();
    // Runs the leaving rule; then true when All is ticked or the edit holds a
    // whole number, otherwise shows the conversion message, puts the focus
    // back into the edit with its text selected and answers false.
    bool finishEditing();

    // One arrow step (+1 up, -1 down): on "<All>" (or a text that is not a
    // number) the preferred value or the minimum is taken instead; a step
    // outside the range is refused. Then All is unticked and the edit takes
    // the focus with its text selected.
    void arrowClick(int step);
    // The user ticked or unticked All.
    void chkAllClick();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int preferredOr(int fallback) const;

    Rules rules_;
};

}  // namespace vorlix::ledger
