/*
 * A pass copies the start and checks that each class's lessons form an allowed block and that no
 * teacher is in two classes at once. While either check fails, a repair step finds a clash, swaps
 * one lesson of it to a free row, then compacts failing classes with random up or down moves. This
 * repeats until the pass is acceptable or reaches the step cap. Two pieces of state carry over
 * between steps and passes: the draws from m_random and the ring m_povtor of the last three
 * free-row strings, which forces a fall-back to a busy row once the same choice repeats. Style 9
 * marks a locked cell everywhere, and row 0 and column 0 are never used.
 */
#pragma once

// A straightforward transcription of the arrangement on full matrices of texts, kept only
// to check the fast engine against: every move takes a record by value and returns the
// changed copy, the sweeps are repeated as often as written, and names are compared as
// strings. It draws from ArrangeRandom in the same order as the engine.

#include "arrange/ArrangeRandom.h"
#include "model/LessonNames.h"
#include "model/TeacherText.h"

#include <QList>
#include <QStringList>

#include <algorithm>

namespace kranvel::test {

using TextMatrix = QList<QStringList>; // [row 0 .. 16][column 0 .. klassvis]
using StyleMatrix = QList<QList<int>>;

// max_ur is the day's last row. cbox12 and cbox22 are the last rows of the first and second shift,
// and cbox11 and cbox21 their latest starts. Classes after vt_sm_x take the second shift, shifted
// down by vt_sm_y rows.
struct RefSettings {
    int max_ur = 6;
    int klassvis = 0;
    bool secondShift = false;
    int vt_sm_x = 0;
    int vt_sm_y = 0;
    int cbox11 = 0;
    int cbox12 = 6;
    int cbox21 = 0;
    int cbox22 = 6;
};

// The itog fields of TPodbor.
struct RefPodbor {
    // Per cell the lesson, room, teacher text and style, all indexed [row][class].
    TextMatrix itog_ur;
    TextMatrix itog_kab;
    TextMatrix itog_uch;
    StyleMatrix itog_styl;
};

struct RefPass {
    // Stays -1 until the pass ends, then holds Okna2 of the final teachers.
    int sum = -1;
    int steps = 0;
    bool acceptable = false;
    RefPodbor itog;
};

class ReferenceArrangement {
public:
    static constexpr int MatrixRows = 17;

    ReferenceArrangement(const RefSettings &s, quint32 seed)
        : m_s(s)
        , m_random(seed) {}

    // Every text is empty and every style is 0, for klassvis classes plus the unused column 0.
    static RefPodbor emptyPodbor(int klassvis) {
        RefPodbor p;
        for (int i = 0; i < MatrixRows; ++i) {
            p.itog_ur << QStringList(klassvis + 1);
            p.itog_kab << QStringList(klassvis + 1);
            p.itog_uch << QStringList(klassvis + 1);
            p.itog_styl << QList<int>(klassvis + 1, 0);
        }
        return p;
    }

    // Runs `passes` passes from `start`; a pass ends after `cap` steps at the latest.
    QList<RefPass> run(const RefPodbor &start, int passes, int cap) {
        // Reset once per run, not per pass, and schet keeps counting across passes, so later
        // passes depend on earlier ones.
        m_povtor = {QString(), QString(), QString()};
        int schet = 0;
        QList<RefPass> results;
        for (int p = 1; p <= passes; ++p) {
            RefPodbor sost = start;
            bool ok = true;
            for (int j = 1; j <= m_s.klassvis && ok; ++j)
                ok = SootvKlassa(j, sost.itog_ur, sost.itog_styl);
            ok = ok && Sootv(sost.itog_uch);
            RefPass pass;
            pass.acceptable = ok;
            while (!ok) {
                // Both values are drawn on every step, even when scan finds no clash, so the draws
                // stay in the engine's order.
                const int order = m_random.uniform(4) + 1;
                const int choice = m_random.uniform(2) + 1;
                int ii = 0;
                int jj = 0;
                if (scan(sost, order, choice, &ii, &jj)) {
                    const QString uch = sost.itog_uch[ii][jj];
                    const QString svobod = SvobodUr(sost, jj, uch);
                    // The ring slot is written after SvobodUr has compared the last three results,
                    // so the current result counts only from the next step.
                    m_povtor[schet] = svobod;
                    schet = (schet + 1) % 3;
                    if (!svobod.isEmpty()) {
                        // A random character of the free-row string is turned into a row r; the
                        // teacher, room and lesson texts of rows r and ii trade places, while the
                        // styles stay where they are.
                        const QChar c = svobod.at(m_random.uniform(int(svobod.size())));
                        const int r = OpredNumUroka(c, m_s.max_ur);
                        std::swap(sost.itog_uch[r][jj], sost.itog_uch[ii][jj]);
                        std::swap(sost.itog_kab[r][jj], sost.itog_kab[ii][jj]);
                        std::swap(sost.itog_ur[r][jj], sost.itog_ur[ii][jj]);
                    }
                }
                bool failing = false;
                // Sweeps 1 and 2 give each failing class one random move; sweep 3 only checks, and
                // any class still failing marks the whole step as failing.
                for (int sweep = 1; sweep <= 3 && !failing; ++sweep) {
                    for (int j = 1; j <= m_s.klassvis; ++j) {
                        if (SootvKlassa(j, sost.itog_ur, sost.itog_styl))
                            continue;
                        if (sweep == 3) {
                            failing = true;
                            break;
                        }
                        const int move = m_random.uniform(3);
                        if (move == 0)
                            sost = RaspKlassUp(sost, QString(), j);
                        else if (move == 1)
                            sost = RaspKlassDown(sost, QString(), j);
                        else
                            sost = RaspUp(sost, QString());
                    }
                }
                ++pass.steps;
                ok = !failing && Sootv(sost.itog_uch);
                pass.acceptable = ok;
                // The cap is tested after a step, so an unacceptable start always takes at least
                // one step, even with cap 0 or less.
                if (!ok && pass.steps >= cap)
                    break;
            }
            pass.sum = Okna2(sost.itog_uch);
            pass.itog = sost;
            results << pass;
        }
        return results;
    }

