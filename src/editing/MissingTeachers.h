#pragma once

#include "model/Colors.h"

#include <QList>
#include <QString>
#include <QStringList>

class QRandomGenerator;

namespace kranvel {

class DayGrid;
struct Session;

// A lesson without a teacher: lesson text `lesson` in lesson row `row` of class `column`.
struct LessonWithoutTeacher {
    int row = 0;
    int column = 0;
    QString lesson;
};

// The lessons whose teacher text is empty, class by class, each class's in row order.
QList<LessonWithoutTeacher> lessonsWithoutTeacher(const DayGrid &grid);

// The lessons of the day that have no teacher: the text of Memo1 in the panel Rct_NetUch
// ("Не указаны учителя") and whether the warning Img_Migan blinks.
struct MissingTeacherList {
    QString memo; // per class: the class name, then each subject, one per line
    bool warning = false;
};

// NetUchit: lists, class by class, the lessons whose teacher text is empty.
MissingTeacherList NetUchit(const Session &session);

// The glow of the blinking warning: alpha migan moving by migan_mn.
struct WarningGlow {
    int migan = 0;
    int migan_mn = 10;

    Argb color() const { return GenerateRandomColor(migan); }
};

// One tick of Timer4: the alpha runs 10, 20, ... 250 and back down to 0, then up again.
WarningGlow Timer4Step(WarningGlow glow);

// The four captions of Button3, one of which is picked with equal chance.
const QStringList &netUchCaptions();
QString pickNetUchCaption(QRandomGenerator &random);

} // namespace kranvel
