/*
 * A push button styled by a sheet: the header colours for fill and text, a border that turns to
 * the active colour on hover, and a light grey fill while pressed.
 */
#include "app/widgets/FlatButton.h"

#include "app/widgets/CssColor.h"

namespace kranvel {

FlatButton::FlatButton(const QString &name, const QString &caption, QWidget *parent)
    : QPushButton(caption, parent) {
    setObjectName(name);
    setCursor(Qt::PointingHandCursor);
    setMinimumHeight(26);
    // %1 fills both background and border, so the resting border vanishes against the fill and the
    // button keeps its size when the hover border appears.
    setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: 1px solid %1;"
                                 " padding: 3px 10px; }"
                                 "QPushButton:hover { border-color: %3; }"
                                 "QPushButton:pressed { background: #D0D0D0; }")
                      .arg(cssColor(colors::SG_zagol_fon), cssColor(colors::SG_zagol_text),
                           cssColor(colors::Active)));
}

} // namespace kranvel