    // i is the first lesson row in the class's range, and a class with no lesson passes. Lead rows
    // count only when every row before i is locked. Example: range from row 1, perv_ur 2, dop_ur
    // 0, first lesson at row 4. Unlocked rows 1..3 give 3 > 2, which fails. If rows 1..3 are all
    // locked, lead is 3 and 3 > 5 is false, so it passes. Any empty row between the first and last
    // lesson fails.
    bool SootvKlassa(int nom, TextMatrix varia_ur, StyleMatrix varia_styll) const {
        int ur_nach, ur_kon, perv_ur, dop_ur;
        range(nom, &ur_nach, &ur_kon, &perv_ur, &dop_ur);
        int i = 0;
        for (int r = ur_nach; r <= ur_kon; ++r) {
            if (!varia_ur[r][nom].isEmpty()) {
                i = r;
                break;
            }
        }
        if (i == 0)
            return true;
        bool allLocked = true;
        for (int r = ur_nach; r <= i - 1; ++r) {
            if (varia_styll[r][nom] != 9)
                allLocked = false;
        }
        const int lead = allLocked ? i - ur_nach : 0;
        if (i - 1 > perv_ur + dop_ur + lead)
            return false;
        int k = i;
        for (int r = ur_kon; r >= i; --r) {
            if (!varia_ur[r][nom].isEmpty()) {
                k = r;
                break;
            }
        }
        for (int r = i; r <= k; ++r) {
            if (varia_ur[r][nom].isEmpty())
                return false;
        }
        return true;
    }

    // Checks rows 1..botRigh and every pair of classes j < m; one shared name between two filled
    // cells of a row is a clash.
    bool Sootv(TextMatrix varia) const {
        for (int row = 1; row <= botRigh(); ++row) {
            for (int j = 1; j <= m_s.klassvis; ++j) {
                for (int m = j + 1; m <= m_s.klassvis; ++m) {
                    if (varia[row][j].isEmpty() || varia[row][m].isEmpty())
                        continue;
                    const TeacherNames ab = splitTeacherTextExact(varia[row][j], QLatin1Char('@'));
                    const TeacherNames cd = splitTeacherTextExact(varia[row][m], QLatin1Char('#'));
                    if (ab.uch1 == cd.uch1 || ab.uch2 == cd.uch1 || ab.uch1 == cd.uch2 ||
                        ab.uch2 == cd.uch2)
                        return false;
                }
            }
        }
        return true;
    }

