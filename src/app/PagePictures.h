#pragma once

#include <QPixmap>

namespace kranvel::pagePictures {

// The pictures of the load and settings pages, painted at the given size in pixels.
QPixmap addTeacher(int size); // a person with a plus
QPixmap addClass(int size);   // a school board with a plus
QPixmap deleteAll(int size);  // a red waste bin
QPixmap eye(int size);        // the password eye

} // namespace kranvel::pagePictures
