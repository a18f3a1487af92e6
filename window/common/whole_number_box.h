#pragma once

#include <QSpinBox>
#include <QString>
#include <functional>

namespace velmora {

// A spin box for a whole number in a range that says what it refuses. A plain spin box drops the
// digit that would go too far, without a word (5000001 became 500,000; a version 10000 became
// 1000): here what is typed beyond the range stays in the box as typed, and when the box is left
// (Enter, Tab, a click elsewhere) holding what is not in the range, refused is told what it held,
// after the box went back to the number it had when the typing began (a box that takes each digit
// as it comes has taken 1000 on the way to 10000).
class WholeNumberBox : public QSpinBox {
public:
    WholeNumberBox(QWidget* parent, std::function<void(const QString& held)> refused);

    // The box a worksheet's version is typed in: the versions' range, a new number for each start
    // (a class gets a sheet of its own unless one is asked for), and what it refuses worded
    // with the range and the version kept, for tell to show.
    static WholeNumberBox* versionBox(QWidget* parent,
                                      const std::function<void(const QString& said)>& tell);

    // What was typed somewhere else (the page's mirror of the box), taken as the box takes what
    // is typed into it and left: a number in its range is its value, anything else is refused.
    void takeTyped(const QString& typed);

protected:
    QValidator::State validate(QString& text, int& position) const override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void tellWhenRefused();

    std::function<void(const QString& held)> refused_;
    int valueBeforeTyping_ = 0;
};

} // namespace velmora
