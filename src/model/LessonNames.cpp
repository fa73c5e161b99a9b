#include "model/LessonNames.h"

namespace kranvel {

namespace {
constexpr char designations[] = "123456789ABCDEFG";
constexpr int lessonLimit = 16;
} // namespace

// Lesson 10 maps to 'A', and lesson 16 maps to 'G'.
QChar OboznachUr(int lesson) {
    Q_ASSERT(lesson >= 1 && lesson <= lessonLimit);
    return QChar::fromLatin1(designations[lesson - 1]);
}

int OpredNumUroka(QChar s, int maxUr) {
    // The limit is capped at 16; a maxUr of 0 or less finds nothing, and 'B' is found with maxUr
    // 12 (giving 11) but not with maxUr 10.
    const int limit = qMin(maxUr, lessonLimit);
    for (int k = 1; k <= limit; ++k) {
        if (OboznachUr(k) == s)
            return k;
    }
    return 0;
}

} // namespace kranvel
