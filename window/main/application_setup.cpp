#include "window/main/application_setup.h"

#include "storage/save_folder.h"
#include "system/error_lines.h"
#include "system/program_identity.h"
#include "translations/program_language.h"
#include "translations/translated_text.h"
#include "translations/translation.h"
#include "window/common/high_contrast.h"
#include "window/common/qt_text.h"
#include "window/common/window_layout.h"
#include "window/common/window_texts.h"
#include "window/main/window_accessible.h"

#include <QAccessible>
#include <QFont>
#include <QStringList>
#include <QStyleFactory>
#include <cstdlib>
#include <string>
#include <utility>

namespace velmora {

namespace {

// Said before there is an application, so in the desktop's language looked up directly.
std::string inDesktopLanguage(std::string_view text) {
    return Translation(languageFor(desktopLanguages())).text(MessagesContext, text).toStdString();
}

constexpr std::string_view NeedsDesktop = translatable(
    "Messages", "this program needs a graphical desktop, and no X11 or Wayland display could be "
                "opened");

// Qt's messages, a line at a time (they quote arguments, so each line is made visible).
void printLines(const QString& text) {
    for (const QString& line : text.split(u'\n')) {
        printErrorLine(line.toStdString());
    }
}

// On X11 and Wayland desktops a display is named in the environment; Windows and macOS always
// have their one desktop.
bool displaySet() {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") ||
           !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

// What Qt says while the application object is being made.
struct StartupLog {
    QStringList messages;
    bool displayUnreachable = false;
};

StartupLog& startupLog() {
    static StartupLog log;
    return log;
}

// The X11 and Wayland plugins say so when their display cannot be reached. These are the
// categories and wordings of Qt 6.4.2's xcb and wayland plugins; this is the one place that
// depends on them, and a wording that changes only costs the plainer message below.
bool saysDisplayUnreachable(const QMessageLogContext& context, const QString& message) {
    const QLatin1String category(context.category ? context.category : "");
    return (category.startsWith(QLatin1String("qt.qpa.xcb")) &&
            message.contains(QLatin1String("connect to display"))) ||
           (category.startsWith(QLatin1String("qt.qpa.wayland")) &&
            message.contains(QLatin1String("wl_display")));
}

// A fatal message here means that no platform could start. Leave at once, without the core
// dump that the default handler would cause.
void startupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    StartupLog& log = startupLog();
    log.displayUnreachable = log.displayUnreachable || saysDisplayUnreachable(context, message);
    log.messages.append(message);
    if (type != QtFatalMsg) {
        return;
    }
    if (log.displayUnreachable) {
        printErrorLine(programMessage(inDesktopLanguage(NeedsDesktop)));
    } else {
        printErrorLine(programMessage(inDesktopLanguage(
            translatable("Messages", "the Qt platform could not be started; Qt says:"))));
        for (const QString& said : std::as_const(log.messages)) {
            printLines(said);
        }
    }
    std::_Exit(EXIT_FAILURE);
}

} // namespace

std::unique_ptr<QApplication> startApplication(int& argc, char** argv) {
    if (!displaySet()) {
        printErrorLine(programMessage(inDesktopLanguage(NeedsDesktop)));
        return nullptr;
    }
    const QtMessageHandler defaultHandler = qInstallMessageHandler(startupMessageHandler);
    auto application = std::make_unique<QApplication>(argc, argv);
    qInstallMessageHandler(defaultHandler);
    // What the plugins said on a good start is still worth reading.
    for (const QString& message : std::as_const(startupLog().messages)) {
        printLines(message);
    }
    startupLog().messages.clear();
    setUpApplication();
    return application;
}

void setUpApplication() {
    QApplication::setApplicationName(qtText(program::Name));
    QApplication::setApplicationDisplayName(QString::fromUtf8(AppTitle));
    // The desktop entry and the software-centre entry share this id.
    QGuiApplication::setDesktopFileName(qtText(program::DesktopId));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(layout::fontOf(layout::WindowFont));
    followDesktopContrast();
    // Qt keeps the factory for the life of the application; install it once, before anything
    // asks for an accessible interface of the window.
    static const bool accessibleTableInstalled = [] {
        QAccessible::installFactory(&createAccessibleInterface);
        return true;
    }();
    Q_UNUSED(accessibleTableInstalled);
    // Where files are saved, for the rest of the run; its complaints in the window's language.
    if (QCoreApplication::instance()->findChild<SaveFolder*>(
            QString(), Qt::FindDirectChildrenOnly) == nullptr) {
        new SaveFolder(saidInProgramLanguage,
                       QCoreApplication::instance()); // the application owns it
    }
}

} // namespace velmora
