/*
 * Registers Liberation faces from the program's resources with Qt, then names their families as
 * substitutes, so that a font asked for as Arial or Courier New resolves to them.
 */
#include "web/carried_fonts.h"

#include <QFont>
#include <QFontDatabase>
#include <QString>

namespace velmora {

void addCarriedFonts() {
    for (const char* face :
         {"LiberationSans-Regular", "LiberationSans-Bold", "LiberationMono-Regular"}) {
        QFontDatabase::addApplicationFont(
            QStringLiteral(":/fonts/%1.ttf").arg(QLatin1String(face)));
    }
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
}

} // namespace velmora
