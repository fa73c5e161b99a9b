#include "app/FlatButton.h"

#include "model/Colors.h"

namespace kranvel {

namespace {

QString css(Argb argb) {
    // The alpha byte is masked off and six hex digits are kept, zero-padded and lower-case. For
    // example, 0xFF00A0FF gives "#00a0ff".
    return QStringLiteral("#%1").arg(argb & 0xFFFFFF, 6, 16, QLatin1Char('0'));
}

} // namespace

FlatButton::FlatButton(const QString &name, const QString &caption, QWidget *parent)
    : QPushButton(caption, parent) {
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(26);
    setStyleSheet(
        QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %1;"
                       " padding: 3px 10px; }"
                       "QPushButton:hover { border-color: %3; }"
                       "QPushButton:pressed { background: #D0D0D0; }")
            .arg(css(colors::SG_zagol_fon), css(colors::SG_zagol_text), css(colors::Active)));
}

} // namespace kranvel
