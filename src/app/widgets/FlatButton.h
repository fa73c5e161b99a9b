#pragma once

#include <QPushButton>

namespace kranvel {

// A flat button of the settings page: filled with SG_zagol_fon, caption in SG_zagol_text.
class FlatButton : public QPushButton {
    Q_OBJECT
public:
    FlatButton(const QString &name, const QString &caption, QWidget *parent);
};

} // namespace kranvel
