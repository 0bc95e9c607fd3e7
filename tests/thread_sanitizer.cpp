// What the thread sanitizer needs to get along with a Qt that was not built for it.
#include <sched.h>

#include <cstdarg>

extern "C" {

/// It misses Qt's own locks, and so misjudges what Qt does inside.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the name the sanitizer asks for.
const char* __tsan_default_suppressions() {
    return "called_from_lib:libQt6Core.so\ncalled_from_lib:libQt6Gui.so\ncalled_from_lib:libQt6Widgets.so\n"
           "called_from_lib:libglib-2.0.so";
}

// NOLINTNEXTLINE(bugprone-reserved-identifier): the C library's own entry.
int __clone(int (*child)(void*), void* stack, int flags, void* argument, ...);

/// QProcess starts its child in the parent's memory, after which the sanitizer takes the parent for the child.
// NOLINTNEXTLINE(readability-inconsistent-declaration-parameter-name): the C library names its with underscores.
int clone(int (*child)(void*), void* stack, int flags, void* argument, ...) noexcept {
    std::va_list further;
    va_start(further, argument);
    int* const descriptor = va_arg(further, int*);
    va_end(further);
    return __clone(child, stack, flags & ~CLONE_VM, argument, descriptor);
}
}
