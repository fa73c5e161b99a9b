/*
 * Builds a Calibri font sized in pixels, made bold on request.
 */
#include "app/grid/GridFonts.h"

namespace kranvel {

QFont calibri(int pixelSize, bool bold) {
    QFont font(QStringLiteral("Calibri"));
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

} // namespace kranvel