    // Row marks are "0" free, "1" where some class, the clashing one included, shares a name with
    // uch, and "2" locked in column jj. count counts matching cells, not rows. The result is the
    // codes of free rows. When the last three results match or no row is free, one busy row is
    // chosen instead.
    QString SvobodUr(RefPodbor rasp, int jj, const QString &uch) {
        QStringList zanjat(MatrixRows);
        for (int k = 1; k <= m_s.max_ur; ++k)
            zanjat[k] = QStringLiteral("0");
        int ur_nach, ur_kon, perv_ur, dop_ur;
        range(jj, &ur_nach, &ur_kon, &perv_ur, &dop_ur);
        const TeacherNames ab = splitTeacherTextExact(uch, QLatin1Char('@'));
        int count = 0;
        for (int k = ur_nach; k <= ur_kon; ++k) {
            for (int j = 1; j <= m_s.klassvis; ++j) {
                const TeacherNames cd =
                    splitTeacherTextExact(rasp.itog_uch[k][j], QLatin1Char('#'));
                if (ab.uch1 == cd.uch1 || ab.uch1 == cd.uch2 || ab.uch2 == cd.uch1 ||
                    ab.uch2 == cd.uch2) {
                    zanjat[k] = QStringLiteral("1");
                    ++count;
                }
            }
        }
        QString result;
        for (int k = ur_nach; k <= ur_kon; ++k) {
            if (rasp.itog_styl[k][jj] == 9)
                zanjat[k] = QStringLiteral("2");
            else if (zanjat[k] == QLatin1String("0"))
                result += OboznachUr(k);
        }
        const bool stuck = m_povtor[0] == m_povtor[1] && m_povtor[1] == m_povtor[2];
        if (stuck || result.isEmpty()) {
            const int x = count > 0 ? m_random.uniform(count) + 1 : 1;
            int n = 0;
            for (int k = ur_nach; k <= ur_kon; ++k) {
                if (zanjat[k] == QLatin1String("1") && ++n == x) {
                    result = OboznachUr(k);
                    break;
                }
            }
        }
        return result;
    }

    // Works on the evolving copy, so each class is checked after the earlier classes have already
    // been moved.
    RefPodbor RaspUp(RefPodbor rasp, const QString &pust) const {
        for (int j = 1; j <= m_s.klassvis; ++j) {
            if (!SootvKlassa(j, rasp.itog_ur, rasp.itog_styl))
                rasp = RaspKlassUp(rasp, pust, j);
        }
        return rasp;
    }

    // Each empty unlocked row takes the next unlocked lesson below it, and this is repeated as
    // many times as the range has rows. Example: ".a.b" becomes "ab..". Locked cells neither move
    // nor receive lessons.
    RefPodbor RaspKlassUp(RefPodbor rasp, const QString &pust, int jj) const {
        int ur_nach, ur_kon, perv_ur, dop_ur;
        range(jj, &ur_nach, &ur_kon, &perv_ur, &dop_ur);
        for (int rep = 1; rep <= ur_kon - ur_nach + 1; ++rep) {
            for (int i = ur_nach; i <= ur_kon; ++i) {
                if (!rasp.itog_ur[i][jj].isEmpty() || rasp.itog_styl[i][jj] == 9)
                    continue;
                for (int m = i; m <= ur_kon; ++m) {
                    if (!rasp.itog_ur[m][jj].isEmpty() && rasp.itog_styl[m][jj] != 9) {
                        moveLesson(&rasp, pust, jj, m, i);
                        break;
                    }
                }
            }
        }
        return rasp;
    }

    // The first loop packs unlocked lessons to the bottom of the range; the second pulls them up
    // only into rows after perv_ur. Example: range 1..6 with perv_ur 2 turns "ab...." into
    // "....ab" and then into "..ab..".
    RefPodbor RaspKlassDown(RefPodbor rasp, const QString &pust, int jj) const {
        int ur_nach, ur_kon, perv_ur, dop_ur;
        range(jj, &ur_nach, &ur_kon, &perv_ur, &dop_ur);
        for (int rep = 1; rep <= ur_kon - ur_nach + 1; ++rep) {
            for (int i = ur_kon; i >= ur_nach; --i) {
                if (!rasp.itog_ur[i][jj].isEmpty() || rasp.itog_styl[i][jj] == 9)
                    continue;
                for (int m = i; m >= ur_nach; --m) {
                    if (!rasp.itog_ur[m][jj].isEmpty() && rasp.itog_styl[m][jj] != 9) {
                        moveLesson(&rasp, pust, jj, m, i);
                        break;
                    }
                }
            }
        }
        for (int rep = 1; rep <= ur_kon - ur_nach + 1; ++rep) {
            for (int i = perv_ur + 1; i <= ur_kon; ++i) {
                if (!rasp.itog_ur[i][jj].isEmpty() || rasp.itog_styl[i][jj] == 9)
                    continue;
                for (int m = i; m <= ur_kon; ++m) {
                    if (!rasp.itog_ur[m][jj].isEmpty() && rasp.itog_styl[m][jj] != 9) {
                        moveLesson(&rasp, pust, jj, m, i);
                        break;
                    }
                }
            }
        }
        return rasp;
    }

