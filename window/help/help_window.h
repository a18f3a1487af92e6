#pragma once

#include <QDialog>
#include <QString>

class QLabel;

namespace velmora {

class LineByLineText;

// The object names of the window and its controls.
namespace help_name {
inline constexpr char Window[] = "helpWindow";
inline constexpr char Lines[] = "helpLines";
inline constexpr char AboutButton[] = "helpAboutButton";
} // namespace help_name

// The keys the Help window names, as the main window's actions have them ("Ctrl+T").
struct HelpKeys {
    QString nextPage;
    QString previousPage;
    QString triangle;
    QString findSide;
    QString plot;
    QString tree;
    QString check;
    QString savePage;
    QString presentation;
    QString tableView;
    QString zoomIn;
    QString zoomOut;
    QString goToTable;
};

// What each window is for and the key that opens it, a line each, which the keyboard and screen
// readers read line by line; About opens from it.
class HelpWindow : public QDialog {
    Q_OBJECT

public:
    explicit HelpWindow(QWidget* parent);

    // Shows each window's line with its key.
    void showKeys(const HelpKeys& keys);

    // Draws the text at percent of the main window's designed size, as the main window.
    void setZoom(int percent);
    // The lines as shown.
    [[nodiscard]] QString lines() const;

signals:
    void aboutRequested();

private:
    LineByLineText* lines_ = nullptr;
};

} // namespace velmora
