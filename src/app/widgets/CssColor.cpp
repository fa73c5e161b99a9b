/*
 * Formats the low 24 bits as six zero-padded hex digits after "#".
 */
#include "app/widgets/CssColor.h"

namespace kranvel {

QString cssColor(Argb argb) {
    return QStringLiteral("#%1").arg(argb & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

} // namespace kranvel