    // Okna in mode 2 on a teacher matrix.
    int Okna2(const TextMatrix &uch) const {
        int total = 0;
        for (int i = 1; i <= m_s.max_ur; ++i) {
            for (int j = 1; j <= m_s.klassvis; ++j) {
                if (uch[i][j].isEmpty())
                    continue;
                const TeacherNames names = splitTeacherText(uch[i][j]);
                const int k1 = names.uch1.isEmpty() ? -1 : Okna_poiskur(uch, i + 1, names.uch1);
                const int k2 = names.uch2.isEmpty() ? -1 : Okna_poiskur(uch, i + 1, names.uch2);
                if (k1 != -1)
                    total += k1;
                if (k2 != -1)
                    total += k2;
            }
        }
        return total;
    }

private:
    int Okna_poiskur(const TextMatrix &uch, int n, const QString &name) const {
        for (int a = n; a <= m_s.max_ur; ++a) {
            for (int j = 1; j <= m_s.klassvis; ++j) {
                const TeacherNames names = splitTeacherText(uch[a][j]);
                if (names.uch1 == name || names.uch2 == name)
                    return a == n ? -1 : a - n;
            }
        }
        return -1;
    }

    // The first clash of the scan; a locked start looks past locked partners for an unlocked one.
    bool scan(const RefPodbor &s, int order, int choice, int *ii, int *jj) const {
        const int last = botRigh();
        const bool rowsForward = order == 1 || order == 3;
        const bool columnsForward = order == 1 || order == 4;
        for (int r = 1; r <= last; ++r) {
            const int i = rowsForward ? r : last + 1 - r;
            for (int c = 1; c <= m_s.klassvis; ++c) {
                const int j = columnsForward ? c : m_s.klassvis + 1 - c;
                if (s.itog_uch[i][j].isEmpty())
                    continue;
                const TeacherNames names = splitTeacherText(s.itog_uch[i][j]);
                const bool startLocked = s.itog_styl[i][j] == 9;
                int m = 0;
                for (int q = j + 1; q <= m_s.klassvis && m == 0; ++q) {
                    const bool partner =
                        (!names.uch1.isEmpty() && s.itog_uch[i][q].contains(names.uch1)) ||
                        (!names.uch2.isEmpty() && s.itog_uch[i][q].contains(names.uch2));
                    if (partner && !(startLocked && s.itog_styl[i][q] == 9))
                        m = q;
                }
                if (m == 0)
                    continue;
                if (startLocked) {
                    *jj = m;
                } else if (s.itog_styl[i][m] == 9) {
                    *jj = j;
                } else {
                    *jj = choice == 1 ? m : j;
                }
                *ii = i;
                return true;
            }
        }
        return false;
    }

    // The source cell is left with teacher text pust, empty lesson and room, and style 1, so the
    // lesson that moved out cannot count as locked there.
    static void moveLesson(RefPodbor *rasp, const QString &pust, int jj, int m, int i) {
        rasp->itog_uch[i][jj] = rasp->itog_uch[m][jj];
        rasp->itog_ur[i][jj] = rasp->itog_ur[m][jj];
        rasp->itog_kab[i][jj] = rasp->itog_kab[m][jj];
        rasp->itog_styl[i][jj] = rasp->itog_styl[m][jj];
        rasp->itog_uch[m][jj] = pust;
        rasp->itog_ur[m][jj].clear();
        rasp->itog_kab[m][jj].clear();
        rasp->itog_styl[m][jj] = 1;
    }

    // A second shift applies only when it is switched on and both of its offsets are positive.
    bool inForce() const { return m_s.secondShift && m_s.vt_sm_x > 0 && m_s.vt_sm_y > 0; }

    // The last row checked for clashes, held to at most 16 so it stays inside the matrix.
    int botRigh() const {
        return std::min(inForce() ? m_s.cbox22 + m_s.vt_sm_y : m_s.cbox12, MatrixRows - 1);
    }

    // The rows of class j; the last row never lies after the last row of the day.
    void range(int j, int *ur_nach, int *ur_kon, int *perv_ur, int *dop_ur) const {
        if (inForce() && j > m_s.vt_sm_x) {
            *ur_nach = m_s.vt_sm_y + 1;
            *ur_kon = m_s.cbox22 + m_s.vt_sm_y;
            *perv_ur = m_s.cbox21;
            *dop_ur = m_s.vt_sm_y;
        } else {
            *ur_nach = 1;
            *ur_kon = m_s.cbox12;
            *perv_ur = m_s.cbox11;
            *dop_ur = 0;
        }
        *ur_kon = std::min(*ur_kon, m_s.max_ur);
    }

    RefSettings m_s;
    ArrangeRandom m_random;
    // The last three SvobodUr results; three equal entries make SvobodUr choose a busy row.
    QStringList m_povtor{QString(), QString(), QString()};
};

} // namespace kranvel::test
