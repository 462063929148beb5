// Loaded into the program under test before it starts (LD_PRELOAD): every
// change of the environment is told on standard error with the number of
// threads that run as it is made, "environment_watch: unsetenv NAME, 1
// thread". A change made while other threads run can meet one of them
// reading the environment, which the C library does not guard against.
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

namespace {

// From /proc/self/stat, whose 20th field it is, after the command's name
// in parentheses.
int threadCount()
{
    char stat[1024];
    const int file = ::open("/proc/self/stat", O_RDONLY | O_CLOEXEC);
    const ssize_t length = file >= 0 ? ::read(file, stat, sizeof stat - 1) : -1;
    if (file >= 0)
        ::close(file);
    if (length <= 0)
        return -1;
    stat[length] = '\0';
    const char* field = strrchr(stat, ')');
    for (int number = 2; field != nullptr && number < 20; ++number)
        field = strchr(field + 1, ' ');
    return field != nullptr ? atoi(field + 1) : -1;
}

void tell(const char* call, const char* name, size_t nameLength)
{
    const int threads = threadCount();
    dprintf(STDERR_FILENO, "environment_watch: %s %.*s, %d thread%s\n", call, int(nameLength), name, threads,
            threads == 1 ? "" : "s");
}

template <typename Function>
Function* next(const char* name)
{
    return reinterpret_cast<Function*>(dlsym(RTLD_NEXT, name));
}

}

extern "C" {

int setenv(const char* name, const char* value, int overwrite)
{
    tell("setenv", name, strlen(name));
    return next<int(const char*, const char*, int)>("setenv")(name, value, overwrite);
}

int unsetenv(const char* name)
{
    tell("unsetenv", name, strlen(name));
    return next<int(const char*)>("unsetenv")(name);
}

int putenv(char* assignment)
{
    const char* equals = strchr(assignment, '=');
    tell("putenv", assignment, equals != nullptr ? size_t(equals - assignment) : strlen(assignment));
    return next<int(char*)>("putenv")(assignment);
}

int clearenv()
{
    tell("clearenv", "", 0);
    return next<int()>("clearenv")();
}
}
