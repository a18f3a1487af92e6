#pragma once

#include <QDialog>

class QLabel;

namespace velmora {

// The program's name, version, what it does, its licence and the maker's web page.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);

    // Draws the dialog's text at percent of the main window's designed size, as the main window.
    void setZoom(int percent);

private:
    QLabel* name_ = nullptr; // the program's name, half as large again as the rest
};

} // namespace velmora
