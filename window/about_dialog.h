#pragma once

#include <QDialog>

namespace velmora {

// The program's name, version, what it does, its licence and the maker's web page.
class AboutDialog : public QDialog {
    Q_OBJECT

public:
    explicit AboutDialog(QWidget* parent = nullptr);
};

} // namespace velmora
