#pragma once

namespace kranvel {

// Turns Ctrl+C into a request the running work polls, while the watch exists; a second Ctrl+C
// ends the program as usual.
class InterruptWatch {
public:
    InterruptWatch();
    ~InterruptWatch();
    InterruptWatch(const InterruptWatch &) = delete;
    InterruptWatch &operator=(const InterruptWatch &) = delete;

    bool requested() const;
};

} // namespace kranvel
