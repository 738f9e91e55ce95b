#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace eng {

class Component;

// Runs the timed routines of all components, in the order they were started. The routines
// belong to the running engine: it ends them all when it shuts down.
class RoutineScheduler {
public:
    static RoutineHandle Start(Component& owner, Routine routine);
    static void Stop(RoutineHandle h);
    static void StopAllOf(const Component& owner);
    static bool IsRunning(RoutineHandle h);
    static size_t Count();
    // Resumes every routine whose wait is over; called once a frame.
    static void Tick();
    // Ends every routine; the engine calls it when it shuts down.
    static void Clear();

private:
    struct Entry {
        uint64_t id;
        ObjectId owner;
        Routine::Handle handle;
        bool stopped = false;
        bool running = false;
    };
    static bool Ready(const Entry& e);
    static void Resume(Entry& e);
    static void Compact();
    static Entry* FindEntry(uint64_t id);

    // The engine service that holds the running engine's routines.
    struct Queue;
    static Queue& Q();
};

} // namespace eng
