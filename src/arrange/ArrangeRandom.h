#pragma once

#include <QtGlobal>

#include <random>

namespace kranvel {

// The uniform random source of the automatic arrangement. Seeded explicitly, so a run can
// be repeated draw for draw; the program seeds it from the clock.
class ArrangeRandom {
public:
    explicit ArrangeRandom(quint32 seed);

    // A seed taken from the system clock.
    static quint32 clockSeed();

    // A uniform draw from 0 .. n - 1 (n > 0), the same on every platform.
    int uniform(int n);

private:
    std::mt19937 m_engine;
};

} // namespace kranvel
