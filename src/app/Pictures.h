#pragma once

#include <QPixmap>

namespace kranvel::pictures {

// The red error picture of the information box.
QPixmap error(int size);

} // namespace kranvel::pictures
