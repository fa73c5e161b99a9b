#pragma once

#include "arrange/OptimiseLayout.h"
#include "arrange/OptimiseModel.h"

#include <QtGlobal>

#include <vector>

namespace kranvel {

// The search for a day with the fewest idle periods: simulated annealing over the rows of
// the lessons, every class always kept in a block it may take, a teacher in two classes at
// once paid for with a penalty. Its moves: exchanging two lessons of a class; an exchange
// of two rows along a chain (the lesson moved displaces the class's lesson in the other
// row, which displaces its teacher's lesson there, and so on until nothing clashes that did
// not before); and re-solving one class exactly while the others stay. Cooling runs in
// rounds; a round starts again from the best day found. The same seed and the same number
// of steps give the same day.
class IdleOptimiser {
public:
    IdleOptimiser(const OptimiseModel &model, const std::vector<int> &startRows, quint32 seed);

    // Takes `steps` more steps.
    void advance(qint64 steps);

    qint64 steps() const { return m_steps; }
    // An acceptable day has been found.
    bool found() const { return m_bestIdle >= 0; }
    // The idle total of the best acceptable day, -1 before one is found.
    int bestIdle() const { return m_bestIdle; }
    // The best acceptable day, or before one is found the day with the fewest clashes.
    const std::vector<int> &best() const { return m_best; }
    // Clashes of best(): 0 once an acceptable day is found.
    int bestClashes() const { return m_bestClashes; }

    // Rows for the start where every class stands in a block it may take: a class already
    // in one keeps it, another takes the block that keeps most of its lessons in place.
    static std::vector<int> blockRows(const OptimiseModel &model, const std::vector<int> &rows);

private:
    struct Random {
        quint64 state;
        quint64 next();
        int below(int n) { return int((next() >> 33) * quint64(n) >> 31); }
        double unit() { return double(next() >> 11) * 0x1.0p-53; }
    };

    qint64 cost() const { return qint64(m_layout.clashes()) * m_weight + m_layout.idle(); }
    bool accept(qint64 delta);
    void setTemperature(double t);
    void keepBest();

    bool swapMove();
    bool chainMove();
    bool classMove();
    // Re-solves class k: its unlocked lessons into the block start and order that cost
    // least, the other classes as they stand.
    bool resolveClass(int k);
    // Every class still stands in a block it may take after the moves since mark().
    bool blocksHold() const;

    const OptimiseModel &m_model;
    OptimiseLayout m_layout;
    Random m_random;
    qint64 m_steps = 0;
    qint64 m_weight = 4;
    double m_temperature = 1.0;
    double m_threshold[32]{};
    qint64 m_roundLength;

    std::vector<int> m_movableLessons; // every unlocked lesson
    std::vector<int> m_swapClasses;    // classes with two unlocked lessons or more
    std::vector<int> m_best;
    int m_bestIdle = -1;
    int m_bestClashes = 0;

    // Scratch of the chain and the class moves.
    std::vector<int> m_chain;
    std::vector<int> m_targets;
    std::vector<quint32> m_stamp;
    quint32 m_stampValue = 0;
    std::vector<int> m_costs;
    std::vector<int> m_dp;
    std::vector<qint8> m_choice;
    std::vector<int> m_free;
    std::vector<int> m_order;
};

} // namespace kranvel
